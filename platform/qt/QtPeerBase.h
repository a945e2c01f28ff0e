// What the toolkit's windows share: the widget (which Qt may delete with its parent, hence the
// guarded pointer), its child geometry in the parent's client area, visibility, focus and the
// mapping to the screen.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "../DeviceContexts.h"
#include "../TWinControl.h"

// Where a client point of the control's parent lies in the parent's widget.
inline QPoint ParentClientOrigin(const TWinControl* control) {
    if (!control || !control->Parent()) return QPoint(0, 0);
    const TPoint o = control->Parent()->ClientOrigin();
    return QPoint(o.x, o.y);
}

// Widget must offer Detach(), which stops it calling back into the control.
template <class Interface, class Widget>
class TQtPeerBase : public Interface {
public:
    ~TQtPeerBase() override {
        if (!widget_) return;
        widget_->Detach();
        widget_->hide();
        // A handler may take the window away while Qt is still in one of its calls on the widget
        // (setFocus, say, whose focus change ran the handler): then the widget goes once Qt is
        // done with it.
        if (InDelivery())
            widget_->deleteLater();
        else
            delete widget_.data();
    }

    void* NativeHandle() const override { return widget_.data(); }

    void SetVisible(bool visible) override {
        if (widget_) widget_->setVisible(visible);
    }
    void SetEnabled(bool enabled) override {
        if (widget_) widget_->setEnabled(enabled);
    }
    void SetFocus() override {
        if (widget_) widget_->setFocus(Qt::OtherFocusReason);
    }
    bool HasFocus() const override { return widget_ && widget_->hasFocus(); }
    TPoint SurfaceToScreen(int x, int y) const override {
        const QPoint p = widget_ ? widget_->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
        return TPoint{int16_t(p.x()), int16_t(p.y())};
    }

protected:
    TQtPeerBase(TWinControl* control, Widget* widget) : control_(control), widget_(widget) {}

    static QWidget* ParentWidget(const TWindowRequest& request) {
        return request.Parent ? static_cast<QWidget*>(request.Parent->NativeHandle()) : nullptr;
    }
    void SetChildGeometry(int left, int top, int width, int height) {
        if (!widget_) return;
        const QPoint o = ParentClientOrigin(control_);
        widget_->setGeometry(left + o.x(), top + o.y(), width, height);
    }

    TWinControl* control_;
    QPointer<Widget> widget_;
};
