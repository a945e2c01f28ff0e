/*
 * Does set arithmetic on pixels held as rectangles, and files rectangles by bands of rows for
 * quick lookup. The region operations rely on their rectangles being disjoint and non-empty, and
 * leave them so when their inputs are. Subtracting several holes goes through a sweep that also
 * joins pieces vertically, while a single hole takes the simpler splitting path. TRectIndex fills
 * its bounds and band tables once, in its constructor, and its queries only read them.
 */
#include "Region.h"

#include <algorithm>
#include <cstddef>
#include <utility>

TRect TRegion::Bounds() const {
    TRect b;
    for (const TRect& r : FRects) b = UnionRect(b, r);
    return b;
}

bool TRegion::Contains(int x, int y) const {
    for (const TRect& r : FRects)
        if (r.Contains(x, y)) return true;
    return false;
}

void TRegion::Intersect(const TRect& clip) {
    std::size_t kept = 0;
    for (const TRect& r : FRects) {
        const TRect i = IntersectRect(r, clip);
        // Compacts in place: kept never runs ahead of the element being read, and i is computed
        // before that slot is overwritten.
        if (!i.IsEmpty()) FRects[kept++] = i;
    }
    FRects.resize(kept);
}

void TRegion::Intersect(const TRegion& other) {
    std::vector<TRect> result;
    for (const TRect& a : FRects)
        for (const TRect& b : other.FRects) {
            const TRect i = IntersectRect(a, b);
            if (!i.IsEmpty()) result.push_back(i);
        }
    FRects.swap(result);
}

void TRegion::Subtract(const TRect& hole) {
    if (hole.IsEmpty()) return;
    // Most holes miss the region altogether: no work, no allocation.
    bool hit = false;
    for (const TRect& r : FRects)
        if (!IntersectRect(r, hole).IsEmpty()) {
            hit = true;
            break;
        }
    if (!hit) return;
    std::vector<TRect> pieces;
    bool touched = false;
    for (const TRect& r : FRects) {
        const TRect i = IntersectRect(r, hole);
        if (i.IsEmpty()) {
            pieces.push_back(r);
            continue;
        }
        touched = true;
        // What is left of r around the hole: a band above, a band below, and the two sides.
        if (r.top < i.top) pieces.push_back(Rect(r.left, r.top, r.right, i.top));
        // The bands take the full width, so the sides cover only rows i.top to i.bottom and
        // nothing overlaps. Taking (3,4,6,7) out of (0,0,10,10) leaves (0,0,10,4), (0,7,10,10),
        // (0,4,3,7) and (6,4,10,7).
        if (i.bottom < r.bottom) pieces.push_back(Rect(r.left, i.bottom, r.right, r.bottom));
        if (r.left < i.left) pieces.push_back(Rect(r.left, i.top, i.left, i.bottom));
        if (i.right < r.right) pieces.push_back(Rect(i.right, i.top, r.right, i.bottom));
    }
    if (touched) FRects.swap(pieces);
}

void TRegion::Subtract(const std::vector<TRect>& holes) {
    const TRect bounds = Bounds();
    std::vector<TRect> near;
    // Clipping to the bounds drops holes that miss and keeps rows outside the region out of the
    // sweep.
    for (const TRect& h : holes)
        if (const TRect i = IntersectRect(h, bounds); !i.IsEmpty()) near.push_back(i);
    if (near.size() <= 1) {
        if (!near.empty()) Subtract(near.front());
        return;
    }
    // A sweep down the bands between the rows where any rectangle starts or ends; in each, the
    // region's spans less the holes' spans. Only the rectangles that reach a band are looked at,
    // and a span that goes on unchanged from the band above extends the rectangle it began.
    const auto byTop = [](const TRect& a, const TRect& b) { return a.top < b.top; };
    std::vector<TRect> own = FRects;
    std::sort(own.begin(), own.end(), byTop);
    std::sort(near.begin(), near.end(), byTop);
    std::vector<int> rows;
    for (const auto* list : {&own, &near})
        for (const TRect& r : *list) {
            rows.push_back(r.top);
            rows.push_back(r.bottom);
        }
    std::sort(rows.begin(), rows.end());
    // No rectangle starts or ends between neighbouring rows, so one that reaches a band covers its
    // full height; duplicates would make bands of no height. Holes (2,3,4,6) and (6,3,8,6) in
    // (0,0,10,10) give rows 0, 3, 6, 10, and the middle band keeps 0-2, 4-6 and 8-10.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<TRect> result;
    std::vector<TRect> spanning, cutting;  // the rectangles and holes that reach the current band
    std::vector<size_t> open, next;        // the result's rectangles that reach the band's top, left to right
    std::vector<std::pair<int, int>> spans, cuts;
    size_t nextOwn = 0, nextHole = 0;
    // Needs y to rise from call to call and sorted to be ordered by top: at only moves forward, so
    // each rectangle enters once.
    const auto enter = [](std::vector<TRect>& active, const std::vector<TRect>& sorted, size_t& at, int y) {
        std::erase_if(active, [y](const TRect& r) { return r.bottom <= y; });
        for (; at < sorted.size() && sorted[at].top <= y; ++at) active.push_back(sorted[at]);
    };
    for (size_t b = 0; b + 1 < rows.size(); ++b) {
        const int y0 = rows[b], y1 = rows[b + 1];
        enter(spanning, own, nextOwn, y0);
        enter(cutting, near, nextHole, y0);
        spans.clear();
        cuts.clear();
        for (const TRect& r : spanning) spans.emplace_back(r.left, r.right);
        for (const TRect& h : cutting) cuts.emplace_back(h.left, h.right);
        std::sort(spans.begin(), spans.end());
        std::sort(cuts.begin(), cuts.end());
        next.clear();
        size_t c = 0, o = 0;
        for (auto [left, right] : spans) {
            while (c < cuts.size() && cuts[c].second <= left) ++c;
            // Starts at c because one hole may reach into several spans. For span 0-10 with cuts
            // 2-4 and 3-6, it emits 0-2, moves left to 4 and then 6, and emits 6-10 once the cuts
            // run out.
            for (size_t k = c; left < right; ++k) {
                const int cutLeft = k < cuts.size() ? cuts[k].first : right;
                const int piece = std::min(cutLeft, right);
                if (piece > left) {
                    while (o < open.size() && result[open[o]].left < left) ++o;
                    size_t index = result.size();
                    if (o < open.size() && result[open[o]].left == left && result[open[o]].right == piece &&
                        result[open[o]].bottom == y0)
                        index = open[o];
                    if (index == result.size())
                        result.push_back(Rect(left, y0, piece, y1));
                    else
                        result[index].bottom = int16_t(y1);
                    next.push_back(index);
                }
                if (k >= cuts.size()) break;
                // The max keeps left from moving back when a hole ends inside an earlier, wider
                // one.
                left = std::max(left, int(cuts[k].second));
            }
        }
        open.swap(next);
    }
    FRects.swap(result);
}

void TRegion::Unite(const TRect& r) {
    if (r.IsEmpty()) return;
    // Cutting r out first keeps the list disjoint, at the price of splitting what was there.
    Subtract(r);
    FRects.push_back(r);
}

TRegion TRegion::OfDisjoint(std::vector<TRect> rects) {
    TRegion region;
    std::erase_if(rects, [](const TRect& r) { return r.IsEmpty(); });
    region.FRects = std::move(rects);
    return region;
}

void TRegion::Intersect(const TRectIndex& other) {
    std::vector<TRect> result;
    for (const TRect& a : FRects)
        other.ForEachMeeting(a, [&](const TRect& b) { result.push_back(IntersectRect(a, b)); });
    FRects.swap(result);
}

void TRegion::Offset(int dx, int dy) {
    for (TRect& r : FRects) r = Rect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

TRectIndex::TRectIndex(std::vector<TRect> rects) : FRects(std::move(rects)) {
    std::erase_if(FRects, [](const TRect& r) { return r.IsEmpty(); });
    // Must come before any BandOf call, which measures from FBounds.top.
    for (const TRect& r : FRects) FBounds = UnionRect(FBounds, r);
    // An empty FBandStarts tells Visit to scan the list instead.
    if (FRects.size() < kFiledFrom) return;
    // Counted first, then filed: one array for all bands.
    const size_t bands = size_t(BandOf(FBounds.bottom - 1)) + 1;
    FBandStarts.assign(bands + 1, 0);
    // Each count goes one slot up so that the running sum yields starts: counts 2, 1, 3 become 0,
    // 2, 3, 6. Bottoms are exclusive, hence the minus one: with FBounds.top 10, rows 40 to 80
    // reach bands 0 (30/32) to 2 (69/32).
    for (const TRect& r : FRects)
        for (int b = BandOf(r.top); b <= BandOf(r.bottom - 1); ++b) ++FBandStarts[size_t(b) + 1];
    for (size_t b = 0; b < bands; ++b) FBandStarts[b + 1] += FBandStarts[b];
    FFiled.resize(FBandStarts[bands]);
    // Write cursors, copied so that the starts themselves stay intact.
    std::vector<uint32_t> next(FBandStarts.begin(), FBandStarts.end() - 1);
    for (uint32_t i = 0; i < FRects.size(); ++i)
        for (int b = BandOf(FRects[i].top); b <= BandOf(FRects[i].bottom - 1); ++b) FFiled[next[size_t(b)]++] = i;
}

TRect TRectIndex::BoundsWithin(const TRect& r) const {
    TRect bounds;
    ForEachMeeting(r, [&](const TRect& m) { bounds = UnionRect(bounds, IntersectRect(m, r)); });
    return bounds;
}
