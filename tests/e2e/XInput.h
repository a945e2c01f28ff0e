// Input as a person gives it, through the XTest extension: the X server itself produces the key
// and button events (with its own auto-repeat for a held key), exactly as for a real keyboard.
#pragma once

#include <string>

#include "XClient.h"

class TXInput {
public:
    explicit TXInput(const TXClient& x);  // throws when the server has no XTest

    // Key names are X keysym names ("Up", "Tab", "KP_0", "7"); a chord joins them with "+",
    // with "ctrl", "shift" and "alt" for the left modifier keys ("ctrl+0", "shift+Tab").
    void Tap(const std::string& chord) const;
    void Press(const std::string& key) const;
    void Release(const std::string& key) const;
    // Each character as its own key ("123"), with Shift where the layout puts it on the shifted
    // level (a French layout's digits).
    void Type(const std::string& digits) const;

    // Screen coordinates; button 1 is the left button, 3 the right one.
    void MoveTo(int x, int y) const;
    void ButtonDown(int button) const;
    void ButtonUp(int button) const;
    void Click(int x, int y, int button = 1) const;
    void DoubleClick(int x, int y) const;

    // What `xset r rate <delayMs> <perSecond>` sets: the server's auto-repeat of held keys.
    void SetKeyboardRepeat(unsigned delayMs, unsigned perSecond) const;

private:
    void Key(const std::string& key, bool down) const;
    const TXClient& x_;
};
