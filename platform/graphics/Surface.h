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
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Device pixels to a logical pixel: 1 on an ordinary screen.
    double Scale() const { return FScale; }
    // The device pixel where a logical coordinate begins.
    int Device(int logical) const { return FScale == 1.0 ? logical : int(std::lround(logical * FScale)); }
    int DeviceWidth() const { return Device(FWidth); }
    int DeviceHeight() const { return Device(FHeight); }
    // Rows are this many pixels apart.
    int Stride() const { return FStride; }
    bool Empty() const { return FBits == nullptr || FWidth == 0 || FHeight == 0; }

    // Owns a new image of that size, filled with one colour.
    void Resize(int width, int height, uint32_t fill);
    // Views pixels owned elsewhere, of that logical size; nothing is copied.
    void Attach(uint32_t* bits, int width, int height, int stride, double scale = 1.0);
    void Detach();

    // A row of device pixels.
    uint32_t* Row(int y) { return FBits + std::size_t(y) * std::size_t(FStride); }
    const uint32_t* Row(int y) const { return FBits + std::size_t(y) * std::size_t(FStride); }
    // The device pixel at the top-left of logical pixel (x, y); 0 outside.
    uint32_t Pixel(int x, int y) const;
    // A device pixel; 0 outside.
    uint32_t DevicePixel(int x, int y) const;

    // The part drawn since the toolkit last showed it.
    void MarkDirty(const TRect& r) { FDirty = UnionRect(FDirty, r); }
    TRect TakeDirty() {
        TRect r = FDirty;
        FDirty = TRect{};
        return r;
    }

private:
    std::vector<uint32_t> FOwned;
    uint32_t* FBits = nullptr;
    int FWidth = 0;
    int FHeight = 0;
    int FStride = 0;
    double FScale = 1.0;
    TRect FDirty;
};
