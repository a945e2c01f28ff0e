// Where input goes: the toolkit hands a top-level window its mouse input in client coordinates
// and its keys; the mouse goes to the window under the pointer (or to the one that holds the
// capture, or the one a held button was pressed on), keys to the window with the focus. Inside a
// window, the mouse goes on to the graphic child under the pointer.
#include "Dispatch.h"
#include "TApplication.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

namespace {

bool IsDoubleClick(uint32_t msg) {
    return msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsPress(uint32_t msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || IsDoubleClick(msg);
}

bool IsRelease(uint32_t msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

// The press of the same button: each button's double click comes two codes after its press.
uint32_t PressOf(uint32_t doubleClick) { return doubleClick - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN); }

constexpr uintptr_t kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The button a press or release is about; none for a move.
uintptr_t ButtonOf(uint32_t msg) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK: return MK_LBUTTON;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: return MK_RBUTTON;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK: return MK_MBUTTON;
        default: return 0;
    }
}

bool IsNative(const TWinControl* w) { return w->Peer() && w->Parent(); }

}  // namespace

void TWinControl::RouteMouse(TMessage& m, bool& handled) {
    TControl* capture = GetCaptureControl();
    const TPoint p = LParamToPoint(m.LParam);
    TControl* target = nullptr;
    // While the window itself holds the capture, its messages stay with it rather than going to
    // the graphic child under the pointer: else its release would miss it, and the capture
    // would outlive the press.
    if (capture && capture != this && capture->Parent() == this && !capture->AsWindow())
        target = capture;
    else if (!capture)
        target = ControlAtPos(p.x, p.y);
    if (target) {
        TMessage child = m;
        child.LParam = PointToLParam(p.x - target->Left(), p.y - target->Top());
        if (IsDoubleClick(child.Msg) && !(target->ControlStyle() & csDoubleClicks)) child.Msg = PressOf(child.Msg);
        target->WndProc(child);
        m.Result = child.Result;
        handled = true;
        return;
    }
    // Without the double-clicks style, the second press of a double click is a plain press.
    if (IsDoubleClick(m.Msg) && !(ControlStyle() & csDoubleClicks)) m.Msg = PressOf(m.Msg);
}

TWinControl* TWindowRoot::WindowAt(int x, int y) const {
    TWinControl* window = &FTop;
    while (true) {
        const TPoint o = window->ClientOrigin();
        TWinControl* child = window->WindowAtPos(x - o.x, y - o.y);
        if (!child || IsNative(child)) return window;
        window = child;
    }
}

TDelivery TWindowRoot::Deliver(TWinControl* window, TMessage m) { return DeliverMessage(window, m); }

TDelivery TWindowRoot::RouteInput(TMessage& m) {
    switch (m.Msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK: return RouteMouse(m);
        case WM_MOUSEWHEEL: return RouteWheel(m);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR: return RouteKey(m);
        case WM_CANCELMODE: CancelPress(); return TDelivery::Used;
        case CM_TOPLEVELFOCUS: {
            TWinControl* entered = FTop.EnteredControl();
            const TLiveGuard life(entered);
            if (m.WParam) {
                TWinControl* target = FTop.FocusTarget(TFocusReason(m.LParam));
                FFocus = target;
                Deliver(target, TMessage{WM_SETFOCUS, 0, 0, 0});
            } else {
                if (FFocus && !IsNative(FFocus)) Deliver(FFocus, TMessage{WM_KILLFOCUS, 0, 0, 0});
                FTop.ToolkitFocusLost(TFocusReason(m.LParam));
            }
            // Neither exited nor entered, the control still shows the focus it had.
            if (entered && life.Alive() && FTop.EnteredControl() == entered)
                Deliver(entered, TMessage{CM_FOCUSSTATECHANGED, 0, 0, 0});
            return TDelivery::Used;
        }
        default: return Deliver(&FTop, m);
    }
}

void TWindowRoot::CancelPress() {
    FPressWindow = nullptr;
    if (TWinControl* capture = GetCaptureWindow(); capture && capture->TopWindow() == &FTop)
        Deliver(capture, TMessage{WM_CANCELMODE, 0, 0, 0});
}

TDelivery TWindowRoot::RouteMouse(TMessage& m) {
    // A press or a move with no other button held: a press held before has ended, and its
    // release went to another window (a modal box's, a popup's, a grab's elsewhere).
    if ((IsPress(m.Msg) || m.Msg == WM_MOUSEMOVE) && !(m.WParam & kButtons & ~ButtonOf(m.Msg))) CancelPress();
    const TPoint p = LParamToPoint(m.LParam);
    TWinControl* target = GetCaptureWindow();
    if (!target || target->TopWindow() != &FTop) target = FPressWindow ? FPressWindow : WindowAt(p.x, p.y);
    if (IsPress(m.Msg)) {
        if (!FPressWindow) FPressWindow = target;
        // A double click is one only where the click before it went.
        if (IsDoubleClick(m.Msg) && target != FLastPressWindow) m.Msg = PressOf(m.Msg);
        FLastPressWindow = target;
    }
    if (IsRelease(m.Msg) && !(m.WParam & kButtons)) FPressWindow = nullptr;
    // A disabled window, or one inside a disabled window, takes no mouse input: as the system
    // passes over a disabled window when it picks the one under the pointer, the nearest enabled
    // window around it gets it.
    while (target && !target->EnabledInTree()) target = target->Parent();
    if (!target) return TDelivery::NotUsed;
    const TPoint o = target->ClientOrigin();
    TMessage local = m;
    local.LParam = PointToLParam(p.x - o.x, p.y - o.y);
    Deliver(target, local);
    return TDelivery::Used;
}

TDelivery TWindowRoot::RouteWheel(TMessage& m) {
    const TPoint p = LParamToPoint(m.LParam);
    // An unused turn goes on to the windows beneath, and from the top level to the toolkit.
    for (TWinControl* w = WindowAt(p.x, p.y); w; w = w->Parent()) {
        if (!w->EnabledInTree()) continue;
        const TPoint o = w->ClientOrigin();
        TMessage local = m;
        local.LParam = PointToLParam(p.x - o.x, p.y - o.y);
        local.Result = 0;
        DeliverMessage(w, local);
        if (local.Result) return TDelivery::Used;
    }
    return TDelivery::NotUsed;
}

TDelivery TWindowRoot::RouteKey(TMessage& m) {
    TWinControl* target = FFocus;
    if (!target || IsNative(target) || !target->HandleAllocated()) target = &FTop;
    return DeliverMessage(target, m);
}
