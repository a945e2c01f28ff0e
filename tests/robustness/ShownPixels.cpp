#include "ShownPixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "TWinControl.h"
#include "TestSupport.h"

namespace {

// A rectangle in plain ints: window geometry may lie far outside 16 bits once offsets add up.
struct TArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    TArea Intersect(const TArea& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

// The part of the window that its parents let be seen, in its client coordinates (the border,
// if any, lies at -1).
TArea SeenArea(const TWinControl& window) {
    const TPoint o = window.ClientOrigin();
    TArea seen{-o.x, -o.y, window.Width() - o.x, window.Height() - o.y};
    int dx = 0, dy = 0;  // the window's client origin in the client coordinates of the ancestor
    for (const TWinControl* child = &window; const TWinControl* parent = child->Parent(); child = parent) {
        dx += child->Left() + child->ClientOrigin().x;
        dy += child->Top() + child->ClientOrigin().y;
        seen = seen.Intersect(TArea{-dx, -dy, parent->ClientWidth() - dx, parent->ClientHeight() - dy});
    }
    return seen;
}

// Whether a client point lies under one of the window's visible windowed children.
bool Covered(const TWinControl& window, int x, int y) {
    for (int i = 0; i < window.ControlCount(); ++i) {
        auto* child = dynamic_cast<const TWinControl*>(window.Controls(i));
        if (child && child->Visible() && child->HandleAllocated() && child->BoundsRect().Contains(x, y)) return true;
    }
    return false;
}

std::string Hex(uint32_t pixel) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", unsigned(pixel));
    return buffer;
}

}  // namespace

std::string StalePixels(TWinControl& window) {
    if (!window.HandleAllocated() || !window.Showing()) return {};
    window.Update();  // a repaint already asked for is part of what the window will show
    const TArea seen = SeenArea(window);
    if (seen.Empty()) return {};
    std::vector<uint32_t> shown;
    shown.reserve(size_t(seen.right - seen.left) * size_t(seen.bottom - seen.top));
    for (int y = seen.top; y < seen.bottom; ++y)
        for (int x = seen.left; x < seen.right; ++x) shown.push_back(ClientPixel(window, x, y));

    window.Invalidate();
    window.Update();

    int differing = 0;
    std::string first;
    size_t i = 0;
    for (int y = seen.top; y < seen.bottom; ++y)
        for (int x = seen.left; x < seen.right; ++x, ++i) {
            const uint32_t repainted = ClientPixel(window, x, y);
            if (shown[i] == repainted || Covered(window, x, y)) continue;
            if (differing++ == 0)
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ") shows " + Hex(shown[i]) +
                        ", a full repaint draws " + Hex(repainted);
        }
    if (differing == 0) return {};
    return window.Name() + " shows pixels that a full repaint does not draw: " + std::to_string(differing) +
           " differ, the first at " + first;
}
