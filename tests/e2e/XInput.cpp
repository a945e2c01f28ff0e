/*
 * Plays keyboard and mouse input into the X server through the XTest extension, so programs
 * receive it as if from real devices. Chords and typed digits are broken down into single key
 * events that all pass through Key, and clicks into a move, a press and a release. Each event is
 * flushed at once, because Xlib would otherwise hold it in its output buffer.
 */
#include "XInput.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <vector>

namespace {

std::string KeysymName(const std::string& key) {
    if (key == "ctrl") return "Control_L";
    if (key == "shift") return "Shift_L";
    if (key == "alt") return "Alt_L";
    return key;
}

// "ctrl+0" gives "ctrl" and "0"; "ctrl++" gives "ctrl" and "+", since the search starts one
// character after the key's start.
std::vector<std::string> ChordKeys(const std::string& chord) {
    std::vector<std::string> keys;
    size_t start = 0;
    while (start <= chord.size()) {
        // A "+" right at the start or after another "+" is the key itself.
        size_t end = chord.find('+', start + 1);
        if (end == std::string::npos) end = chord.size();
        keys.push_back(chord.substr(start, end - start));
        start = end + 1;
    }
    return keys;
}

}  // namespace

// The client is held by reference, so it must outlive this object.
TXInput::TXInput(const TXClient& x) : x_(x) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x_.Raw(), &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest");
}

void TXInput::Key(const std::string& key, bool down) const {
    const std::string name = KeysymName(key);
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(x_.Raw(), sym);
    if (!code) throw std::invalid_argument("no key for " + key);
    // XTest takes the last argument as a delay in milliseconds; CurrentTime is 0, so the event
    // happens immediately.
    XTestFakeKeyEvent(x_.Raw(), code, down, CurrentTime);
    XFlush(x_.Raw());
}

void TXInput::Press(const std::string& key) const { Key(key, true); }
void TXInput::Release(const std::string& key) const { Key(key, false); }

void TXInput::Tap(const std::string& chord) const {
    const std::vector<std::string> keys = ChordKeys(chord);
    for (const std::string& k : keys) Press(k);
    // Released in reverse order, so a modifier stays down until the key it modifies is up.
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) Release(*k);
}

void TXInput::Type(const std::string& digits) const {
    for (char c : digits) {
        const KeySym sym = XStringToKeysym(std::string(1, c).c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(x_.Raw(), sym);
        // A key code says nothing about the shift level. On a French layout the 0 is on level 1 of
        // its key, so "0" becomes "shift+0"; on a US layout it is on level 0 and is tapped alone.
        const bool shifted =
            code && XkbKeycodeToKeysym(x_.Raw(), code, 0, 0) != sym && XkbKeycodeToKeysym(x_.Raw(), code, 0, 1) == sym;
        Tap(shifted ? "shift+" + std::string(1, c) : std::string(1, c));
    }
}

void TXInput::MoveTo(int x, int y) const {
    XTestFakeMotionEvent(x_.Raw(), DefaultScreen(x_.Raw()), x, y, CurrentTime);
    XFlush(x_.Raw());
}

void TXInput::ButtonDown(int button) const {
    XTestFakeButtonEvent(x_.Raw(), unsigned(button), True, CurrentTime);
    XFlush(x_.Raw());
}

void TXInput::ButtonUp(int button) const {
    XTestFakeButtonEvent(x_.Raw(), unsigned(button), False, CurrentTime);
    XFlush(x_.Raw());
}

void TXInput::Click(int x, int y, int button) const {
    MoveTo(x, y);
    ButtonDown(button);
    ButtonUp(button);
}

void TXInput::DoubleClick(int x, int y) const {
    Click(x, y);
    Click(x, y);
}

void TXInput::SetKeyboardRepeat(unsigned delayMs, unsigned perSecond) const {
    // The server takes an interval, not a rate: 30 per second becomes 33 ms. perSecond must be
    // from 1 to 1000.
    XkbSetAutoRepeatRate(x_.Raw(), XkbUseCoreKbd, delayMs, 1000 / perSecond);
    // Waits until the server has handled the request, so a program started afterwards reads the
    // new settings.
    XSync(x_.Raw(), False);
}
