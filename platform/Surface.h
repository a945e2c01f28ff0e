// The persistent pixel image of a window. Drawing goes into it at once; the toolkit layer only
// shows it. Pixels are 0xFFRRGGBB, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Types.h"

class TSurface {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Resize(int width, int height, uint32_t fill);

    uint32_t* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const uint32_t* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const uint32_t* Data() const { return pixels_.data(); }
    uint32_t Pixel(int x, int y) const;  // 0 outside

    // The part drawn since the toolkit last showed it, in surface coordinates.
    void MarkDirty(const TRect& r) { dirty_ = UnionRect(dirty_, r); }
    TRect TakeDirty() {
        TRect r = dirty_;
        dirty_ = TRect{};
        return r;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    TRect dirty_;
};
