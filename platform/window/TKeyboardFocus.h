// The keyboard focus of one top-level window, and where its keys go: which of its windows has
// the focus (or will have it once the top level has the toolkit's), which control entered last
// and has not exited, the exit and entry as the focus moves, and the dialog keys. The one owner
// of these; the top level gives only its policy (TopLevelPolicy.h). Part of its window root.
#pragma once

#include <memory>

#include "Messages.h"
#include "TopLevelPolicy.h"

class ITopLevelPeer;
class TWinControl;

class TKeyboardFocus {
public:
    TKeyboardFocus(TWinControl& top, ITopLevelPeer& peer);

    // The window that has the focus, or will have it once the top level has the toolkit's; the
    // top-level window itself when none of its windows has.
    TWinControl* Window() const { return FWindow; }
    // Where the keys the toolkit gives the top level go: the focused window, unless that is a
    // native one (the toolkit gives it its keys itself) or has no window.
    TWinControl& KeyWindow() const;
    // The control that entered last and has not exited.
    TWinControl* Entered() const { return FEntered; }

    // Names the window to have the focus once the top level has the toolkit's; no message now.
    void Choose(TWinControl* window);
    // Gives a window the focus now, as the toolkit would: the window that had it gets
    // WM_KILLFOCUS, this one WM_SETFOCUS. Without the toolkit's focus, the top level asks for it.
    void Give(TWinControl& window);
    // WM_SETFOCUS reached a window: the entered control exits and this one enters, once, each in
    // turn even when the other's handler raises.
    void Arrived(TWinControl& window);
    // The toolkit gave the top level the focus, or took it away (CM_TOPLEVELFOCUS).
    void ToolkitFocusChanged(bool gained, TFocusReason reason);
    // A window was hidden or disabled: the focus leaves it, and the entered control, when it lies
    // inside, exits. The exit is a delivery of its own: the hiding goes on when it raises.
    void CannotFocus(TWinControl& window);
    // A window's handle goes: the focus leaves it and the windows inside it.
    void Forget(const TWinControl& window);
    // A window leaves the top level: nor is it, or a window inside it, the entered control.
    void ForgetEntered(const TWinControl& window);

    // A key for `target`: a key down may be taken as a dialog key first (the target's dialog code
    // is asked once, for both), then the target's window procedure has it. Used when the target
    // took it (a handler zeroed it), asked for it with its dialog code (arrows, Tab, all keys),
    // was typed a printable character, or went with it.
    TDelivery RouteKey(TWinControl& target, TMessage& message);

private:
    // Asked anew each time: while the top level is destroyed, its own policy has gone already.
    ITopLevelPolicy& Policy() const;
    // A focus message, as a delivery of its own.
    void Send(TWinControl& window, uint32_t msg);

    TWinControl& FTop;
    ITopLevelPeer& FPeer;
    TWinControl* FWindow;
    TWinControl* FEntered = nullptr;
    // Handlers run inside: they may destroy the top level's window, and this with it.
    std::shared_ptr<const bool> FLife = std::make_shared<const bool>(true);
};
