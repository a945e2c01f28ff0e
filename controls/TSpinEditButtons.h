// TSpinEditButtons: a spin edit's two spin buttons, up over down at its right edge: their glyphs,
// their places, whether they show (a face whose toolkit's style draws buttons of its own hides
// them), and the presses on such a face's buttons, which go to them as a press on them would go,
// so that the step, the repeat at the keyboard's rate, the spin, the release and the cancellation
// are theirs; and the shift state the last press was made with. The control hands their clicks
// and presses to its own handlers.
#pragma once

#include "TSpinEditLayout.h"
#include "Types.h"

class TTimerSpdBtn;
class TWinControl;

class TSpinEditButtons {
public:
    // Makes the two buttons, owned by the control and inside it.
    void Create(TWinControl* control);
    TTimerSpdBtn* Up() const { return FUp; }
    TTimerSpdBtn* Down() const { return FDown; }

    void Place(const TChildBounds& up, const TChildBounds& down);
    // False when a handler of the change destroyed the control (and the buttons with it).
    bool SetVisible(bool visible);

    // A face's press with the left mouse button (`direction` 1 for up, -1 for down; a double
    // click's second press too), the pointer moving over the held button or off it, its release
    // and its cancellation. A press while one is held is ignored.
    void Press(int direction, TShiftState shift, bool doubleClick);
    void Track(bool inside);
    void Release(bool inside);
    void Cancel();
    // The button that a press holds (1 up, -1 down, 0 none), and the held button while the
    // pointer is over it, which is drawn pressed.
    int Held() const;
    int Pressed() const;
    // Either button is held by a press of its own or a face's.
    bool Dragging() const;

    TShiftState PressShift() const { return FPressShift; }
    void SetPressShift(TShiftState shift) { FPressShift = shift; }

private:
    // The button that holds the mouse capture of a press, or null.
    TTimerSpdBtn* Capturing() const;

    TTimerSpdBtn* FUp = nullptr;
    TTimerSpdBtn* FDown = nullptr;
    TShiftState FPressShift = 0;  // held when a spin button went down
};
