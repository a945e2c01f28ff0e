/*
 * Turns a face's presses into mouse messages performed on two child buttons, whose own handlers
 * then do the work. No press state is kept here: the buttons' mouse capture tells which one is
 * held, and tracking, release and cancellation go by it. Create comes first, as the code here uses
 * both pointers without a null check.
 */
#include "TSpinEditButtons.h"

#include "Messages.h"
#include "TBitmap.h"
#include "TTimerSpdBtn.h"
#include "TWinControl.h"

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

TTimerSpdBtn* MakeButton(TWinControl* control, const char* glyph) {
    auto button = new TTimerSpdBtn(control);
    button->SetParent(control);
    button->Glyph()->SetHandle(LoadBitmap(HInstance, glyph));
    return button;
}

}  // namespace

void TSpinEditButtons::Create(TWinControl* control) {
    FUp = MakeButton(control, "SPUP");
    FDown = MakeButton(control, "SPDOWN");
}

void TSpinEditButtons::Place(const TChildBounds& up, const TChildBounds& down) {
    FUp->SetBounds(up.Left, up.Top, up.Width, up.Height);
    FDown->SetBounds(down.Left, down.Top, down.Width, down.Height);
}

bool TSpinEditButtons::SetVisible(bool visible) {
    // The buttons go with the control: either one outliving the change tells that it did.
    const TLiveGuard up(FUp);
    FUp->SetVisible(visible);
    if (!up.Alive()) return false;
    // Reads FDown only once FUp is known to be alive, since a handler that destroyed the control
    // may have taken this object too.
    const TLiveGuard down(FDown);
    FDown->SetVisible(visible);
    return down.Alive();
}

TTimerSpdBtn* TSpinEditButtons::Capturing() const {
    if (FUp->MouseCapture()) return FUp;
    if (FDown->MouseCapture()) return FDown;
    return nullptr;
}

void TSpinEditButtons::Press(int direction, TShiftState shift, bool doubleClick) {
    if (direction == 0 || Capturing()) return;
    TTimerSpdBtn* button = direction > 0 ? FUp : FDown;
    // Its client area holds (0, 0) whatever its size: the press lands inside it.
    button->Perform(doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MouseKeysOf(shift), PointFor(true));
}

void TSpinEditButtons::Track(bool inside) {
    // With no capture nothing is sent, so a move or release arriving after a cancellation has no
    // effect.
    if (TTimerSpdBtn* button = Capturing()) button->Perform(WM_MOUSEMOVE, MK_LBUTTON, PointFor(inside));
}

void TSpinEditButtons::Release(bool inside) {
    if (TTimerSpdBtn* button = Capturing()) button->Perform(WM_LBUTTONUP, 0, PointFor(inside));
}

void TSpinEditButtons::Cancel() {
    // CancelCapture names no control, so the check leaves alone a capture held elsewhere.
    if (Capturing()) CancelCapture();
}

int TSpinEditButtons::Held() const {
    const TTimerSpdBtn* button = Capturing();
    return !button ? 0 : button == FUp ? 1 : -1;
}

int TSpinEditButtons::Pressed() const {
    const TTimerSpdBtn* button = Capturing();
    // Capture alone is not enough here: a captured up button in a state other than bsDown gives
    // Held 1 but Pressed 0.
    if (!button || button->State() != bsDown) return 0;
    return button == FUp ? 1 : -1;
}

bool TSpinEditButtons::Dragging() const { return FUp->Dragging() || FDown->Dragging(); }
