// The control inside a face whose toolkit's style draws the frame and the spin buttons: the layout
// it asks for, and the presses on the face's buttons, which go to the control's own buttons,
// hidden, so that steps, the repeat at the keyboard's rate, the spin, the release and the
// cancellation are the ones a press on them has.
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"

namespace {

uintptr_t MouseKeysOf(TShiftState shift) {
    uintptr_t keys = MK_LBUTTON;
    if (shift & ssShift) keys |= MK_SHIFT;
    if (shift & ssCtrl) keys |= MK_CONTROL;
    if (shift & ssAlt) keys |= MK_ALT;
    return keys;
}

// Where a face's pointer is for the held button: inside its client area or off it.
intptr_t PointFor(bool inside) { return inside ? PointToLParam(0, 0) : PointToLParam(-1, -1); }

}  // namespace

void TTavikSpinEdit::SetFace(const TSpinEditFace& face) {
    if (face == FLayout.Face()) return;
    FLayout.SetFace(face);
    const TLiveGuard life(this);
    FUpButton->SetVisible(face.Buttons);
    if (life.Alive()) FDownButton->SetVisible(face.Buttons);
    if (!life.Alive()) return;
    if (HandleAllocated())
        SetBounds(Left(), Top(), Width(), Height());
    else
        UpdateLayout();
}

TTimerSpdBtn* TTavikSpinEdit::CapturingSpinButton() const {
    if (FUpButton->MouseCapture()) return FUpButton;
    if (FDownButton->MouseCapture()) return FDownButton;
    return nullptr;
}

void TTavikSpinEdit::PressSpinButton(int direction, TShiftState shift, bool doubleClick) {
    if (direction == 0 || CapturingSpinButton()) return;
    TTimerSpdBtn* button = direction > 0 ? FUpButton : FDownButton;
    // Its client area holds (0, 0) whatever its size: the press lands inside it.
    button->Perform(doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MouseKeysOf(shift), PointFor(true));
}

void TTavikSpinEdit::TrackSpinButton(bool inside) {
    if (TTimerSpdBtn* button = CapturingSpinButton()) button->Perform(WM_MOUSEMOVE, MK_LBUTTON, PointFor(inside));
}

void TTavikSpinEdit::ReleaseSpinButton(bool inside) {
    if (TTimerSpdBtn* button = CapturingSpinButton()) button->Perform(WM_LBUTTONUP, 0, PointFor(inside));
}

void TTavikSpinEdit::CancelSpinButton() {
    if (CapturingSpinButton()) CancelCapture();
}

int TTavikSpinEdit::HeldSpinButton() const {
    const TTimerSpdBtn* button = CapturingSpinButton();
    return !button ? 0 : button == FUpButton ? 1 : -1;
}

int TTavikSpinEdit::PressedSpinButton() const {
    const TTimerSpdBtn* button = CapturingSpinButton();
    if (!button || button->State() != bsDown) return 0;
    return button == FUpButton ? 1 : -1;
}
