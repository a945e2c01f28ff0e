// What every peer over a Qt widget answers alike: the widget is its native handle, and it takes
// the enabled state and the focus. Qt may delete the widget before the peer goes (with its
// parent): then the peer does nothing.
#pragma once

#include <QPointer>
#include <QWidget>

template <class Interface, class Widget>
class TQtWidgetPeer : public Interface {
public:
    explicit TQtWidgetPeer(Widget* widget) : FWidget(widget) {}

    void* NativeHandle() const override { return FWidget.data(); }
    void SetEnabled(bool enabled) override {
        if (FWidget) FWidget->setEnabled(enabled);
    }
    void SetFocus() override {
        if (FWidget) FWidget->setFocus(Qt::OtherFocusReason);
    }
    bool HasFocus() const override { return FWidget && FWidget->hasFocus(); }

protected:
    QPointer<Widget> FWidget;
};
