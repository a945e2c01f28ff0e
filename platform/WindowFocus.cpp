// The keyboard focus among the windows of a top-level window, and the tab order.
#include <algorithm>

#include "Exceptions.h"
#include "TWinControl.h"
#include "WindowRoot.h"

namespace {

// A window without a parent never counts as native, even with a peer: its focus, like that of its
// peerless children, goes through TWindowRoot.
bool IsNative(const TWinControl* w) { return w->Peer() && w->Parent(); }

}  // namespace

bool TWinControl::Focused() const {
    if (!FHandleAllocated) return false;
    if (IsNative(this)) return FPeer->HasFocus();
    const TWindowRoot* root = Root();
    // Focus() may name this window while the top level itself is inactive, so the toolkit's focus
    // is asked for as well.
    return root && root->Focus() == this && root->Peer().HasFocus();
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    TopWindow()->FocusControl(this);
}

void TWinControl::FocusControl(TWinControl* control) { control->FocusWindow(); }

void TWinControl::FocusWindow() {
    HandleNeeded();
    if (IsNative(this)) {
        FPeer->SetFocus();  // the toolkit tells both windows
        return;
    }
    TWindowRoot* root = Root();
    if (!root) return;
    // Read before SetFocus overwrites it, because MoveFocus needs the window that loses the focus.
    TWinControl* old = root->Focus();
    root->SetFocus(this);
    if (!root->Peer().HasFocus()) {
        // The toolkit's focus-in reaches the window that Focus() names.
        root->Peer().SetFocus();
        return;
    }
    if (old != this) root->MoveFocus(old);
}

TWinControl* TWinControl::FocusTarget(TFocusReason) {
    const TWindowRoot* root = Root();
    TWinControl* focus = root ? root->Focus() : nullptr;
    return focus && focus->FHandleAllocated && focus->CanFocus() ? focus : this;
}

bool TWinControl::HandleDialogKey(TWinControl*, uint16_t, TShiftState) { return false; }

int16_t TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int16_t(it - list.begin());
}

// A negative order, or one past the end, puts the window last. With siblings A, B, C, order 5 for
// A finds B, C after the erase, is cut to 2 and gives B, C, A. While loading, the order is also
// kept for ApplyStreamTabOrders.
void TWinControl::SetTabOrder(int16_t order) {
    if (IsLoading()) FStreamTabOrder = order;
    if (!Parent()) return;
    auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    const size_t at = order < 0 ? list.size() : std::min(size_t(order), list.size());
    list.insert(list.begin() + std::ptrdiff_t(at), this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    ApplyStreamTabOrders();
}

// A stream may list controls in any order; placed from the lowest order up, each lands on the
// position it asked for.
void TWinControl::ApplyStreamTabOrders() {
    // Collected in a separate list, since SetTabOrder rearranges FTabList while the second loop
    // runs.
    std::vector<TWinControl*> ordered;
    for (TWinControl* c : FTabList)
        if (c->FStreamTabOrder >= 0) ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->FStreamTabOrder < b->FStreamTabOrder;
    });
    for (TWinControl* c : ordered) {
        c->SetTabOrder(c->FStreamTabOrder);
        // Cleared after the call, as SetTabOrder writes the field again while the control is
        // loading.
        c->FStreamTabOrder = -1;
    }
}

// Depth first: each window comes before its own children. Hidden and disabled ones are listed too,
// so FindNextControl has to filter.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : FTabList) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int n = int(list.size());
    if (n == 0) return nullptr;
    int start = int(std::find(list.begin(), list.end(), current) - list.begin());
    // A current that is not in the list starts just outside the chosen end: with four windows,
    // forward begins at 3 and first looks at 0, backward begins at 0 and first looks at 3.
    if (start == n) start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        TWinControl* c = list[((forward ? start + step : start - step) % n + n) % n];
        // Back at the start: current is never its own successor, so the result is null when
        // nothing else qualifies.
        if (c == current) break;
        if ((!checkTabStop || c->TabStop()) && c->CanFocus()) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

static bool Inside(const TWinControl* w, const TWinControl* ancestor) {
    for (; w; w = w->Parent())
        if (w == ancestor) return true;
    return false;
}

// SetFocus must have stored the new window first, since the receiver of WM_SETFOCUS is read from
// FFocus.
void TWindowRoot::MoveFocus(TWinControl* old) {
    TWinControl* now = FFocus;
    if (old && old != now && old->HandleAllocated()) Deliver(old, TMessage{WM_KILLFOCUS, 0, 0, 0});
    // The window that now has the focus may have handed it on while the old one left.
    if (FFocus == now && now) Deliver(now, TMessage{WM_SETFOCUS, 0, 0, 0});
}

void TWindowRoot::Forget(const TWinControl* window) {
    // Inside also matches descendants, so taking out a panel moves the focus from a window within
    // it to the top-level window. No focus messages are sent here.
    if (Inside(FFocus, window) && window != &FTop) FFocus = &FTop;
    if (Inside(FPressWindow, window)) FPressWindow = nullptr;
    if (Inside(FLastPressWindow, window)) FLastPressWindow = nullptr;
}
