// The tab order of the windows inside a window: depth first, the children of each window in the
// order of its tab list (TTabOrderList). Tab and the arrow keys move the focus along it; each
// step costs O(log n) at most, so that Tab costs no walk over every window.
#pragma once

#include <vector>

class TWinControl;

// The windows inside `within`, in tab order.
void GetTabOrderList(const TWinControl& within, std::vector<TWinControl*>& list);
// The first (or last) window inside `within` in tab order; null when there is none.
TWinControl* FirstInTabOrder(const TWinControl& within, bool forward);
// The window inside `within` after (or before) `current`, one of them; null past the end.
TWinControl* NextInTabOrder(const TWinControl& within, const TWinControl* current, bool forward);
// The next window after `current` that can take the focus (and is a tab stop, if asked),
// round to it again; from the first (or the last) when `current` is not inside `within`.
TWinControl* FindNextControl(const TWinControl& within, TWinControl* current, bool forward, bool checkTabStop);
// Gives that window the focus.
void SelectNext(const TWinControl& within, TWinControl* current, bool forward, bool checkTabStop);
