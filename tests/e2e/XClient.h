// The test's own connection to the X server: it finds the program's windows and reads what they
// tell a window manager (title, size hints, decoration hints, protocols).
#pragma once

#include <optional>
#include <string>
#include <vector>

// Xlib's own headers stay in the .cpp files: their macros (None, Bool, Status...) clash with the
// class library's names.
struct _XDisplay;
using TXWindow = unsigned long;

struct TWindowRect {
    int X = 0, Y = 0, Width = 0, Height = 0;  // X and Y relative to the screen
    bool operator==(const TWindowRect&) const = default;
};

// What WM_NORMAL_HINTS says about the size; 0 where a field is not given.
struct TSizeHints {
    int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
};

class TXClient {
public:
    explicit TXClient(const std::string& displayName);  // throws when the server is not there
    ~TXClient();
    TXClient(const TXClient&) = delete;
    TXClient& operator=(const TXClient&) = delete;

    _XDisplay* Raw() const { return display_; }
    TXWindow Root() const;
    unsigned long Intern(const char* name) const;  // an atom

    // A mapped top-level window with this title, if there is one now.
    std::optional<TXWindow> FindMappedWindow(const std::string& title) const;
    bool IsMapped(TXWindow window) const;
    std::string Title(TXWindow window) const;  // _NET_WM_NAME, else WM_NAME
    TWindowRect Geometry(TXWindow window) const;
    std::optional<TSizeHints> NormalHints(TXWindow window) const;
    std::vector<unsigned long> CardinalProperty(TXWindow window, const char* name) const;
    std::optional<TXWindow> TransientFor(TXWindow window) const;
    std::vector<std::string> Protocols(TXWindow window) const;
    // The window that has the keyboard focus (the root window when nobody has it).
    TXWindow KeyboardFocus() const;

    // What a window manager sends when the user closes the window.
    void SendDeleteWindow(TXWindow window) const;

private:
    _XDisplay* display_;
};
