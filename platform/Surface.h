// Pixels that the library draws into: 0xFFRRGGBB, rows top to bottom. A surface either owns its
// pixels (a scratch image) or views pixels that belong to the toolkit, such as the backing store
// of a top-level window, for as long as a drawing session lasts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Types.h"

class TSurface {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows are this many pixels apart.
    int Stride() const { return stride_; }
    bool Empty() const { return bits_ == nullptr || width_ == 0 || height_ == 0; }

    // Owns a new image of that size, filled with one colour.
    void Resize(int width, int height, uint32_t fill);
    // Views pixels owned elsewhere; nothing is copied.
    void Attach(uint32_t* bits, int width, int height, int stride);
    void Detach();

    uint32_t* Row(int y) { return bits_ + std::size_t(y) * std::size_t(stride_); }
    const uint32_t* Row(int y) const { return bits_ + std::size_t(y) * std::size_t(stride_); }
    uint32_t Pixel(int x, int y) const;  // 0 outside

    // The part drawn since the toolkit last showed it.
    void MarkDirty(const TRect& r) { dirty_ = UnionRect(dirty_, r); }
    TRect TakeDirty() {
        TRect r = dirty_;
        dirty_ = TRect{};
        return r;
    }

private:
    std::vector<uint32_t> owned_;
    uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    TRect dirty_;
};
