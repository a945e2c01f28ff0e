#include "QtRootWidget.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QImage>
#include <QMetaObject>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "../Dispatch.h"
#include "../TWinControl.h"
#include "QtInput.h"

namespace {

TRect ToRect(const QRect& r) { return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

TFocusReason ReasonOf(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::TabFocusReason: return TFocusReason::Tab;
        case Qt::BacktabFocusReason: return TFocusReason::Backtab;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: return TFocusReason::Deactivated;
        default: return TFocusReason::Other;
    }
}

bool Drawable(const QImage* image) {
    return image && image->depth() == 32 &&
           (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
            image->format() == QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TQtRootWidget::TQtRootWidget(QWidget* parent) : QWidget(parent) {
    // Every pixel is the library's: Qt neither clears nor fills behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // The library moves the focus among its windows itself.
    setFocusPolicy(Qt::NoFocus);
}

TQtRootWidget::~TQtRootWidget() = default;

void TQtRootWidget::Attach(TWinControl* root) { FRoot = root; }

void TQtRootWidget::Dispose() {
    FRoot = nullptr;
    hide();
    if (FEventDepth > 0) {
        // Deleted inside its own event handling: only once Qt has finished with it.
        if (!FDisposed) deleteLater();
        FDisposed = true;
        return;
    }
    delete this;
}

QImage* TQtRootWidget::BackingImage(QPoint& offset) const {
    QBackingStore* store = backingStore();
    if (!store || store->size().isEmpty()) return nullptr;
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (!Drawable(image)) return nullptr;
    // Where the widget's top-left lies in the image, in the image's own (device) pixels.
    const QPoint at = mapTo(window(), QPoint(0, 0));
    const qreal ratio = image->devicePixelRatio();
    offset = QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio));
    return image;
}

bool TQtRootWidget::BeginDraw(TSurface& surface, TRegion& drawable) {
    surface.Detach();
    if (FRender) {
        surface.Attach(reinterpret_cast<uint32_t*>(FRender->bits()), width(), height(),
                       int(FRender->bytesPerLine() / 4), FRender->devicePixelRatio());
        drawable.Unite(ToRect(rect()));
        return true;
    }
    if (!FRoot || !isVisible()) return false;
    QBackingStore* store = backingStore();
    if (!store || store->size().isEmpty()) return false;
    const QPoint at = mapTo(window(), QPoint(0, 0));
    if (!FInPaint) {
        store->beginPaint(QRegion(QRect(at, size())));
        FBegun = true;
    }
    QPoint offset;
    QImage* image = BackingImage(offset);
    if (!image) {
        if (FBegun) store->endPaint();
        FBegun = false;
        return false;
    }
    const qreal ratio = image->devicePixelRatio();
    const int width = std::min(this->width(), int((image->width() - offset.x()) / ratio));
    const int height = std::min(this->height(), int((image->height() - offset.y()) / ratio));
    if (width <= 0 || height <= 0) {
        if (FBegun) store->endPaint();
        FBegun = false;
        return false;
    }
    auto* bits = reinterpret_cast<uint32_t*>(image->bits() + offset.y() * image->bytesPerLine()) + offset.x();
    surface.Attach(bits, width, height, int(image->bytesPerLine() / 4), ratio);
    for (const QRect& r : visibleRegion()) drawable.Unite(ToRect(r));
    return true;
}

void TQtRootWidget::EndDraw(const TRect& drawn) {
    if (FRender) return;
    const QRegion region = QRegion(ToQRect(drawn)) & visibleRegion();
    if (FBegun) {
        FBegun = false;
        if (QBackingStore* store = backingStore()) {
            store->endPaint();
            if (!region.isEmpty()) Flush(region);
        }
        return;
    }
    if (!FInPaint) return;
    // Qt shows what it painted itself; what was drawn beyond it is shown once the paint ends.
    FUnflushed += region - FPainting;
    if (FUnflushed.isEmpty() || FFlushPosted) return;
    FFlushPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FFlushPosted = false;
            const QRegion pending = FUnflushed;
            FUnflushed = QRegion();
            if (!pending.isEmpty()) Flush(pending);
        },
        Qt::QueuedConnection);
}

void TQtRootWidget::Flush(const QRegion& region) {
    QBackingStore* store = backingStore();
    QWidget* top = window();
    if (!store || !top->windowHandle()) return;
    store->flush(region.translated(mapTo(top, QPoint(0, 0))), top->windowHandle());
}

void TQtRootWidget::ReadPixels(TSurface& surface) {
    QPoint offset;
    QImage* image = BackingImage(offset);
    if (!image) {
        surface.Detach();
        return;
    }
    const qreal ratio = image->devicePixelRatio();
    const int width = std::min(this->width(), int((image->width() - offset.x()) / ratio));
    const int height = std::min(this->height(), int((image->height() - offset.y()) / ratio));
    // Reading only: the image is not detached from what it shares.
    auto* bits = const_cast<uint32_t*>(
                     reinterpret_cast<const uint32_t*>(image->constBits() + offset.y() * image->bytesPerLine())) +
                 offset.x();
    surface.Attach(bits, std::max(width, 0), std::max(height, 0), int(image->bytesPerLine() / 4), ratio);
}

bool TQtRootWidget::ReadColorScheme(TColorScheme& scheme) const {
    const QWidget& source = FColourSource ? *FColourSource : static_cast<const QWidget&>(*this);
    if (!FFollowsPalette && QApplication::palette().resolveMask() == 0 && source.palette().resolveMask() == 0)
        return false;
    const QPalette p = source.palette();
    // A disabled widget takes the disabled group, as Qt's own fields do (their Base and Text).
    const QPalette::ColorGroup group = !source.isEnabled()       ? QPalette::Disabled
                                       : source.isActiveWindow() ? QPalette::Active
                                                                 : QPalette::Inactive;
    const auto colour = [&](QPalette::ColorRole role, QPalette::ColorGroup g) {
        const QColor c = p.color(g, role);
        return RGB(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
    };
    const auto of = [&](QPalette::ColorRole role) { return colour(role, group); };
    scheme[0] = of(QPalette::Button);     // scroll bar
    scheme[1] = of(QPalette::Window);     // desktop
    scheme[2] = of(QPalette::Highlight);  // active caption
    scheme[3] = of(QPalette::Window);     // inactive caption
    scheme[4] = of(QPalette::Base);       // menu
    scheme[COLOR_WINDOW] = of(QPalette::Base);
    scheme[COLOR_WINDOWFRAME] = of(QPalette::WindowText);
    scheme[7] = of(QPalette::Text);  // menu text
    scheme[COLOR_WINDOWTEXT] = of(QPalette::Text);
    scheme[9] = of(QPalette::HighlightedText);       // caption text
    scheme[10] = scheme[11] = of(QPalette::Button);  // borders
    scheme[12] = of(QPalette::Window);               // application workspace
    scheme[13] = of(QPalette::Highlight);
    scheme[14] = of(QPalette::HighlightedText);
    scheme[COLOR_BTNFACE] = of(QPalette::Button);
    scheme[COLOR_BTNSHADOW] = of(QPalette::Dark);
    scheme[COLOR_GRAYTEXT] = colour(QPalette::Text, QPalette::Disabled);
    scheme[COLOR_BTNTEXT] = of(QPalette::ButtonText);
    scheme[19] = of(QPalette::WindowText);  // inactive caption text
    scheme[COLOR_BTNHIGHLIGHT] = of(QPalette::Light);
    return true;
}

void TQtRootWidget::RequestPaint(const TRect& rect) {
    const QRect r = ToQRect(rect);
    FRequested += r;
    update(r);
}

void TQtRootWidget::SetHintedSize(const QSize& size) {
    if (size == FHinted) return;
    FHinted = size;
    updateGeometry();
}

QSize TQtRootWidget::sizeHint() const { return FHinted.isValid() ? FHinted : QWidget::sizeHint(); }

QSize TQtRootWidget::minimumSizeHint() const { return FHinted.isValid() ? FHinted : QWidget::minimumSizeHint(); }

void TQtRootWidget::paintEvent(QPaintEvent* e) {
    if (!FRoot) return;
    {
        // Painting into something other than the backing store: a render of the widget.
        QPainter probe(this);
        QBackingStore* store = backingStore();
        if (!store || !probe.paintEngine() || probe.paintEngine()->paintDevice() != store->paintDevice()) {
            probe.end();
            RenderInto(e);
            return;
        }
    }
    FInPaint = true;
    FPainting = e->region();
    const QRegion exposed = e->region() - FRequested;
    FRequested -= e->region();
    if (exposed.isEmpty())
        DeliverExpose(FRoot, TRect{});
    else
        for (const QRect& r : exposed) {
            if (!FRoot) break;
            DeliverExpose(FRoot, ToRect(r));
        }
    FInPaint = false;
    FPainting = QRegion();
}

void TQtRootWidget::RenderInto(QPaintEvent* e) {
    // The library paints every window afresh into an image of its own, which is then drawn.
    QImage image(size() * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(Qt::white);
    FRender = &image;
    DeliverExpose(FRoot, ToRect(rect()));
    FRender = nullptr;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

bool TQtRootWidget::MouseEvent(QEvent* e) {
    auto* me = static_cast<QMouseEvent*>(e);
    const uint32_t msg = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessageOf(e->type(), me->button());
    if (!msg) return true;
    const QPoint p = me->position().toPoint();
    TMessage m{msg, MouseKeysOf(me->buttons(), me->modifiers()), PointToLParam(p.x(), p.y()), 0};
    DeliverWindowInput(FRoot, m);
    return true;
}

bool TQtRootWidget::event(QEvent* e) {
    if (!FRoot) return QWidget::event(e);
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(FEventDepth);
    switch (e->type()) {
        case QEvent::KeyPress: {
            const TDelivery result = DeliverKeyPress(static_cast<QKeyEvent*>(e), [this] { return FRoot; });
            // A key nobody used goes on as in any Qt program: Tab to the next widget, Return and
            // Escape to a dialog around a hosting widget.
            if (result == TDelivery::NotUsed && FRoot) return QWidget::event(e);
            return true;
        }
        case QEvent::KeyRelease: {
            const TDelivery result = DeliverKeyRelease(static_cast<QKeyEvent*>(e), [this] { return FRoot; });
            if (result == TDelivery::NotUsed && FRoot) return QWidget::event(e);
            return true;
        }
        // Shortcut-override events are left alone: a host program's shortcuts come before the
        // control's keys, as accelerators do.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return MouseEvent(e);
        case QEvent::Wheel: {
            auto* we = static_cast<QWheelEvent*>(e);
            const QPoint p = we->position().toPoint();
            const int delta = we->angleDelta().y();
            TMessage m{WM_MOUSEWHEEL,
                       MouseKeysOf(we->buttons(), we->modifiers()) | (uintptr_t(uint16_t(int16_t(delta))) << 16),
                       PointToLParam(p.x(), p.y()), 0};
            if (DeliverWindowInput(FRoot, m) == TDelivery::Used) return true;
            e->ignore();  // unused: the parent widget gets the turn, as in any Qt program
            return false;
        }
        case QEvent::FocusIn: {
            TMessage m{CM_TOPLEVELFOCUS, 1, intptr_t(ReasonOf(static_cast<QFocusEvent*>(e)->reason())), 0};
            DeliverWindowInput(FRoot, m);
            return true;
        }
        case QEvent::FocusOut: {
            TMessage m{CM_TOPLEVELFOCUS, 0, intptr_t(ReasonOf(static_cast<QFocusEvent*>(e)->reason())), 0};
            DeliverWindowInput(FRoot, m);
            return true;
        }
        case QEvent::Resize: {
            TMessage m{WM_SIZE, 0, PointToLParam(width(), height()), 0};
            DeliverWindowInput(FRoot, m);
            return QWidget::event(e);
        }
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::ActivationChange: {
            // A palette of the program's own (or a style sheet's) gives the system colours.
            const bool result = QWidget::event(e);
            TMessage m{CM_SYSCOLORCHANGE, 0, 0, 0};
            if (FRoot) DeliverWindowInput(FRoot, m);
            return result;
        }
        case QEvent::Close: {
            e->ignore();  // the form decides; closing the main form ends the loop
            TMessage m{WM_CLOSE, 0, 0, 0};
            DeliverWindowInput(FRoot, m);
            return true;
        }
        default: return QWidget::event(e);
    }
}
