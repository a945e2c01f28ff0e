// Input as the window system gives it: events to the form's top-level window, which the
// toolkit layer turns into messages and hands on to the library's windows inside it (keys to the
// focused one, the mouse to the one under the pointer or to the one a held button was pressed
// on); the memo's text field is a widget of Qt's own. The caller keeps the state (keys and
// buttons held); each call is one window-system event, after which Qt handles what it queued,
// as its loop would.
#pragma once

#include <cstdint>

#include "Types.h"

class TWinControl;
class TForm;

// Keys and buttons held, as the window system reports them with each event.
struct TQtInputState {
    bool Shift = false, Ctrl = false, Alt = false;
    bool Buttons[3] = {};  // left, right, middle
};

class TQtEventPath {
public:
    explicit TQtEventPath(TForm& form) : FForm(form) {}

    // A key by its virtual-key code; a key down with typed text ("5", " ") types it too.
    void Key(uint16_t virtualKey, bool down, bool repeat, const TQtInputState& state);
    // The press and release of the key that types ch (printable ASCII).
    void Type(char ch, const TQtInputState& state);

    // Mouse events at a client point of a window of the form; state holds the buttons as they
    // are after the event. A double click is the second press of one, the first press and its
    // release having just come.
    void Press(const TWinControl& window, TPoint at, int button, bool doubleClick, const TQtInputState& state);
    void Release(const TWinControl& window, TPoint at, int button, const TQtInputState& state);
    void Move(const TWinControl& window, TPoint at, const TQtInputState& state);
    void Wheel(const TWinControl& window, TPoint at, int delta, const TQtInputState& state);

    // A popup (the memo's context menu) is open: it has the keyboard and the mouse.
    bool PopupOpen() const;
    // The point lies over the memo's text field, whose selection, drags and menus run on Qt's
    // own clock: presses there would make a run depend on the machine's speed.
    bool OverTextField(const TWinControl& window, TPoint at) const;

private:
    TForm& FForm;
    unsigned long FTime = 1000000;  // event timestamps, in ms
};
