// Pixels that the library draws into: 0xFFRRGGBB, rows top to bottom. A surface either owns its
// pixels (a scratch image) or views pixels that belong to the toolkit, such as the backing store
// of a top-level window, for as long as a drawing session lasts. Geometry is in logical pixels; on
// a screen of a higher device pixel ratio a logical pixel covers Scale() device pixels each way,
// and the rows hold device pixels.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Types.h"

class TSurface {
public:
    // In logical pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Device pixels to a logical pixel: 1 on an ordinary screen.
    double Scale() const { return scale_; }
    // The device pixel where a logical coordinate begins.
    int Device(int logical) const { return scale_ == 1.0 ? logical : int(std::lround(logical * scale_)); }
    int DeviceWidth() const { return Device(width_); }
    int DeviceHeight() const { return Device(height_); }
    // Rows are this many pixels apart.
    int Stride() const { return stride_; }
    bool Empty() const { return bits_ == nullptr || width_ == 0 || height_ == 0; }

    // Owns a new image of that size, filled with one colour.
    void Resize(int width, int height, uint32_t fill);
    // Views pixels owned elsewhere, of that logical size; nothing is copied.
    void Attach(uint32_t* bits, int width, int height, int stride, double scale = 1.0);
    void Detach();

    // A row of device pixels.
    uint32_t* Row(int y) { return bits_ + std::size_t(y) * std::size_t(stride_); }
    const uint32_t* Row(int y) const { return bits_ + std::size_t(y) * std::size_t(stride_); }
    // The device pixel at the top-left of logical pixel (x, y); 0 outside.
    uint32_t Pixel(int x, int y) const;
    // A device pixel; 0 outside.
    uint32_t DevicePixel(int x, int y) const;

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
    double scale_ = 1.0;
    TRect dirty_;
};
