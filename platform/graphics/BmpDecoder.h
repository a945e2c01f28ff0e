// Decoding of standard BMP files (Windows device-independent bitmaps) into plain pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TDecodedBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // rows top to bottom, each pixel 0x00RRGGBB
};

// Decodes an uncompressed BMP file (file header + BITMAPINFOHEADER or a later header, 1, 4, 8,
// 24 or 32 bits per pixel, bottom-up or top-down). Returns false for anything damaged, truncated
// or unsupported; never reads outside data[0..size).
bool DecodeBmp(const unsigned char* data, std::size_t size, TDecodedBitmap& out);
