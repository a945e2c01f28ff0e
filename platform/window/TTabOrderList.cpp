/*
 * Keeps windows in order in a balanced tree whose links are stored in the windows themselves, as
 * FTabLink. No link stores its index: it follows from the subtree counts, so inserting or moving a
 * window renumbers nothing. Changes of order go through Split and Merge, while the Up pointers let
 * a window find its index and neighbours without a search. A Count of 0 marks a link that is in no
 * list.
 */
#include "TTabOrderList.h"

#include <algorithm>

#include "TWinControl.h"

namespace {

using TLink = TTabOrderList::TLink;

size_t CountOf(const TLink* link) { return link ? link->Count : 0; }

// Needed after every change of children. It sets the children's Up but not the link's own, so
// whoever makes a link the top must clear that.
void Recount(TLink* link) {
    link->Count = uint32_t(1 + CountOf(link->Left) + CountOf(link->Right));
    if (link->Left) link->Left->Up = link;
    if (link->Right) link->Right->Up = link;
}

// Random, but the same in every run: a run that failed runs again alike.
uint32_t NextPriority() {
    static uint64_t state = 0x9E3779B97F4A7C15u;
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Keeps the upper 31 bits, as the low bits of such a generator repeat after short periods.
    return uint32_t(state >> 33);
}

TLink* Leftmost(TLink* link) {
    while (link && link->Left) link = link->Left;
    return link;
}

TLink* Rightmost(TLink* link) {
    while (link && link->Right) link = link->Right;
    return link;
}

TWinControl* WindowOf(const TLink* link) { return link ? link->Window : nullptr; }

}  // namespace

// All of a comes before all of b. The higher priority stays on top, which keeps the expected depth
// logarithmic whatever the order of insertion.
TLink* TTabOrderList::Merge(TLink* a, TLink* b) {
    if (!a) return b;
    if (!b) return a;
    if (a->Priority > b->Priority) {
        a->Right = Merge(a->Right, b);
        Recount(a);
        return a;
    }
    b->Left = Merge(a, b->Left);
    Recount(b);
    return b;
}

// Puts the first count links in first and the others in rest. With 2 links on the left and a count
// of 3, the top belongs to first, and 3 - 2 - 1 = 0 more are taken from its right.
void TTabOrderList::Split(TLink* top, size_t count, TLink*& first, TLink*& rest) {
    if (!top) {
        first = rest = nullptr;
        return;
    }
    if (CountOf(top->Left) >= count) {
        Split(top->Left, count, first, top->Left);
        Recount(top);
        rest = top;
    } else {
        Split(top->Right, count - CountOf(top->Left) - 1, top->Right, rest);
        Recount(top);
        first = top;
    }
    if (first) first->Up = nullptr;
    if (rest) rest->Up = nullptr;
}

// Counts what lies before the link while climbing. A right child with 2 links on its left, under a
// top with 3 on its left, is at 2 + 3 + 1 = 6.
size_t TTabOrderList::Position(const TLink* link) {
    size_t at = CountOf(link->Left);
    for (const TLink* x = link; x->Up; x = x->Up)
        if (x == x->Up->Right) at += CountOf(x->Up->Left) + 1;
    return at;
}

void TTabOrderList::PushBack(TWinControl* window) {
    TLink& link = window->FTabLink;
    // Already linked, in this list or another: the call changes nothing.
    if (link.Count) return;
    link = TLink{window, nullptr, nullptr, nullptr, 1, NextPriority()};
    FTop = Merge(FTop, &link);
    FTop->Up = nullptr;
}

bool TTabOrderList::Contains(const TWinControl* window) const {
    const TLink* link = &window->FTabLink;
    if (!link->Count) return false;
    while (link->Up) link = link->Up;
    // A window linked into another list ends at that list's top.
    return link == FTop;
}

std::ptrdiff_t TTabOrderList::IndexOf(const TWinControl* window) const {
    return Contains(window) ? std::ptrdiff_t(Position(&window->FTabLink)) : -1;
}

void TTabOrderList::Remove(TWinControl* window) {
    if (!Contains(window)) return;
    TLink* before = nullptr;
    TLink* from = nullptr;
    TLink* it = nullptr;
    TLink* after = nullptr;
    Split(FTop, Position(&window->FTabLink), before, from);
    Split(from, 1, it, after);
    FTop = Merge(before, after);
    if (FTop) FTop->Up = nullptr;
    // Back to a Count of 0, without which PushBack would refuse the window.
    window->FTabLink = TLink{};
}

void TTabOrderList::MoveTo(TWinControl* window, size_t index) {
    if (!Contains(window)) return;
    // Saved first because Remove wipes the link.
    const uint32_t priority = window->FTabLink.Priority;
    Remove(window);
    TLink& link = window->FTabLink;
    link = TLink{window, nullptr, nullptr, nullptr, 1, priority};
    TLink* before = nullptr;
    TLink* after = nullptr;
    // The index applies to the list without the window: in A B C D, moving A to 2 gives B C A D.
    // Too large an index means the end.
    Split(FTop, std::min(index, Size()), before, after);
    FTop = Merge(Merge(before, &link), after);
    FTop->Up = nullptr;
}

void TTabOrderList::Clear() {
    // Every link let go, so that no window points into a list that is gone.
    std::vector<TLink*> stack;
    if (FTop) stack.push_back(FTop);
    while (!stack.empty()) {
        TLink* link = stack.back();
        stack.pop_back();
        if (link->Left) stack.push_back(link->Left);
        if (link->Right) stack.push_back(link->Right);
        *link = TLink{};
    }
    FTop = nullptr;
}

TWinControl* TTabOrderList::First() const { return WindowOf(Leftmost(FTop)); }

TWinControl* TTabOrderList::Last() const { return WindowOf(Rightmost(FTop)); }

// The successor is the leftmost link on the right or, failing that, the first ancestor reached
// from its left side. From the last window the climb passes the top and gives null.
TWinControl* TTabOrderList::Next(const TWinControl* window) const {
    if (!window->FTabLink.Count) return nullptr;
    const TLink* link = &window->FTabLink;
    if (link->Right) return WindowOf(Leftmost(link->Right));
    while (link->Up && link == link->Up->Right) link = link->Up;
    return WindowOf(link->Up);
}

TWinControl* TTabOrderList::Previous(const TWinControl* window) const {
    if (!window->FTabLink.Count) return nullptr;
    const TLink* link = &window->FTabLink;
    if (link->Left) return WindowOf(Rightmost(link->Left));
    while (link->Up && link == link->Up->Left) link = link->Up;
    return WindowOf(link->Up);
}

std::vector<TWinControl*> TTabOrderList::Windows() const {
    std::vector<TWinControl*> windows;
    windows.reserve(Size());
    // One step may climb far, but the whole walk crosses each tree edge at most twice.
    for (TWinControl* w = First(); w; w = Next(w)) windows.push_back(w);
    return windows;
}
