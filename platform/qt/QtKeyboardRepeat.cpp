// The keyboard auto-repeat of the X display named by DISPLAY.
// Before the X headers: their macros (None, Status, ...) must not reach the library's names.
#include "Backend.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

bool ReadX11KeyboardRepeat(TKeyboardRepeatRate& repeat) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    unsigned delay = 0, interval = 0;
    const bool ok = XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval);
    XCloseDisplay(display);
    if (!ok) return false;
    repeat.DelayMs = delay;
    repeat.IntervalMs = interval;
    return true;
}
