// The keyboard auto-repeat of the X display named by DISPLAY.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "../SystemParameters.h"

bool ReadDisplayKeyboardRepeat(unsigned& delayMs, unsigned& intervalMs) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    unsigned delay = 0, interval = 0;
    const bool ok = XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval);
    XCloseDisplay(display);
    if (!ok) return false;
    delayMs = delay;
    intervalMs = interval;
    return true;
}
