/*
 * Switches a surface between pixels it owns and pixels it borrows; FBits points at whichever is
 * current, so reads take one path.
 */
#include "Surface.h"

#include <algorithm>

void TSurface::Resize(int width, int height, uint32_t fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    FOwned.assign(size_t(width) * size_t(height), fill);
    FBits = FOwned.empty() ? nullptr : FOwned.data();
    FWidth = width;
    FHeight = height;
    FStride = width;
    FScale = 1.0;
    FDirty = Rect(0, 0, width, height);
}

void TSurface::Attach(uint32_t* bits, int width, int height, int stride, double scale) {
    // An image made by Resize is freed here, even when the new bits are null.
    FOwned.clear();
    FOwned.shrink_to_fit();
    FBits = bits;
    FWidth = bits ? std::max(width, 0) : 0;
    FHeight = bits ? std::max(height, 0) : 0;
    FStride = stride;
    FScale = scale > 0 ? scale : 1.0;
}

void TSurface::Detach() { Attach(nullptr, 0, 0, 0); }

uint32_t TSurface::Pixel(int x, int y) const {
    if (!FBits || x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
    // Logical bounds are checked before scaling: at scale 1.5, x 3 reads device column lround(4.5)
    // = 5.
    return DevicePixel(Device(x), Device(y));
}

uint32_t TSurface::DevicePixel(int x, int y) const {
    if (!FBits || x < 0 || y < 0 || x >= DeviceWidth() || y >= DeviceHeight()) return 0;
    return Row(y)[x];
}
