// The style's spin buttons of a Tavik::SpinBox under the mouse: the left button pressed on one
// that can step. The presses go to the control, whose own buttons (hidden in the style's look)
// step at once, repeat at the keyboard's rate while the pointer stays on the button, and end at
// the release; Qt's grab of the mouse is watched while a press holds, and a press that loses it
// ends as one off the button. Other buttons are left to the widgets around, as a
// QAbstractSpinBox leaves them.
#pragma once

#include <memory>

class QMouseEvent;
class TQtGrabWatch;

namespace Tavik {

class SpinBox;
class SpinBoxPrivate;

class TSpinBoxButtons {
public:
    TSpinBoxButtons(SpinBox* box, SpinBoxPrivate& behind);
    ~TSpinBoxButtons();

    // The widget's mouse events; each is accepted when it was the buttons', ignored otherwise.
    void Press(QMouseEvent* event);
    void Move(QMouseEvent* event);
    void Release(QMouseEvent* event);
    // A hidden widget gets no release: the press ends as one off the button would.
    void Hidden();
    // The control's held button changed: the press drawn anew, and no longer watched once over.
    void HeldChanged();

private:
    SpinBox* FBox;
    SpinBoxPrivate& FBehind;
    // Qt's grab of a press on the style's buttons: lost, the press ends as one off the button.
    std::unique_ptr<TQtGrabWatch> FGrab;
};

}  // namespace Tavik
