/*
 * Treats the nested tab lists as one ring in which a window precedes its own children, and going
 * back is the exact reverse. NextInTabOrder steps once and gives null at either end;
 * FindNextControl then wraps round through FirstInTabOrder, and SelectNext focuses what it finds.
 */
#include "TabOrder.h"

#include "TWinControl.h"

void GetTabOrderList(const TWinControl& within, std::vector<TWinControl*>& list) {
    const TTabOrderList& tabs = within.TabList();
    for (TWinControl* c = tabs.First(); c; c = tabs.Next(c)) {
        list.push_back(c);
        GetTabOrderList(*c, list);
    }
}

TWinControl* FirstInTabOrder(const TWinControl& within, bool forward) {
    if (forward) return within.TabList().First();
    // The last window, and its last window, down to one with none.
    TWinControl* last = within.TabList().Last();
    while (last && !last->TabList().Empty()) last = last->TabList().Last();
    return last;
}

TWinControl* NextInTabOrder(const TWinControl& within, const TWinControl* current, bool forward) {
    if (forward) {
        if (!current->TabList().Empty()) return current->TabList().First();
        // With A holding A1 and A2, followed by B: A2 has no next sibling, so the climb reaches A
        // and gives B. Stopping at `within` keeps the step inside it.
        for (const TWinControl* w = current; w != &within && w->Parent(); w = w->Parent())
            if (TWinControl* next = w->Parent()->TabList().Next(w)) return next;
        return nullptr;
    }
    TWinControl* parent = current->Parent();
    if (!parent) return nullptr;
    TWinControl* previous = parent->TabList().Previous(current);
    // A parent comes just before its first child, but `within` is not part of its own order.
    if (!previous) return parent == &within ? nullptr : parent;
    while (!previous->TabList().Empty()) previous = previous->TabList().Last();
    return previous;
}

TWinControl* FindNextControl(const TWinControl& within, TWinControl* current, bool forward, bool checkTabStop) {
    TWinControl* first = FirstInTabOrder(within, forward);
    if (!first) return nullptr;
    const bool among = current && current != &within && current->LiesWithin(&within);
    const auto after = [&](const TWinControl* w) {
        TWinControl* next = NextInTabOrder(within, w, forward);
        return next ? next : first;
    };
    TWinControl* c = among ? after(current) : first;
    // Started inside, the round ends at `current`, which is never returned itself; otherwise it
    // ends on meeting `first` again.
    while (c != current) {
        if ((!checkTabStop || c->TabStop()) && c->CanFocus()) return c;
        c = after(c);
        if (!among && c == first) break;
    }
    return nullptr;
}

void SelectNext(const TWinControl& within, TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(within, current, forward, checkTabStop)) next->SetFocus();
}
