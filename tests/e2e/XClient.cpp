/*
 * Asks the X server about windows over one connection that lives as long as the object. Nothing is
 * cached, so each answer describes the moment of the call. X errors are swallowed, and a query for
 * a window that has just vanished yields an empty, zero or missing result. What Xlib allocates is
 * copied into standard types and freed before the method returns.
 */
#include "XClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace {

// Windows come and go while the test looks at them; an error for a vanished one is no failure.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

TXClient::TXClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
    if (!display_) throw std::runtime_error("cannot open X display " + displayName);
    // The handler applies to the whole process, not just to this connection. Xlib's default one
    // would end the program at the first error.
    XSetErrorHandler(IgnoreXError);
}

TXClient::~TXClient() { XCloseDisplay(display_); }

TXWindow TXClient::Root() const { return DefaultRootWindow(display_); }

// False lets the server create an atom that does not exist yet, so an unknown name still gives a
// valid atom and a lookup with it just finds nothing.
unsigned long TXClient::Intern(const char* name) const { return XInternAtom(display_, name, False); }

bool TXClient::IsMapped(TXWindow window) const {
    XWindowAttributes a{};
    // IsViewable also requires every ancestor to be mapped.
    return XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
}

std::optional<TXWindow> TXClient::FindMappedWindow(const std::string& title) const {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are looked at. A window manager that puts windows into
    // frames of its own would move the program's window one level down, out of this search.
    if (!XQueryTree(display_, Root(), &root, &parent, &children, &count)) return std::nullopt;
    std::optional<TXWindow> found;
    // XQueryTree lists children from bottom to top, hence the walk from the end. The index is
    // tested before it is decremented, so a count of 0 skips the loop.
    for (unsigned i = count; i-- > 0 && !found;)  // topmost first
        if (IsMapped(children[i]) && Title(children[i]) == title) found = children[i];
    if (children) XFree(children);
    return found;
}

std::string TXClient::Title(TXWindow window) const {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so up to 4096 bytes of title are read. A missing property
    // also returns Success, but with format 0, and leads to the WM_NAME branch.
    if (XGetWindowProperty(display_, window, Intern("_NET_WM_NAME"), 0, 1024, False, Intern("UTF8_STRING"), &type,
                           &format, &items, &after, &data) == Success &&
        data && format == 8) {
        title.assign(reinterpret_cast<char*>(data), items);
    } else {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    if (data) XFree(data);
    return title;
}

TWindowRect TXClient::Geometry(TXWindow window) const {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, window, &a)) return {};
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent; translating the window's own (0, 0)
    // to the root gives its place on the screen.
    XTranslateCoordinates(display_, window, Root(), 0, 0, &x, &y, &child);
    return TWindowRect{x, y, a.width, a.height};
}

std::optional<TSizeHints> TXClient::NormalHints(TXWindow window) const {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display_, window, &hints, &supplied)) return std::nullopt;
    TSizeHints size;
    // The flags tell which fields were really supplied; the others stay 0.
    if (hints.flags & PMinSize) size.MinWidth = hints.min_width, size.MinHeight = hints.min_height;
    if (hints.flags & PMaxSize) size.MaxWidth = hints.max_width, size.MaxHeight = hints.max_height;
    return size;
}

std::vector<unsigned long> TXClient::CardinalProperty(TXWindow window, const char* name) const {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // AnyPropertyType accepts the property whatever its declared type, which _MOTIF_WM_HINTS needs
    // because it is not a CARDINAL. Up to 64 items are read.
    if (XGetWindowProperty(display_, window, Intern(name), 0, 64, False, AnyPropertyType, &type, &format, &items,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
        values.assign(longs, longs + items);
    }
    if (data) XFree(data);
    return values;
}

std::optional<TXWindow> TXClient::TransientFor(TXWindow window) const {
    Window owner = 0;
    if (!XGetTransientForHint(display_, window, &owner) || !owner) return std::nullopt;
    return owner;
}

std::vector<std::string> TXClient::Protocols(TXWindow window) const {
    Atom* atoms = nullptr;
    int count = 0;
    std::vector<std::string> names;
    // A window without the property gives an empty list.
    if (XGetWMProtocols(display_, window, &atoms, &count)) {
        for (int i = 0; i < count; ++i) {
            char* name = XGetAtomName(display_, atoms[i]);
            if (name) {
                names.emplace_back(name);
                XFree(name);
            }
        }
        XFree(atoms);
    }
    return names;
}

TXWindow TXClient::KeyboardFocus() const {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    // PointerRoot and None are special values, not windows that could be queried.
    return focus == PointerRoot || focus == None ? Root() : focus;
}

void TXClient::SendDeleteWindow(TXWindow window) const {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = Intern("WM_PROTOCOLS");
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(Intern("WM_DELETE_WINDOW"));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &e);
    // Without the flush the request could stay in Xlib's buffer while the test waits for the
    // program to exit.
    XFlush(display_);
}
