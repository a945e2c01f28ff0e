// The mouse wheel: a focused control takes one step for each notch (120 units), in the wheel's
// direction, as the Up and Down keys do. An unfocused control ignores the wheel, so that
// scrolling past it never changes its value.
#include "TTavikSpinEdit.h"

bool TTavikSpinEdit::HandleMouseWheel(TShiftState Shift, int Delta, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    const bool handled = TCustomControl::HandleMouseWheel(Shift, Delta, X, Y);
    if (!life.Alive()) return true;
    if (handled) {
        FWheelDelta = 0;
        return true;
    }
    if (!Focused()) {
        // Not ours to use: a scroll area under the control scrolls on.
        FWheelDelta = 0;
        return false;
    }
    // A turn back the other way starts afresh: its first notch must step at once.
    if ((FWheelDelta > 0 && Delta < 0) || (FWheelDelta < 0 && Delta > 0)) FWheelDelta = 0;
    FWheelDelta += Delta;
    // High-resolution wheels send parts of a notch; only whole notches step.
    while (FWheelDelta >= 120) {
        FWheelDelta -= 120;
        StepUp(this);
        if (!life.Alive()) return true;
    }
    while (FWheelDelta <= -120) {
        FWheelDelta += 120;
        StepDown(this);
        if (!life.Alive()) return true;
    }
    return true;
}
