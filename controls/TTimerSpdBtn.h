// A speed button that repeats its click while it is held: one step the moment a mouse button
// goes down, then, while the left button stays down with the pointer over the button, one after
// InitialRepeatDelay and one every RepeatInterval. A release never steps.
#pragma once

#include "TSpeedButton.h"
#include "TTimer.h"

class TTimerSpdBtn : public TSpeedButton {
    TAVIK_CLASS(TTimerSpdBtn)
public:
    explicit TTimerSpdBtn(TComponent* AOwner) : TSpeedButton(AOwner) {}

    // Empty until the first press; then kept, and disabled between presses.
    TTimer* RepeatTimer() const { return FRepeatTimer; }
    // A tick of the repeat timer.
    void TimerExpired(TObject* Sender);

protected:
    void HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;

private:
    TTimer* FRepeatTimer = nullptr;
};
