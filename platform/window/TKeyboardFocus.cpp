#include "TKeyboardFocus.h"

#include "Accessibility.h"
#include "Backend.h"
#include "Delivery.h"
#include "FirstException.h"
#include "TWinControl.h"

namespace {

// A handler takes a key by setting its code to 0; a window also uses the keys it asks for with
// its dialog code (arrows, Tab, all keys), whatever it does with them, and every printable
// character it is typed. The others go back to the toolkit, which passes them on (a hosting
// window to the widgets around it).
bool KeyUsed(const TMessage& m, intptr_t dialogCode) {
    if (m.WParam == 0) return true;
    if (m.Msg == WM_CHAR) return uint8_t(m.WParam) >= 32;
    if (!IsKeyDownMessage(m.Msg)) return false;
    const uint16_t key = uint16_t(m.WParam);
    const bool arrow = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    return (dialogCode & DLGC_WANTALLKEYS) || (arrow && (dialogCode & DLGC_WANTARROWS)) ||
           (key == VK_TAB && (dialogCode & DLGC_WANTTAB));
}

}  // namespace

TKeyboardFocus::TKeyboardFocus(TWinControl& top, ITopLevelPeer& peer) : FTop(top), FPeer(peer), FWindow(&top) {}

ITopLevelPolicy& TKeyboardFocus::Policy() const { return FTop.TopLevelPolicy(); }

TWinControl& TKeyboardFocus::KeyWindow() const {
    return FWindow && !FWindow->IsNativeWindow() && FWindow->HandleAllocated() ? *FWindow : FTop;
}

void TKeyboardFocus::Choose(TWinControl* window) { FWindow = window ? window : &FTop; }

void TKeyboardFocus::Give(TWinControl& window) {
    TWinControl* old = FWindow;
    FWindow = &window;
    if (!FPeer.HasFocus()) {
        // The toolkit's focus-in reaches the window named.
        FPeer.SetFocus();
        return;
    }
    if (old == &window) return;
    const std::weak_ptr<const bool> life = FLife;
    if (old && old->HandleAllocated()) Send(*old, WM_KILLFOCUS);
    // The window that now has the focus may have handed it on while the old one left.
    if (!life.expired() && FWindow == &window) Send(window, WM_SETFOCUS);
}

void TKeyboardFocus::Arrived(TWinControl& window) {
    FWindow = &window;
    window.NotifyAccessible(TAccessibleChange::Focus);
    if (&window == &FTop || &window == FEntered) return;
    TWinControl* old = FEntered;
    // While the old control exits no control is the entered one: an exit handler that moves the
    // focus on enters its own choice, and the control passed by is neither entered nor exited.
    FEntered = nullptr;
    // The window focus has moved already: an exit that raises must not leave the new control
    // focused but never entered.
    const std::weak_ptr<const bool> life = FLife;
    TFirstException failure;
    if (old) failure.Run([old] { old->Perform(CM_EXIT); });
    if (!life.expired() && !FEntered && FWindow == &window) {
        FEntered = &window;
        failure.Run([&window] { window.Perform(CM_ENTER); });
    }
    failure.RaiseKept();
}

void TKeyboardFocus::ToolkitFocusChanged(bool gained, TFocusReason reason) {
    TWinControl* entered = FEntered;
    const TLiveGuard enteredLife(entered);
    const std::weak_ptr<const bool> life = FLife;
    if (gained) {
        TWinControl* target = Policy().FirstControl(reason, FWindow);
        if (!target || !target->HandleAllocated() || !target->CanFocus()) target = &FTop;
        FWindow = target;
        Send(*target, WM_SETFOCUS);
    } else {
        if (FWindow && !FWindow->IsNativeWindow()) Send(*FWindow, WM_KILLFOCUS);
        // Another widget of the program took the focus: where the policy says so, the entered
        // control exits, as it would for another control of a form.
        if (!life.expired() && FEntered && Policy().ExitsWhenFocusLeaves(reason)) {
            TWinControl* old = FEntered;
            FEntered = nullptr;
            old->Perform(CM_EXIT);
        }
    }
    // Neither exited nor entered, the control still shows the focus it had.
    if (entered && enteredLife.Alive() && !life.expired() && FEntered == entered) Send(*entered, CM_FOCUSSTATECHANGED);
}

void TKeyboardFocus::CannotFocus(TWinControl& window) {
    TWinControl* exiting = FEntered && FEntered->LiesWithin(&window) ? FEntered : nullptr;
    ForgetEntered(window);
    Forget(window);
    // The exit comes as a focus change's does, a delivery of its own, so a handler that raises is
    // reported and the hiding or disabling goes on.
    if (exiting) RunGuarded([exiting] { exiting->Perform(CM_EXIT); });
}

void TKeyboardFocus::Forget(const TWinControl& window) {
    if (&window != &FTop && FWindow && FWindow->LiesWithin(&window)) FWindow = &FTop;
}

void TKeyboardFocus::ForgetEntered(const TWinControl& window) {
    if (FEntered && FEntered->LiesWithin(&window)) FEntered = nullptr;
}

TDelivery TKeyboardFocus::RouteKey(TWinControl& target, TMessage& m) {
    const bool down = IsKeyDownMessage(m.Msg);
    const intptr_t dialogCode = down ? target.Perform(WM_GETDLGCODE) : 0;
    if (down && Policy().TakeDialogKey(target, uint16_t(m.WParam), KeyDataToShiftState(m.LParam), dialogCode)) {
        m.WParam = 0;
        return TDelivery::DialogKey;
    }
    const TLiveGuard life(&target);
    target.WndProc(m);
    // A window that went with the key used it.
    return !life.Alive() || KeyUsed(m, dialogCode) ? TDelivery::Used : TDelivery::NotUsed;
}

void TKeyboardFocus::Send(TWinControl& window, uint32_t msg) {
    RunGuarded([&window, msg] { window.Perform(msg); });
}
