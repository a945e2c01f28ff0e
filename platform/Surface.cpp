#include "Surface.h"

#include <algorithm>

void TSurface::Resize(int width, int height, uint32_t fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), fill);
    // Keep what was drawn where it still fits, like a window that grows or shrinks.
    for (int y = 0; y < std::min(height, height_); ++y)
        std::copy_n(Row(y), std::min(width, width_), pixels.data() + size_t(y) * size_t(width));
    pixels_.swap(pixels);
    width_ = width;
    height_ = height;
    dirty_ = Rect(0, 0, width, height);
}

uint32_t TSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return Row(y)[x];
}
