// A picture as the tests compare it: 0xFFRRGGBB pixels, rows top to bottom, whether it comes from
// the X server's screen or from a control's surface rendered offscreen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSurface;

struct TImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    TImage() = default;
    TImage(int width, int height, uint32_t fill = 0xFF000000);
    static TImage FromSurface(const TSurface& surface);

    uint32_t At(int x, int y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
    uint32_t& At(int x, int y) { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
    TImage Crop(int left, int top, int width, int height) const;
    bool operator==(const TImage&) const = default;
};

// Pixels that differ; a size mismatch counts every pixel of the larger picture.
int DifferingPixels(const TImage& a, const TImage& b);

bool SavePng(const TImage& image, const std::string& path);
// An empty picture when the file cannot be read.
TImage LoadPng(const std::string& path);
