#include "QtRootWidget.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "Dispatch.h"
#include "TWinControl.h"
#include "QtColorScheme.h"
#include "QtGuiThread.h"
#include "QtGeometryWatch.h"
#include "QtInput.h"

namespace {

// A TRect excludes its right and bottom edges, while QRect::right() is the last column inside: a
// QRect at 10 with width 5 has right() 14 and becomes 10..15.
TRect ToRect(const QRect& r) { return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
QRect ToQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The surfaces address pixels as uint32_t, so only 32-bit formats with that layout will do.
bool Drawable(const QImage* image) {
    return image && image->depth() == 32 &&
           (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
            image->format() == QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TQtRootWidget::TQtRootWidget(QWidget* parent)
    : QWidget(InGuiThread(parent, "TQtRootWidget")), FGrab(this, [this] {
          TMessage m{WM_CANCELMODE, 0, 0, 0};
          if (FRoot) DeliverWindowInput(FRoot, m);
      }) {
    // Every pixel is the library's: Qt neither clears nor fills behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    // The library moves the focus among its windows itself.
    setFocusPolicy(Qt::NoFocus);
}

TQtRootWidget::~TQtRootWidget() = default;

void TQtRootWidget::Attach(TWinControl* root) { FRoot = root; }

// Stands in for delete. FRoot is cleared before hide(), so the events that hiding causes no longer
// reach the library. After the call the caller must not touch the widget, which has to come from
// new.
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

// Returns null when the store is missing, empty or not held in a drawable image; `offset` is set
// only on success.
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
    // At a ratio of 1.5 a widget at (10, 20) in its window starts at image pixel (15, 30).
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
    // In a paint event, what Qt paints now: it paints all that was asked for in one event, so
    // every window the library has due to paint is in it. Outside one, what of the widget is
    // seen; what a window had due beyond that comes as an exposure once seen.
    const QRegion& may = FInPaint ? FPainting : (FSession = SeenRegion());
    std::vector<TRect> rects;
    for (const QRect& r : may) rects.push_back(ToRect(r));
    drawable = TRegion::OfDisjoint(std::move(rects));
    return true;
}

void TQtRootWidget::EndDraw(const TRect& drawn) {
    if (FRender || !FBegun) return;  // in a paint event Qt shows what it painted
    FBegun = false;
    if (QBackingStore* store = backingStore()) {
        store->endPaint();
        const QRegion region = QRegion(ToQRect(drawn)) & FSession;
        if (!region.isEmpty()) Flush(region);
    }
}

const QRegion& TQtRootWidget::SeenRegion() {
    const uint64_t generation = WidgetGeometryGeneration();
    if (generation != FSeenGeneration) {
        FSeen = visibleRegion();
        FSeenGeneration = generation;
    }
    return FSeen;
}

void TQtRootWidget::Flush(const QRegion& region) {
    QBackingStore* store = backingStore();
    QWidget* top = window();
    // Before the top-level has a native window there is nothing to show the pixels on.
    if (!store || !top->windowHandle()) return;
    store->flush(region.translated(mapTo(top, QPoint(0, 0))), top->windowHandle());
}

// Lends the current pixels without opening a paint, so no EndDraw follows.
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
    // A widget lying wholly beyond the image gives negative sizes, which become an empty surface.
    surface.Attach(bits, std::max(width, 0), std::max(height, 0), int(image->bytesPerLine() / 4), ratio);
}

bool TQtRootWidget::ReadColorScheme(TColorScheme& scheme) const {
    const QWidget& source = FColourSource ? *FColourSource : static_cast<const QWidget&>(*this);
    if (!FFollowsPalette && QApplication::palette().resolveMask() == 0 && source.palette().resolveMask() == 0)
        return false;
    // A disabled widget takes the disabled group, as Qt's own fields do (their Base and Text).
    const QPalette::ColorGroup group = !source.isEnabled()       ? QPalette::Disabled
                                       : source.isActiveWindow() ? QPalette::Active
                                                                 : QPalette::Inactive;
    scheme = ColorSchemeOf(source.palette(), group);
    return true;
}

void TQtRootWidget::RequestPaint(const TRect& rect) {
    // Qt paints nothing of a hidden widget, and all of it once shown. What is asked for during
    // a paint comes with the next one, taken as an exposure; so do too many requests.
    if (!isVisible()) return;
    if (!FInPaint) {
        if (FRequested.size() >= kRequestsHeld) FRequested.clear();
        FRequested.push_back(rect);
    }
    update(ToQRect(rect));
}

void TQtRootWidget::SetHintedSize(const QSize& size) {
    if (size == FHinted) return;
    FHinted = size;
    // The layout that asks for them knows already.
    if (!FAskingHints) updateGeometry();
}

void TQtRootWidget::HintsChanged() {
    if (FHintsStale) return;
    FHintsStale = true;
    updateGeometry();
}

void TQtRootWidget::AskHints() const {
    if (!FHintsStale || !FRoot) return;
    FHintsStale = false;
    FAskingHints = true;
    TMessage m{CM_SIZEHINTS, 0, 0, 0};
    DeliverWindowInput(FRoot, m);
    FAskingHints = false;
}

QSize TQtRootWidget::sizeHint() const {
    AskHints();
    return FHinted.isValid() ? FHinted : QWidget::sizeHint();
}

QSize TQtRootWidget::minimumSizeHint() const {
    AskHints();
    return FHinted.isValid() ? FHinted : QWidget::minimumSizeHint();
}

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
    // Qt paints in one event all that the library asked for and what it exposes itself (shown,
    // resized, scrolled into view): every window seen in the latter paints it, in one delivery
    // however many rectangles it holds.
    std::vector<TRect> painted;
    for (const QRect& r : FPainting) painted.push_back(ToRect(r));
    TRegion exposed = TRegion::OfDisjoint(std::move(painted));
    const uint64_t generation = WidgetGeometryGeneration();
    if (generation == FPaintedGeneration) exposed.Subtract(FRequested);
    FRequested.clear();
    FPaintedGeneration = generation;
    DeliverExpose(FRoot, exposed);
    FInPaint = false;
    FPainting = QRegion();
}

void TQtRootWidget::RenderInto(QPaintEvent*) {
    // The library paints every window afresh into an image of its own, which is then drawn.
    QImage image(size() * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(Qt::white);
    FRender = &image;
    DeliverExpose(FRoot, TRegion(ToRect(rect())));
    FRender = nullptr;
    // The windows that were due to paint painted into the image: when Qt paints what was asked
    // for, they paint again.
    FRequested.clear();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

bool TQtRootWidget::MouseEvent(QEvent* e) {
    auto* me = static_cast<QMouseEvent*>(e);
    TMessage m;
    if (!MouseInputOf(me, m)) return true;
    FGrab.SetHeld(me->buttons() != Qt::NoButton);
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
            TMessage m = WheelMessageOf(static_cast<QWheelEvent*>(e));
            if (DeliverWindowInput(FRoot, m) == TDelivery::Used) return true;
            e->ignore();  // unused: the parent widget gets the turn, as in any Qt program
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            TMessage m = TopLevelFocusMessageOf(static_cast<QFocusEvent*>(e));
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
        // Qt takes the mouse from a window that a modal window blocks or that is hidden: the
        // release of a held button will not come here.
        case QEvent::WindowBlocked:
        case QEvent::Hide: FGrab.Lose(); return QWidget::event(e);
        case QEvent::Close: {
            e->ignore();  // the form decides; closing the main form ends the loop
            TMessage m{WM_CLOSE, 0, 0, 0};
            DeliverWindowInput(FRoot, m);
            return true;
        }
        default: return QWidget::event(e);
    }
}
