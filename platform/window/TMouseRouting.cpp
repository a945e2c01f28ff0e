#include "TMouseRouting.h"

#include "Delivery.h"
#include "TWinControl.h"

namespace {

bool IsPress(uint32_t msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || IsDoubleClickMessage(msg);
}

bool IsRelease(uint32_t msg) { return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP; }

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

// The message at a window, in its client coordinates.
TMessage At(const TWinControl& window, const TMessage& m, TPoint p) {
    const TPoint o = window.ClientOrigin();
    TMessage local = m;
    local.LParam = PointToLParam(p.x - o.x, p.y - o.y);
    return local;
}

}  // namespace

TWinControl* TMouseRouting::WindowAt(int x, int y) const {
    TWinControl* window = &FTop;
    while (true) {
        const TPoint o = window->ClientOrigin();
        TWinControl* child = window->WindowAtPos(x - o.x, y - o.y);
        if (!child || child->IsNativeWindow()) return window;
        window = child;
    }
}

void TMouseRouting::CancelPress() {
    FPressWindow = nullptr;
    if (TWinControl* capture = GetCaptureWindow(); capture && capture->TopWindow() == &FTop)
        RunGuarded([capture] { capture->Perform(WM_CANCELMODE); });
}

TDelivery TMouseRouting::RouteMouse(TMessage& m) {
    // A press or a move with no other button held: a press held before has ended, and its
    // release went to another window (a modal box's, a popup's, a grab's elsewhere).
    if ((IsPress(m.Msg) || m.Msg == WM_MOUSEMOVE) && !(m.WParam & kButtons & ~ButtonOf(m.Msg))) CancelPress();
    const TPoint p = LParamToPoint(m.LParam);
    TWinControl* target = GetCaptureWindow();
    if (!target || target->TopWindow() != &FTop) target = FPressWindow ? FPressWindow : WindowAt(p.x, p.y);
    if (IsPress(m.Msg)) {
        if (!FPressWindow) FPressWindow = target;
        // A double click is one only where the click before it went.
        if (IsDoubleClickMessage(m.Msg) && target != FLastPressWindow) m.Msg = PressOfDoubleClick(m.Msg);
        FLastPressWindow = target;
    }
    if (IsRelease(m.Msg) && !(m.WParam & kButtons)) FPressWindow = nullptr;
    // A disabled window, or one inside a disabled window, takes no mouse input: as the system
    // passes over a disabled window when it picks the one under the pointer, the nearest enabled
    // window around it gets it.
    while (target && !target->EnabledInTree()) target = target->Parent();
    if (!target) return TDelivery::NotUsed;
    TMessage local = At(*target, m, p);
    target->WndProc(local);
    return TDelivery::Used;
}

TDelivery TMouseRouting::RouteWheel(TMessage& m) {
    const TPoint p = LParamToPoint(m.LParam);
    // An unused turn goes on to the windows beneath, and from the top level to the toolkit.
    for (TWinControl* w = WindowAt(p.x, p.y); w; w = w->Parent()) {
        if (!w->EnabledInTree()) continue;
        TMessage local = At(*w, m, p);
        local.Result = 0;
        const TLiveGuard life(w);
        w->WndProc(local);
        if (local.Result || !life.Alive()) return TDelivery::Used;
    }
    return TDelivery::NotUsed;
}

void TMouseRouting::Forget(const TWinControl& window) {
    if (FPressWindow && FPressWindow->LiesWithin(&window)) FPressWindow = nullptr;
    if (FLastPressWindow && FLastPressWindow->LiesWithin(&window)) FLastPressWindow = nullptr;
}
