// What lies behind a Tavik::SpinBox: the host widget in which the library composes one
// TTavikSpinEdit, and the control's events turned into the widget's signals.
#pragma once

#include <QChar>
#include <functional>
#include <optional>

#include "LibrarySession.h"
#include "qt/QtAccessibility.h"

class TSpinBoxHost;
class TTavikSpinEdit;

namespace Tavik {

class SpinBox;

class SpinBoxPrivate : public TLibraryUser, public IQtAccessibleFace {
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

    // Runs f on the control as one delivery of the library (an error goes to its report);
    // nothing once the library has stopped.
    void Run(const std::function<void(TTavikSpinEdit&)>& f) const;

    // The active digit's and the marks' colours: the palette's roles, or the classic fixed ones.
    void ApplyColours();

    // Sets the control's point and separator: the explicit ones, else the widget's locale's.
    // False (and the control as it was) when the control refuses them.
    bool ApplyNumberForm();

    // The control; null once the library has stopped.
    TTavikSpinEdit* FSpin = nullptr;
    TSpinBoxHost* FHost = nullptr;
    bool FClassicColours = false;
    QChar FPointSet;                     // null: the locale's
    std::optional<QChar> FSeparatorSet;  // unset: the locale's, when groupShown
    bool FGroupShown = false;

private:
    void Wire();
    void IncrementSet();

    SpinBox* FBox;
    int FShownExponent = 0;  // the active digit that activeDigitChanged() last told
};

}  // namespace Tavik
