// A place for the library's controls inside any Qt program: a widget to put in a Qt layout,
// over a root window of the library (sized with the widget) in which the program creates its
// controls, with Root() as their owner and parent. No form and no form stream is involved; the
// program's QApplication is used as it is.
//
//     auto* host = new TControlHost;             // starts the library on the running qApp
//     auto* spin = new TTavikSpinEdit(host->Root());
//     spin->SetParent(host->Root());
//     spin->SetBounds(1, 1, 120, 23);            // its frame lies one pixel outside it
//     spin->OnChange = [=](TObject*) { label->setNum(spin->Value()); };
//     layout->addWidget(host);
//
// Focus: a click or Tab gives a hosted control the input focus, Tab moves through the hosted
// controls in their tab order and then on to the program's next widget (Shift+Tab backwards);
// keys the controls do not use go on to the widgets around the host (Return and Escape to a
// dialog). Destroy the hosts before Application->Shutdown(), and call that before the
// QApplication ends. Like any widget, a host is made in the GUI thread: made in another, it
// stops the program.
#pragma once

#include <memory>

#include "QtRootWidget.h"

class THostRoot;

class TControlHost : public TQtRootWidget {
public:
    explicit TControlHost(QWidget* parent = nullptr);
    ~TControlHost() override;

    // The owner and parent of the hosted controls.
    TWinControl* Root() const;

protected:
    bool event(QEvent* e) override;

private:
    void FollowHostStyle();

    std::unique_ptr<THostRoot> FRoot;
};
