/*
 * Watches another process's window through the X server until its pixels equal a known picture or,
 * given none, until they stop changing, and returns the time of that change. Arm must come before
 * the program starts, since WaitFor finds the window by the MapNotify events that Arm selects on
 * the root. From then on damage events drive WaitFor, which times each one and compares the pixels
 * from PictureOf when it has a picture.
 */
#include "XSettledPicture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <stdexcept>

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A window that went away before it was looked at is no failure of the watch.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// The process that made a window, as Qt tells the server (_NET_WM_PID); 0 when it does not say.
pid_t ProcessOf(Display* display, Window window) {
    // True means the atom is not created: None then tells that no client has named this property,
    // so no window carries it.
    const Atom atom = XInternAtom(display, "_NET_WM_PID", True);
    if (atom == None) return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        !data)
        return 0;
    // Xlib hands over format 32 data as an array of long, even where long has 64 bits, hence the
    // cast before narrowing.
    const pid_t pid = count && format == 32 ? pid_t(*reinterpret_cast<unsigned long*>(data)) : 0;
    XFree(data);
    return pid;
}

// The window's pixels as the server shows them, where it lies on the screen; empty when the
// server shows nothing of it.
std::vector<unsigned char> PictureOf(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
    XWindowAttributes screen;
    if (!XGetWindowAttributes(display, attributes.root, &screen)) return {};
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
    // XGetImage fails for parts of a window off the screen, so the rectangle is cut to it. A
    // window 800 wide at x = 1500 on a 1920 wide screen gives right = 420; at x = -100, left =
    // 100.
    const int left = std::max(0, -x), top = std::max(0, -y);
    const int right = std::min(attributes.width, screen.width - x);
    const int bottom = std::min(attributes.height, screen.height - y);
    if (right <= left || bottom <= top) return {};
    XImage* image =
        XGetImage(display, window, left, top, unsigned(right - left), unsigned(bottom - top), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned char> picture(image->data,
                                       image->data + size_t(image->bytes_per_line) * size_t(image->height));
    XDestroyImage(image);
    return picture;
}

}  // namespace

TXSettledPicture::TXSettledPicture() {
    FDisplay = XOpenDisplay(nullptr);
    if (!FDisplay) throw std::runtime_error("no X display");
    int error = 0;
    if (!XDamageQueryExtension(FDisplay, &FDamageEvent, &error)) {
        XCloseDisplay(FDisplay);
        throw std::runtime_error("the X server has no damage extension");
    }
    // The handler holds for the whole process; Xlib's default one would end it on a call that
    // names a destroyed window.
    XSetErrorHandler(IgnoreErrors);
}

TXSettledPicture::~TXSettledPicture() { XCloseDisplay(FDisplay); }

void TXSettledPicture::Arm() {
    XSelectInput(FDisplay, DefaultRootWindow(FDisplay), SubstructureNotifyMask);
    XSync(FDisplay, True);  // what was mapped before is not the program's
}

long long TXSettledPicture::WaitFor(pid_t pid, int reportFd, std::vector<unsigned char>& settled, int quietMs,
                                    int timeoutMs) {
    const bool taking = settled.empty();
    const long long deadline = MonotonicNanoseconds() + timeoutMs * 1000000LL;
    Window window = None;
    Damage damage = None;
    bool reported = false;
    long long changed = 0;  // when the window last changed
    // Notes the time of a change in both modes, but fetches pixels only when there is a picture to
    // compare.
    const auto shows = [&](long long at) {
        changed = at;
        return !taking && PictureOf(FDisplay, window) == settled;
    };
    long long result = 0;
    while (!result) {
        while (!result && XPending(FDisplay)) {
            XEvent e;
            XNextEvent(FDisplay, &e);
            // Read before the pixels are fetched, so that the cost of the comparison stays out of
            // the result.
            const long long at = MonotonicNanoseconds();
            if (window == None && e.type == MapNotify && !e.xmap.override_redirect &&
                ProcessOf(FDisplay, e.xmap.window) == pid) {
                window = e.xmap.window;
                damage = XDamageCreate(FDisplay, window, XDamageReportNonEmpty);
                if (shows(at)) result = at;  // drawn before its damage was watched
            } else if (window != None && e.type == FDamageEvent + XDamageNotify) {
                // With XDamageReportNonEmpty the next event comes only after the damage has been
                // emptied. Emptying it before the pixels are read lets a change during the reading
                // raise a new event.
                XDamageSubtract(FDisplay, damage, None, None);
                if (shows(at)) result = at;
            }
        }
        if (result) break;
        const long long now = MonotonicNanoseconds();
        // With quietMs 500 and a last change at 1200 ms, the picture is taken at 1700 ms or later,
        // yet the result is 1200.
        if (taking && reported && changed && now - changed >= quietMs * 1000000LL) {
            settled = PictureOf(FDisplay, window);
            if (!settled.empty()) result = changed;
            break;
        }
        if (now > deadline) break;
        pollfd fds[2] = {{ConnectionNumber(FDisplay), POLLIN, 0}, {reportFd, POLLIN, 0}};
        // The added 1 keeps a remainder under a millisecond from becoming a zero wait, which would
        // spin.
        const int wait = int(std::min<long long>(taking ? quietMs : 100, (deadline - now) / 1000000 + 1));
        if (poll(fds, reportFd >= 0 && !reported ? 2 : 1, wait) < 0 && errno != EINTR) break;
        if (!reported && reportFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buffer[64];
            reported = read(reportFd, buffer, sizeof buffer) > 0;
        }
    }
    if (damage != None) XDamageDestroy(FDisplay, damage);
    // Drops the events still queued, so that a later wait on this connection does not meet them.
    XSync(FDisplay, True);
    if (!result) throw std::runtime_error("the window never showed its settled picture");
    return result;
}
