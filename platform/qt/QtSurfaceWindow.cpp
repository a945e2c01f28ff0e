#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "../Dispatch.h"
#include "../TWinControl.h"
#include "QtInput.h"
#include "QtPeerBase.h"
#include "QtText.h"
#include "QtWindows.h"

namespace {

class TQtSurfaceWidget : public QWidget {
public:
    TQtSurfaceWidget(TWinControl* control, QWidget* parent) : QWidget(parent), control_(control) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setMouseTracking(true);
        // The library moves the focus itself: by tab order, and when a control asks for it.
        setFocusPolicy(Qt::NoFocus);
    }

    void Detach() { control_ = nullptr; }
    TWinControl* Control() const { return control_; }

protected:
    bool event(QEvent* e) override {
        if (!control_) return QWidget::event(e);
        // A handler may destroy the form, and with it this widget.
        const QPointer<TQtSurfaceWidget> self(this);
        if (IsMouseInput(e->type()) && !EnabledWithParents(control_)) {
            // A disabled window takes no mouse input; Qt hands it on to the parent widget, as
            // the mouse over a disabled child window goes to its parent.
            e->ignore();
            return false;
        }
        switch (e->type()) {
            case QEvent::KeyPress: {
                // A key that a window inside this one left unused, on its way to the program's
                // widgets around ours: it is not this window's input.
                if (FocusIsInside()) {
                    e->ignore();
                    return false;
                }
                auto* k = static_cast<QKeyEvent*>(e);
                TMessage down = KeyMessageOf(k, true);
                DeliverMessage(control_, down);
                const bool consumed = down.WParam == 0 && VirtualKeyOf(k) != 0;
                bool typed = false;
                // A key taken as a dialog key (Tab, say) types nothing.
                if (self && control_ && !(consumed && IsDialogKey(k))) {
                    for (char ch : TypedCharsOf(k)) {
                        if (!self || !control_) break;
                        typed = typed || uint8_t(ch) >= 32;
                        TMessage m{WM_CHAR, uint8_t(ch), down.LParam, 0};
                        DeliverMessage(control_, m);
                    }
                }
                if (!self || consumed || typed || !control_ || Wants(k)) return true;
                // Unused (Return, Escape): the parent widgets get it, a dialog its default button.
                e->ignore();
                return false;
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (k->isAutoRepeat()) return true;  // a held key repeats its key-down only
                TMessage up = KeyMessageOf(k, false);
                DeliverMessage(control_, up);
                return true;
            }
            // Shortcut-override events are left alone: a host program's shortcuts come before the
            // control's keys, as accelerators do.
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: {
                auto* me = static_cast<QMouseEvent*>(e);
                const uint32_t msg = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessageOf(e->type(), me->button());
                if (msg) {
                    const QPoint p = me->position().toPoint();
                    const TPoint o = control_->ClientOrigin();
                    TMessage m{msg, MouseKeysOf(me->buttons(), me->modifiers()), PointToLParam(p.x() - o.x, p.y() - o.y), 0};
                    DeliverMessage(control_, m);
                }
                return true;
            }
            case QEvent::Wheel: {
                auto* we = static_cast<QWheelEvent*>(e);
                const QPoint p = we->position().toPoint();
                const TPoint o = control_->ClientOrigin();
                const int delta = we->angleDelta().y();
                TMessage m{WM_MOUSEWHEEL,
                           MouseKeysOf(we->buttons(), we->modifiers()) | (uintptr_t(uint16_t(int16_t(delta))) << 16),
                           PointToLParam(p.x() - o.x, p.y() - o.y), 0};
                DeliverMessage(control_, m);
                if (m.Result) return true;
                e->ignore();  // unused: the parent widget gets the turn, as in any Qt program
                return false;
            }
            case QEvent::FocusIn: {
                TMessage m{WM_SETFOCUS, 0, 0, 0};
                DeliverMessage(control_, m);
                return true;
            }
            case QEvent::FocusOut: {
                TMessage m{WM_KILLFOCUS, 0, 0, 0};
                DeliverMessage(control_, m);
                return true;
            }
            case QEvent::Close: {
                e->ignore();  // the form decides; closing the main form ends the loop
                TMessage m{WM_CLOSE, 0, 0, 0};
                DeliverMessage(control_, m);
                return true;
            }
            default:
                return QWidget::event(e);
        }
    }

    void paintEvent(QPaintEvent* e) override {
        if (control_ && control_->PaintPending()) {
            TMessage m{WM_PAINT, 0, 0, 0};
            DeliverMessage(control_, m);
        }
        if (!control_) return;
        const TSurface& surface = control_->Surface();
        if (surface.Width() == 0 || surface.Height() == 0) return;
        const QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                           surface.Width() * 4, QImage::Format_RGB32);
        QPainter painter(this);
        // A rectangle at a time: under a clip of one rectangle Qt copies the pixels straight,
        // while a region with holes (where child windows lie) takes its general path, which
        // hands a large image to a pool of threads it first has to start.
        if (e->region().rectCount() == 1) {
            painter.drawImage(e->rect(), image, e->rect());
            return;
        }
        for (const QRect& r : e->region()) {
            painter.setClipRect(r);
            painter.drawImage(r, image, r);
        }
    }

private:
    static bool IsMouseInput(QEvent::Type type) {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove || type == QEvent::Wheel;
    }

    static bool EnabledWithParents(const TControl* control) {
        for (; control; control = control->Parent())
            if (!control->Enabled()) return false;
        return true;
    }

    bool FocusIsInside() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus && focus != this && isAncestorOf(focus);
    }

    // The control asks for the key by its dialog code, as the spin edit asks for the arrows.
    bool Wants(const QKeyEvent* k) const {
        intptr_t code = 0;
        TWinControl* control = control_;
        RunGuarded([&] { code = control->Perform(WM_GETDLGCODE); });
        const int key = k->key();
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        return (code & DLGC_WANTALLKEYS) || (arrow && (code & DLGC_WANTARROWS)) || (tab && (code & DLGC_WANTTAB));
    }

    static bool IsDialogKey(const QKeyEvent* k) {
        const int key = k->key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Right ||
               key == Qt::Key_Up || key == Qt::Key_Down;
    }

    TWinControl* control_;
};

class TQtSurfacePeer : public TQtPeerBase<ITopLevelPeer, TQtSurfaceWidget> {
public:
    explicit TQtSurfacePeer(const TWindowRequest& request)
        : TQtPeerBase(request.Control, new TQtSurfaceWidget(request.Control, ParentWidget(request))),
          topLevel_(request.Kind == TWindowKind::TopLevel) {
        if (topLevel_) widget_->setWindowFlags(Qt::Window);
        SetBounds(request.Left, request.Top, request.Width, request.Height);
    }

    void SetBounds(int left, int top, int width, int height) override {
        if (!widget_) return;
        if (!topLevel_) {
            SetChildGeometry(left, top, width, height);
            return;
        }
        if (fixed_) widget_->setFixedSize(width, height);
        widget_->resize(width, height);
        widget_->move(left, top);
    }

    void SurfaceChanged(const TRect& r) override {
        if (widget_) widget_->update(QRect(r.left, r.top, r.Width(), r.Height()));
    }

    void RequestPaint() override {
        if (widget_) widget_->update();
    }

    void SetStyle(const TTopLevelStyle& style) override {
        if (!widget_ || !topLevel_) return;
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        if (style.MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
        const bool wasVisible = widget_->isVisible();
        if (widget_->windowFlags() != flags) widget_->setWindowFlags(flags);
        widget_->setWindowTitle(ToQString(style.Caption));
        fixed_ = !style.Resizable;
        if (fixed_)
            widget_->setFixedSize(widget_->size());
        else
            widget_->setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), widget_->setMinimumSize(0, 0);
        if (wasVisible && !widget_->isVisible()) widget_->show();
    }

    void Activate() override {
        if (!widget_) return;
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) widget_->raise();
        widget_->activateWindow();
    }

private:
    bool topLevel_;
    bool fixed_ = false;
};

}  // namespace

std::unique_ptr<IWindowPeer> CreateQtMemoWindow(const TWindowRequest& request);

TWinControl* SurfaceControlOf(const QObject* object) {
    const auto* widget = dynamic_cast<const TQtSurfaceWidget*>(object);
    return widget ? widget->Control() : nullptr;
}

std::unique_ptr<IWindowPeer> CreateQtWindow(const TWindowRequest& request) {
    if (request.Kind == TWindowKind::Memo) return CreateQtMemoWindow(request);
    return std::make_unique<TQtSurfacePeer>(request);
}
