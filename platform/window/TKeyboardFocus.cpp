// The keyboard focus among the windows of a top-level window, and the tab order.
#include <algorithm>

#include "Exceptions.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

namespace {

bool IsNative(const TWinControl* w) { return w->Peer() && w->Parent(); }

bool Inside(const TWinControl* w, const TWinControl* ancestor) {
    for (; w; w = w->Parent())
        if (w == ancestor) return true;
    return false;
}

}  // namespace

bool TWinControl::Focused() const {
    if (!FHandleAllocated) return false;
    if (IsNative(this)) return FPeer->HasFocus();
    const TWindowRoot* root = Root();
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
    return int16_t(Parent()->FTabList.IndexOf(this));
}

void TWinControl::SetTabOrder(int16_t order) {
    if (IsLoading()) FStreamTabOrder = order;
    if (!Parent()) return;
    // Out of range, or negative: the last place.
    TTabOrderList& list = Parent()->FTabList;
    list.MoveTo(this, order < 0 ? list.Size() : size_t(order));
}

void TWinControl::Loaded() {
    TControl::Loaded();
    ApplyStreamTabOrders();
}

// A stream may list controls in any order; placed from the lowest order up, each lands on the
// position it asked for.
void TWinControl::ApplyStreamTabOrders() {
    std::vector<TWinControl*> ordered;
    for (TWinControl* c = FTabList.First(); c; c = FTabList.Next(c))
        if (c->FStreamTabOrder >= 0) ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->FStreamTabOrder < b->FStreamTabOrder;
    });
    for (TWinControl* c : ordered) {
        c->SetTabOrder(c->FStreamTabOrder);
        c->FStreamTabOrder = -1;
    }
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c = FTabList.First(); c; c = FTabList.Next(c)) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FirstInTabOrder(bool forward) const {
    if (forward) return FTabList.First();
    // The last window, and its last window, down to one with none.
    TWinControl* last = FTabList.Last();
    while (last && !last->FTabList.Empty()) last = last->FTabList.Last();
    return last;
}

TWinControl* TWinControl::NextInTabOrder(const TWinControl* current, bool forward) const {
    if (forward) {
        if (!current->FTabList.Empty()) return current->FTabList.First();
        for (const TWinControl* w = current; w != this && w->Parent(); w = w->Parent())
            if (TWinControl* next = w->Parent()->FTabList.Next(w)) return next;
        return nullptr;
    }
    TWinControl* parent = current->Parent();
    if (!parent) return nullptr;
    TWinControl* previous = parent->FTabList.Previous(current);
    if (!previous) return parent == this ? nullptr : parent;
    while (!previous->FTabList.Empty()) previous = previous->FTabList.Last();
    return previous;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    // The windows after `current` in depth-first tab order, round to it again; all of them,
    // from the first (or the last), when it is not one of them. Each step costs O(log n) at
    // most, so that Tab costs no walk over every window.
    const TWinControl* first = FirstInTabOrder(forward);
    if (!first) return nullptr;
    const bool among = current && current != this && Inside(current, this);
    const auto after = [&](const TWinControl* w) {
        TWinControl* next = NextInTabOrder(w, forward);
        return next ? next : const_cast<TWinControl*>(first);
    };
    TWinControl* c = among ? after(current) : const_cast<TWinControl*>(first);
    while (c != current) {
        if ((!checkTabStop || c->TabStop()) && c->CanFocus()) return c;
        c = after(c);
        if (!among && c == first) break;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

void TWindowRoot::MoveFocus(TWinControl* old) {
    TWinControl* now = FFocus;
    if (old && old != now && old->HandleAllocated()) Deliver(old, TMessage{WM_KILLFOCUS, 0, 0, 0});
    // The window that now has the focus may have handed it on while the old one left.
    if (FFocus == now && now) Deliver(now, TMessage{WM_SETFOCUS, 0, 0, 0});
}

void TWindowRoot::Forget(const TWinControl* window) {
    if (Inside(FFocus, window) && window != &FTop) FFocus = &FTop;
    if (Inside(FPressWindow, window)) FPressWindow = nullptr;
    if (Inside(FLastPressWindow, window)) FLastPressWindow = nullptr;
}
