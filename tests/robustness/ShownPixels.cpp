#include "ShownPixels.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Region.h"
#include "TWinControl.h"
#include "TWindowRoot.h"
#include "TestSupport.h"

namespace {

// The toolkit's own windows (the memo's text field) lie over the library's: what is under them
// is not seen.
void SubtractNativeWindows(const TWinControl& window, const TWinControl& skip, TRegion& seen) {
    for (int i = 0; i < window.ControlCount(); ++i) {
        const TWinControl* child = window.Controls(i)->AsWindow();
        if (!child || !child->Showing() || !child->HandleAllocated()) continue;
        if (child->Peer() && child != &skip) seen.Subtract(child->SurfaceWindowRect());
        SubtractNativeWindows(*child, skip, seen);
    }
}

// What of the window the user sees, in its top-level window's client coordinates: its border
// and client area less what its parents cut off, the windows above it and its own windowed
// children cover, and the toolkit's windows over it.
TRegion SeenRegion(const TWinControl& window) {
    const TWindowRoot* root = window.Root();
    TRegion seen = root ? root->VisibleRegion(window, false) : TRegion{};
    SubtractNativeWindows(*window.TopWindow(), window, seen);
    return seen;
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
    const TRegion seen = SeenRegion(window);
    if (seen.Empty()) return {};
    // The seen rectangles in the window's client coordinates.
    std::vector<TRect> rects;
    const TPoint o = window.ClientOrigin();
    for (const TRect& r : seen.Rects()) rects.push_back(Rect(r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y));
    std::vector<std::vector<uint32_t>> shown;
    for (const TRect& r : rects) shown.push_back(ClientPixels(window, r));

    window.Invalidate();
    window.Update();

    int differing = 0;
    std::string first;
    for (size_t k = 0; k < rects.size(); ++k) {
        const std::vector<uint32_t> repainted = ClientPixels(window, rects[k]);
        for (size_t i = 0; i < repainted.size(); ++i) {
            if (shown[k][i] == repainted[i]) continue;
            if (differing++ == 0) {
                const int x = rects[k].left + int(i) % rects[k].Width(), y = rects[k].top + int(i) / rects[k].Width();
                first = "(" + std::to_string(x) + "," + std::to_string(y) + ") shows " + Hex(shown[k][i]) +
                        ", a full repaint draws " + Hex(repainted[i]);
            }
        }
    }
    if (differing == 0) return {};
    return window.Name() + " shows pixels that a full repaint does not draw: " + std::to_string(differing) +
           " differ, the first at " + first;
}
