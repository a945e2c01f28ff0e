/*
 * Does set arithmetic on a list of rectangles that must stay free of overlaps. Intersections keep
 * that property by themselves, Subtract cuts rectangles into separate pieces, and Unite relies on
 * Subtract to make room first. Empty results are dropped, so an empty list means an empty region.
 */
#include "Region.h"

#include <cstddef>

TRect TRegion::Bounds() const {
    TRect b;
    for (const TRect& r : rects_) b = UnionRect(b, r);
    return b;
}

bool TRegion::Contains(int x, int y) const {
    for (const TRect& r : rects_)
        if (r.Contains(x, y)) return true;
    return false;
}

void TRegion::Intersect(const TRect& clip) {
    // Compacts in place: kept never passes the rectangle being read, so nothing unread is
    // overwritten.
    std::size_t kept = 0;
    for (const TRect& r : rects_) {
        const TRect i = IntersectRect(r, clip);
        if (!i.IsEmpty()) rects_[kept++] = i;
    }
    rects_.resize(kept);
}

void TRegion::Intersect(const TRegion& other) {
    std::vector<TRect> result;
    for (const TRect& a : rects_)
        for (const TRect& b : other.rects_) {
            const TRect i = IntersectRect(a, b);
            if (!i.IsEmpty()) result.push_back(i);
        }
    rects_.swap(result);
}

void TRegion::Subtract(const TRect& hole) {
    if (hole.IsEmpty()) return;
    // Most holes miss the region altogether: no work, no allocation.
    bool hit = false;
    for (const TRect& r : rects_)
        if (!IntersectRect(r, hole).IsEmpty()) {
            hit = true;
            break;
        }
    if (!hit) return;
    std::vector<TRect> pieces;
    bool touched = false;
    for (const TRect& r : rects_) {
        const TRect i = IntersectRect(r, hole);
        if (i.IsEmpty()) {
            pieces.push_back(r);
            continue;
        }
        // For example, taking (3, 4, 6, 8) from (0, 0, 10, 10) leaves (0, 0, 10, 4) above, (0, 8,
        // 10, 10) below, and (0, 4, 3, 8) and (6, 4, 10, 8) beside it. The sides span just the
        // hole's height, so they do not overlap the bands.
        touched = true;
        // What is left of r around the hole: a band above, a band below, and the two sides.
        if (r.top < i.top) pieces.push_back(Rect(r.left, r.top, r.right, i.top));
        if (i.bottom < r.bottom) pieces.push_back(Rect(r.left, i.bottom, r.right, r.bottom));
        if (r.left < i.left) pieces.push_back(Rect(r.left, i.top, i.left, i.bottom));
        if (i.right < r.right) pieces.push_back(Rect(i.right, i.top, r.right, i.bottom));
    }
    if (touched) rects_.swap(pieces);
}

void TRegion::Unite(const TRect& r) {
    if (r.IsEmpty()) return;
    Subtract(r);
    rects_.push_back(r);
}

void TRegion::Offset(int dx, int dy) {
    for (TRect& r : rects_) r = Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}
