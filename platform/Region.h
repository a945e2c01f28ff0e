// A region: a set of pixels kept as rectangles that do not overlap. Window clipping is one: a
// window's area, less the windows above it and, for its own drawing, less its windowed children.
#pragma once

#include <vector>

#include "Types.h"

class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& r) {
        if (!r.IsEmpty()) FRects.push_back(r);
    }

    bool Empty() const { return FRects.empty(); }
    const std::vector<TRect>& Rects() const { return FRects; }
    TRect Bounds() const;
    bool Contains(int x, int y) const;

    void Intersect(const TRect& r);
    void Intersect(const TRegion& other);
    void Subtract(const TRect& r);
    // Many holes at once, in one sweep down the region: as cheap for a thousand as for a few.
    void Subtract(const std::vector<TRect>& holes);
    void Unite(const TRect& r);
    void Offset(int dx, int dy);

private:
    std::vector<TRect> FRects;
};
