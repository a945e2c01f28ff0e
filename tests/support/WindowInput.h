// Input as a user gives it: handed to Qt for the top-level window at window coordinates, so that
// Qt itself finds the widget under the pointer, filters and propagates the event.
#pragma once

#include <QPoint>

class QWindow;
class TControl;

// The top-level window that shows the control.
QWindow* TopLevelWindowOf(const TControl& control);

// Where a client point of the control lies in its top-level window.
QPoint WindowPointOf(const TControl& control, int x, int y);

// The first click and the second press of a double click with the left button, as the window
// system gives them; the second release is the caller's.
void DoubleClickPressAt(QWindow* window, QPoint at);

// A wheel turn of `delta` (120 a notch, positive away from the user) at a point of the window.
void WheelAt(QWindow* window, QPoint at, int delta);
