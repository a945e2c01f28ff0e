// Where the mouse input of one top-level window goes: to the window under the pointer, to the
// one that holds the capture, or to the one a held button was pressed on; a double click is one
// only where the click before it went; a wheel turn goes from the window under the pointer to
// the windows around it until one uses it. Part of its window root.
#pragma once

#include "Messages.h"

class TWinControl;

class TMouseRouting {
public:
    explicit TMouseRouting(TWinControl& top) : FTop(top) {}

    // A button message or a move, in the top level's client coordinates.
    TDelivery RouteMouse(TMessage& m);
    TDelivery RouteWheel(TMessage& m);
    // The toolkit took the mouse away, or a press's release went elsewhere: a held press ends,
    // as a cancelled one where a control holds the capture (a delivery of its own).
    void CancelPress();
    // A window goes, or can no longer take input: no press refers to it or a window inside it.
    void Forget(const TWinControl& window);

private:
    // The window under a client point of the top level: a window of the library, or the one
    // that holds a native window there.
    TWinControl* WindowAt(int x, int y) const;

    TWinControl& FTop;
    TWinControl* FPressWindow = nullptr;      // the window a held mouse button was pressed on
    TWinControl* FLastPressWindow = nullptr;  // the window of the last press, for double clicks
};
