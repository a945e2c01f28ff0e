// The windowed children of a window in tab order. A window is placed at the end, taken out, moved
// to a position, found at its position and stepped from to the next or the previous one, each in
// O(log n) (stepping through all of them costs O(1) a step), so that a form of thousands of
// controls reads its tab orders and moves the focus with Tab as fast as one of a few. A balanced
// tree (a treap: a heap by random priorities, in list order) whose links live in the windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TWinControl;

class TTabOrderList {
public:
    // A window's place in the list of its parent; empty while it is in none.
    struct TLink {
        TWinControl* Window = nullptr;
        TLink* Left = nullptr;
        TLink* Right = nullptr;
        TLink* Up = nullptr;
        uint32_t Count = 0;  // windows in the subtree from here
        uint32_t Priority = 0;
    };

    TTabOrderList() = default;
    TTabOrderList(const TTabOrderList&) = delete;
    TTabOrderList& operator=(const TTabOrderList&) = delete;
    ~TTabOrderList() { Clear(); }

    size_t Size() const { return FTop ? FTop->Count : 0; }
    bool Empty() const { return FTop == nullptr; }

    void PushBack(TWinControl* window);
    // Nothing when the window is not in this list.
    void Remove(TWinControl* window);
    // Takes every window out.
    void Clear();
    bool Contains(const TWinControl* window) const;
    // The window's position; -1 when it is not in this list.
    std::ptrdiff_t IndexOf(const TWinControl* window) const;
    // Moves a window of the list to a position, the last one beyond the end.
    void MoveTo(TWinControl* window, size_t index);

    TWinControl* First() const;
    TWinControl* Last() const;
    // The window after (or before) one of the list; null past the end. A step costs O(1) on the
    // average over a walk through the list.
    TWinControl* Next(const TWinControl* window) const;
    TWinControl* Previous(const TWinControl* window) const;
    // The windows in order: a copy, for a walk that may change the list.
    std::vector<TWinControl*> Windows() const;

private:
    static TLink* Merge(TLink* a, TLink* b);
    // The first `count` links of a subtree, and the rest.
    static void Split(TLink* top, size_t count, TLink*& first, TLink*& rest);
    static size_t Position(const TLink* link);

    TLink* FTop = nullptr;
};
