/*
 * Combines rectangles and clamps their coordinates. An empty operand does not stretch a union, and
 * an intersection without area becomes the zero rectangle, so such results compare equal.
 */
#include "Types.h"

#include <algorithm>
#include <cstdint>

TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
}

TRect IntersectRect(const TRect& a, const TRect& b) {
    TRect r = Rect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom));
    return r.IsEmpty() ? TRect{} : r;
}

TRect SaturatedRect(int l, int t, int r, int b) {
    // Clamped before Rect narrows to 16 bits: 40000 becomes 32767, not -25536.
    const auto held = [](int v) { return std::clamp(v, int(INT16_MIN), int(INT16_MAX)); };
    return Rect(held(l), held(t), held(r), held(b));
}
