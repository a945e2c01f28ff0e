// What a top-level window decides for itself about its input and focus; its window root
// (TKeyboardFocus, TMouseRouting) does all the rest. A form and a host give their own policy;
// any other top-level window takes the plain one.
#pragma once

#include <cstdint>

#include "Types.h"

class TWinControl;

// Why the toolkit gave a top-level window the focus, or took it away.
enum class TFocusReason : uint8_t { Other, Tab, Backtab, Deactivated };

class ITopLevelPolicy {
public:
    virtual ~ITopLevelPolicy() = default;

    // The window that gets the focus when the toolkit gives it to the top level for `reason`;
    // `last` had it (or was to have it) before. Null, or one that cannot take the focus: the
    // top-level window itself.
    virtual TWinControl* FirstControl(TFocusReason reason, TWinControl* last) = 0;
    // A key down on its way to `target`, whose dialog code (WM_GETDLGCODE) is `dialogCode`: true
    // when the top level took it (it moved the focus, or closed itself) and the target gets
    // nothing. A key not taken that the target does not use either goes back to the toolkit.
    virtual bool TakeDialogKey(TWinControl& target, uint16_t key, TShiftState shift, intptr_t dialogCode) = 0;
    // Whether the entered control exits when the toolkit takes the focus away for `reason` (to
    // another widget of the program, say), or stays entered (a window merely deactivated).
    virtual bool ExitsWhenFocusLeaves(TFocusReason reason) const = 0;
    // A control asks for the focus while the top level has no window yet: true when the top
    // level keeps it for then (a form focuses it once shown); else the window is made now.
    virtual bool KeepsEarlyFocus(TWinControl& control) = 0;
    // A window of the top level moved, appeared or went.
    virtual void LayoutChanged() {}
};

// The policy of a top-level window that is neither a form nor a host: the window focused last
// gets the focus back, no key is a dialog key, the entered control stays entered.
ITopLevelPolicy& PlainTopLevelPolicy();
