// A region: a set of pixels kept as rectangles that do not overlap. Window clipping is one: a
// window's area, less the windows above it and, for its own drawing, less its windowed children.
#pragma once

#include <algorithm>
#include <cstdint>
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

// Rectangles filed by the bands of rows they reach, so that those that meet a rectangle are found
// without a look at every one: an exposure of many rectangles, what a session may draw, a clip
// with many holes. They may overlap; those of a region do not.
class TRectIndex {
public:
    TRectIndex() = default;
    explicit TRectIndex(std::vector<TRect> rects);

    bool Empty() const { return FRects.empty(); }
    const std::vector<TRect>& Rects() const { return FRects; }
    const TRect& Bounds() const { return FBounds; }

    // Calls f with each rectangle that meets r, once.
    template <class F>
    void ForEachMeeting(const TRect& r, F&& f) const {
        Visit(r, [&](const TRect& m) {
            f(m);
            return true;
        });
    }
    bool Meets(const TRect& r) const {
        bool met = false;
        Visit(r, [&](const TRect&) { return !(met = true); });
        return met;
    }
    // The bounds of what of the rectangles lies inside r.
    TRect BoundsWithin(const TRect& r) const;

private:
    static constexpr int kBandHeight = 32;
    static constexpr size_t kFiledFrom = 8;  // rectangles; fewer are not filed
    int BandOf(int y) const { return (y - FBounds.top) / kBandHeight; }

    // Calls f with each rectangle that meets r while f returns true.
    template <class F>
    void Visit(const TRect& r, F&& f) const {
        if (r.IsEmpty() || r.left >= FBounds.right || FBounds.left >= r.right || r.top >= FBounds.bottom ||
            FBounds.top >= r.bottom)
            return;
        const auto meets = [&r](const TRect& m) {
            return m.bottom > r.top && m.top < r.bottom && m.left < r.right && r.left < m.right;
        };
        if (FBandStarts.empty()) {  // a few, looked at one by one
            for (const TRect& m : FRects)
                if (meets(m) && !f(m)) return;
            return;
        }
        const int first = BandOf(std::max(r.top, FBounds.top));
        const int last = BandOf(std::min(r.bottom, FBounds.bottom) - 1);
        for (int band = first; band <= last; ++band)
            for (uint32_t k = FBandStarts[size_t(band)]; k < FBandStarts[size_t(band) + 1]; ++k) {
                const TRect& m = FRects[FFiled[k]];
                // Met in the first band that both reach: once however many it spans.
                if (std::max(BandOf(std::max(m.top, FBounds.top)), first) != band) continue;
                if (meets(m) && !f(m)) return;
            }
    }

    std::vector<TRect> FRects;
    TRect FBounds;
    std::vector<uint32_t> FBandStarts;  // where each band's rectangles begin in FFiled
    std::vector<uint32_t> FFiled;       // the rectangles (by index) of each band in turn
};
