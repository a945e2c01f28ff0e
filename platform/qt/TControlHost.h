// A place for the library's controls inside any Qt program: a widget to put in a Qt layout,
// holding a hidden root window of the library (sized with the widget) in which the program
// creates its controls, with Root() as their owner and parent. No form and no form stream is
// involved; the program's QApplication is used as it is.
//
//     auto* host = new TControlHost;             // starts the library on the running qApp
//     auto* spin = new TTavikSpinEdit(host->Root());
//     spin->SetParent(host->Root());
//     spin->SetBounds(1, 1, 120, 23);            // its frame lies one pixel outside it
//     spin->OnChange = [=](TObject*) { label->setNum(spin->Value()); };
//     layout->addWidget(host);
//
// Focus: a click or Tab gives a hosted control the input focus, Tab moves through the hosted
// controls in their tab order and then on to the program's next widget (Shift+Tab backwards).
// Keys a hosted control does not use go on to the host's parents, as Return and Escape go to a
// dialog. A control aligned to the host's edges takes its size from the host, and the host then
// takes the room the program's layout gives it.
// Destroy the hosts before Application->Shutdown(), and call that before the QApplication ends.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class TWinControl;
class THostedRoot;

class TControlHost : public QWidget {
public:
    explicit TControlHost(QWidget* parent = nullptr);
    ~TControlHost() override;

    // The owner and parent of the hosted controls.
    TWinControl* Root() const;

    // The hosted controls' extent, their frames included; aligned controls count only with the
    // size they keep themselves.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The host itself got the focus (Tab, say): it hands it on to a hosted control.
    void focusInEvent(QFocusEvent* e) override;
    // Watches the hosted windows: Tab and Shift+Tab, and changes of their extent.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* RootWidget() const;
    // The hosted control whose window w is, or null.
    TWinControl* HostedControlOf(const QWidget* w) const;
    void FocusMoved(QWidget* now);
    void MoveFocus(TWinControl* from, bool forward);
    // Gives the focus to the program's next (or previous) widget after the host, if any.
    bool FocusNextOutside(bool forward);
    // The first (or last) hosted control that Tab may reach, or null.
    TWinControl* EdgeControl(bool first) const;
    void FollowHostStyle();
    // Sets the size policy after the hosted controls' alignment and asks the layout again.
    void FollowAlignment();

    std::unique_ptr<THostedRoot> root_;
    QPointer<QWidget> lastFocus_;  // the window of the hosted control that had the focus last
    QPointer<QWidget> entered_;    // the window of the hosted control that has entered, if any
    QMetaObject::Connection focusWatch_;
    bool closing_ = false;
};
