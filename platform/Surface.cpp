/*
 * Switches a surface between pixels it owns and pixels it views, and reads single pixels with
 * bounds checks. Both modes are read through bits_, so the rest need not know which applies.
 */
#include "Surface.h"

#include <algorithm>

void TSurface::Resize(int width, int height, uint32_t fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    owned_.assign(size_t(width) * size_t(height), fill);
    bits_ = owned_.empty() ? nullptr : owned_.data();
    width_ = width;
    height_ = height;
    stride_ = width;
    scale_ = 1.0;
    dirty_ = Rect(0, 0, width, height);
}

void TSurface::Attach(uint32_t* bits, int width, int height, int stride, double scale) {
    // Frees any owned image, so afterwards bits_ refers to the caller's memory, which must stay
    // valid until Detach or the next Resize.
    owned_.clear();
    owned_.shrink_to_fit();
    bits_ = bits;
    width_ = bits ? std::max(width, 0) : 0;
    height_ = bits ? std::max(height, 0) : 0;
    stride_ = stride;
    scale_ = scale > 0 ? scale : 1.0;
}

void TSurface::Detach() { Attach(nullptr, 0, 0, 0); }

uint32_t TSurface::Pixel(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return DevicePixel(Device(x), Device(y));
}

uint32_t TSurface::DevicePixel(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= DeviceWidth() || y >= DeviceHeight()) return 0;
    return Row(y)[x];
}
