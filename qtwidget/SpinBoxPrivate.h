// What lies behind a Tavik::SpinBox: the host widget in which the library composes one
// TTavikSpinEdit, and the control's events turned into the widget's signals.
#pragma once

#include <QChar>
#include <QSize>
#include <functional>
#include <optional>

#include "LibrarySession.h"

class TSpinBoxHost;
class TTavikSpinEdit;

namespace Tavik {

class SpinBox;

class SpinBoxPrivate : public TLibraryUser {
public:
    explicit SpinBoxPrivate(SpinBox* box);
    ~SpinBoxPrivate();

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

    // A change that may change the size hint: the layout is asked for a new size only when it
    // does, and only once the widget has given a hint that a layout may hold.
    void HintMayHaveChanged();
    std::optional<QSize> FGivenHint;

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
