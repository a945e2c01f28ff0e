// The mouse wheel: a focused control takes one step for each notch (120 units), in the wheel's
// direction, as the Up and Down keys do. An unfocused control ignores the wheel, so that
// scrolling past it never changes its value.
#include "TTavikSpinEdit.h"

void TTavikSpinEdit::HandleMouseWheel(TShiftState Shift, int Delta, int16_t X, int16_t Y) {
    // The inherited handling fires OnMouseWheel; here its Handled answer is kept.
    bool handled = false;
    Fire(OnMouseWheel, this, Shift, Delta, X, Y, handled);
    if (handled || !Focused()) {
        FWheelDelta = 0;
        return;
    }
    // A turn back the other way starts afresh: its first notch must step at once.
    if ((FWheelDelta > 0 && Delta < 0) || (FWheelDelta < 0 && Delta > 0)) FWheelDelta = 0;
    FWheelDelta += Delta;
    // High-resolution wheels send parts of a notch; only whole notches step.
    while (FWheelDelta >= 120) {
        FWheelDelta -= 120;
        StepUp(this);
    }
    while (FWheelDelta <= -120) {
        FWheelDelta += 120;
        StepDown(this);
    }
}
