// A region: a set of pixels kept as rectangles that do not overlap. Window clipping is one: a
// window's area, less the windows above it and, for its own drawing, less its windowed children.
#pragma once

#include <algorithm>
#include <vector>

#include "Types.h"

class TRectIndex;

class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& r) {
        if (!r.IsEmpty()) FRects.push_back(r);
    }
    // Rectangles known not to overlap (a toolkit's region, or pieces cut from one), as they are.
    static TRegion OfDisjoint(std::vector<TRect> rects);

    bool Empty() const { return FRects.empty(); }
    const std::vector<TRect>& Rects() const { return FRects; }
    TRect Bounds() const;
    bool Contains(int x, int y) const;

    void Intersect(const TRect& r);
    void Intersect(const TRegion& other);
    // The same with a region of many rectangles, each of these meeting only those of it nearby.
    void Intersect(const TRectIndex& other);
    void Subtract(const TRect& r);
    // Many holes at once, in one sweep down the region: as cheap for a thousand as for a few.
    void Subtract(const std::vector<TRect>& holes);
    void Unite(const TRect& r);
    void Offset(int dx, int dy);

private:
    std::vector<TRect> FRects;
};

// Rectangles sorted by their tops, so that those that meet a rectangle are found without a look
// at every one: an exposure of many rectangles, what a session may draw, a clip with many holes.
// They may overlap; those of a region do not.
class TRectIndex {
public:
    TRectIndex() = default;
    explicit TRectIndex(std::vector<TRect> rects);

    bool Empty() const { return FRects.empty(); }
    const std::vector<TRect>& Rects() const { return FRects; }
    const TRect& Bounds() const { return FBounds; }

    // Calls f with each rectangle that meets r.
    template <class F>
    void ForEachMeeting(const TRect& r, F&& f) const {
        if (r.IsEmpty() || r.left >= FBounds.right || FBounds.left >= r.right || r.top >= FBounds.bottom ||
            FBounds.top >= r.bottom)
            return;
        // One that reaches down into r starts less than the tallest height above r's top.
        auto it = std::lower_bound(FRects.begin(), FRects.end(), r.top - FTallest + 1,
                                   [](const TRect& a, int top) { return a.top < top; });
        for (; it != FRects.end() && it->top < r.bottom; ++it)
            if (it->bottom > r.top && it->left < r.right && r.left < it->right) f(*it);
    }
    bool Meets(const TRect& r) const;
    // The bounds of what of the rectangles lies inside r.
    TRect BoundsWithin(const TRect& r) const;

private:
    std::vector<TRect> FRects;
    int FTallest = 0;
    TRect FBounds;
};
