#include "ShownPixels.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Region.h"
#include "TWinControl.h"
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
    TRegion seen = window.VisibleRegion(false);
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
    const TPoint o = window.ClientOrigin();
    std::vector<uint32_t> shown;
    for (const TRect& r : seen.Rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) shown.push_back(ClientPixel(window, x - o.x, y - o.y));

    window.Invalidate();
    window.Update();

    int differing = 0;
    std::string first;
    size_t i = 0;
    for (const TRect& r : seen.Rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x, ++i) {
                const uint32_t repainted = ClientPixel(window, x - o.x, y - o.y);
                if (shown[i] == repainted) continue;
                if (differing++ == 0)
                    first = "(" + std::to_string(x - o.x) + "," + std::to_string(y - o.y) + ") shows " + Hex(shown[i]) +
                            ", a full repaint draws " + Hex(repainted);
            }
    if (differing == 0) return {};
    return window.Name() + " shows pixels that a full repaint does not draw: " + std::to_string(differing) +
           " differ, the first at " + first;
}
