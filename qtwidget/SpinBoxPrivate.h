// What lies behind a Tavik::SpinBox: the host widget in which the library composes one
// TTavikSpinEdit under a toolkit's spin-box rules, the control's events turned into the widget's
// signals, the input sent to the widget delivered to the control, and the face model it shares
// with the QML item (the value rules, the number form, the values a form asks for before the
// widget is first shown). Its look and its spin buttons under the mouse are parts of their own.
#pragma once

#include <QChar>
#include <QString>
#include <functional>

#include "Messages.h"
#include "SpinBoxButtons.h"
#include "SpinBoxFaceModel.h"
#include "SpinBoxLook.h"
#include "Tavik/spinbox.h"
#include "qt/LibrarySession.h"
#include "qt/QtAccessibility.h"

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QStyleOptionSpinBox;
class QWheelEvent;
class TSpinBoxHost;
class TTavikSpinEdit;

namespace Tavik {

class SpinBoxPrivate : public TLibraryUser, public IQtAccessibleFace {
    // Declared first: the thread is checked before the parts below are made.
    SpinBox* FBox;

public:
    explicit SpinBoxPrivate(SpinBox* box);
    ~SpinBoxPrivate();

    // What assistive technology reads and does goes through the widget's own API: its text(),
    // with the caret at the active digit, setValue(), stepUp(), stepDown() and setActiveDigit().
    QString AccessibleText(int& caret) const override;
    void SetAccessibleValue(double value) override;
    void StepAccessible(bool up) override;
    void SetAccessibleCaret(int index) override;

    // The library stops while the widget lives on: the control goes, the widget shows nothing.
    void LeaveLibrary() override;

    // Runs f on the control as one delivery of the library; an error is logged, never shown in
    // a box. Nothing once the library has stopped.
    void Run(const std::function<void(TTavikSpinEdit&)>& f) const;

    // Runs f on the control as the library's own input is run: an error cancels a press that
    // holds the mouse, as it does for the library's windows.
    void Deliver(const std::function<void(TTavikSpinEdit&)>& f) const;

    // The style's step modifier (SH_SpinBox_StepModifier) for the control's steps.
    void ApplyStepModifier();

    // Runs a change of the number form, then tells what it changed: the text, the point, the
    // separator and the size hint. False (nothing told) when the model refused it.
    bool ChangeNumberForm(const std::function<bool(TSpinBoxFaceModel&)>& change);

    // Emits textChanged() if the text is no longer the one last told.
    void TellText();

    // Input sent to the widget, delivered to the control whether it has the focus or not.
    TDelivery DeliverKey(const QKeyEvent* event, bool press);
    bool DeliverWheel(const QWheelEvent* event);
    void DeliverTyped(const QString& text);

    // The widget's own events, as it handles them.
    void FollowChange(const QEvent& event);
    void KeyPress(QKeyEvent* event);
    void FocusIn(QFocusEvent* event);
    void FocusOut(QFocusEvent* event);

    // The widget's protected virtual functions, which a subclass may take over.
    SpinBox::StepEnabled StepsEnabled() const;
    void InitStyleOption(QStyleOptionSpinBox* option) const;

    // The control; null once the library has stopped.
    TTavikSpinEdit* FSpin = nullptr;
    // The rules the widget shares with the QML item, over the control: QAbstractSpinBox wraps a
    // value set beyond one limit.
    TSpinBoxFaceModel FModel{{"Tavik::SpinBox", true}};
    TSpinBoxHost* FHost = nullptr;
    TSpinBoxLook FLook;
    TSpinBoxButtons FButtons;
    // The widget is being destroyed: it emits nothing.
    bool FDestroying = false;

private:
    void Wire();
    void IncrementSet();
    // Lets go of the host: at once, or (during a delivery, which may be the host's own) once
    // the delivery is over.
    void ReleaseHost();

    int FShownExponent = 0;  // the active digit that activeDigitChanged() last told
    QString FToldText;       // the text that textChanged() last told
};

}  // namespace Tavik
