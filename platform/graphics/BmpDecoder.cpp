// Decoding of uncompressed BMP files. Every field is read through bounds-checked helpers and
// every size is computed in 64 bits, so a damaged header cannot lead outside the buffer.
#include "BmpDecoder.h"

#include <utility>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;  // BITMAPINFOHEADER; later headers extend it
constexpr int32_t MaxDimension = 16384;  // far beyond any glyph; keeps the output bounded
constexpr uint32_t CompressionNone = 0;

class ByteReader {
public:
    ByteReader(const unsigned char* data, std::size_t size) : FData(data), FSize(size) {}

    // Compares count with the room left after offset rather than adding the two, so a sum near
    // 2^64 cannot wrap round and pass. The readers below check nothing themselves: a caller must
    // have had the range approved here first.
    bool Has(uint64_t offset, uint64_t count) const { return offset <= FSize && count <= FSize - offset; }
    uint32_t U16(std::size_t offset) const { return FData[offset] | (FData[offset + 1] << 8); }
    uint32_t U32(std::size_t offset) const {
        return uint32_t(FData[offset]) | (uint32_t(FData[offset + 1]) << 8) | (uint32_t(FData[offset + 2]) << 16) |
               (uint32_t(FData[offset + 3]) << 24);
    }
    int32_t I32(std::size_t offset) const { return static_cast<int32_t>(U32(offset)); }
    const unsigned char* At(std::size_t offset) const { return FData + offset; }

private:
    const unsigned char* FData;
    std::size_t FSize;
};

uint32_t Rgb(unsigned red, unsigned green, unsigned blue) {
    return (uint32_t(red) << 16) | (uint32_t(green) << 8) | uint32_t(blue);
}

// The palette index of pixel x in a row of 1, 4 or 8 bits per pixel; the leftmost pixel is in
// the high bits of a byte.
unsigned PaletteIndex(const unsigned char* row, int x, int bitsPerPixel) {
    const int perByte = 8 / bitsPerPixel;
    const unsigned char byte = row[x / perByte];
    const int shift = 8 - bitsPerPixel * (x % perByte + 1);
    return (byte >> shift) & ((1u << bitsPerPixel) - 1);
}

}  // namespace

bool DecodeBmp(const unsigned char* data, std::size_t size, TDecodedBitmap& out) {
    if (data == nullptr) return false;
    const ByteReader in(data, size);
    // This one check covers every fixed field read below: the last of them, at offset 46, ends at
    // byte 50 of these 54.
    if (!in.Has(0, FileHeaderSize + InfoHeaderSize)) return false;
    if (data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t pixelOffset = in.U32(10);

    const uint32_t headerSize = in.U32(14);
    // A longer header is accepted, but its extra fields are not read; its size only moves the
    // start of the palette.
    if (headerSize < InfoHeaderSize || !in.Has(FileHeaderSize, headerSize)) return false;
    const int32_t width = in.I32(18);
    const int32_t storedHeight = in.I32(22);
    const uint32_t planes = in.U16(26);
    const int bitsPerPixel = int(in.U16(28));
    const uint32_t compression = in.U32(30);
    const uint32_t colorsUsed = in.U32(46);

    if (width < 1 || width > MaxDimension) return false;
    // The lower limit also keeps INT32_MIN away from the negation below, where it would overflow.
    if (storedHeight == 0 || storedHeight < -MaxDimension || storedHeight > MaxDimension) return false;
    if (planes != 1 || compression != CompressionNone) return false;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    const bool topDown = storedHeight < 0;
    const int height = topDown ? -storedHeight : storedHeight;

    const bool indexed = bitsPerPixel <= 8;
    uint32_t paletteCount = 0;
    if (indexed) {
        const uint32_t maxColors = 1u << bitsPerPixel;
        // Zero stands for a full table, so 8 bits with no count gives 256 entries. At 24 and 32
        // bits the count is ignored and the palette stays empty.
        if (colorsUsed > maxColors) return false;
        paletteCount = colorsUsed == 0 ? maxColors : colorsUsed;
    }
    const uint64_t paletteOffset = FileHeaderSize + uint64_t(headerSize);
    const uint64_t paletteEnd = paletteOffset + uint64_t(paletteCount) * 4;
    // A gap between palette and pixels is allowed, an overlap is not.
    if (pixelOffset < paletteEnd) return false;

    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, and (120 + 31) / 32
    // * 4 gives 16 bytes.
    const uint64_t stride = (uint64_t(width) * uint64_t(bitsPerPixel) + 31) / 32 * 4;
    // Covers all the rows at once, which is why the pixel loop reads without further bounds
    // checks.
    if (!in.Has(pixelOffset, stride * uint64_t(height))) return false;

    std::vector<uint32_t> palette(paletteCount);
    for (uint32_t i = 0; i < paletteCount; ++i) {
        const unsigned char* entry = in.At(std::size_t(paletteOffset) + 4 * i);  // blue green red 0
        palette[i] = Rgb(entry[2], entry[1], entry[0]);
    }

    // Built aside and moved out at the end, so a bad palette index halfway through leaves the
    // caller's bitmap untouched.
    TDecodedBitmap decoded;
    decoded.Width = width;
    decoded.Height = height;
    decoded.Pixels.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the last row first: with height 3, output row 0 comes from stored
        // row 2.
        const int storedRow = topDown ? y : height - 1 - y;
        const unsigned char* row = in.At(pixelOffset + std::size_t(stride) * std::size_t(storedRow));
        uint32_t* target = decoded.Pixels.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) {
            if (indexed) {
                const unsigned index = PaletteIndex(row, x, bitsPerPixel);
                // A short palette leaves index values without an entry: with 16 colours at 8 bits,
                // index 16 fails the whole image.
                if (index >= paletteCount) return false;
                target[x] = palette[index];
            } else {
                const unsigned char* pixel = row + std::size_t(x) * std::size_t(bitsPerPixel / 8);
                // Stored as blue, green, red; the fourth byte of a 32-bit pixel is dropped.
                target[x] = Rgb(pixel[2], pixel[1], pixel[0]);
            }
        }
    }
    out = std::move(decoded);
    return true;
}
