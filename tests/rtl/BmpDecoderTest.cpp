/*
 * Tests DecodeBmp with three kinds of input: the two embedded arrow glyphs, small bitmaps that
 * MakeBmp builds in memory, and copies of the embedded files with a header field spoiled or the
 * end cut off. The first two kinds must decode to the exact size and pixels, the last must be
 * refused. Header fields are read and written at their fixed BMP offsets, counted from the start
 * of the file.
 */
#include "BmpDecoder.h"
#include "Resources.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Decoded pixels are compared as whole 0xRRGGBB numbers, so their top byte must be zero.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Olive = 0x808000;

Bytes EmbeddedBitmap(const char* name) {
    const TResource* resource = FindResource(name, TResourceType::Bitmap);
    // An absent resource gives an empty vector, which the callers assert against before they use
    // the bytes.
    if (resource == nullptr) return {};
    return Bytes(resource->Data, resource->Data + resource->Size);
}

struct GlyphCase {
    const char* name;
    const char* resource;
    int bitsPerPixel;
    std::vector<std::string> rows;  // top to bottom; '#' black, '.' olive
};
TAVIK_PRINTS_ITS_NAME(GlyphCase)

class Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Glyph, DecodesToTheArrowPixelForPixel) {
    const Bytes file = EmbeddedBitmap(GetParam().resource);
    // 30 bytes are needed to read the 16-bit depth at offset 28 below.
    ASSERT_GE(file.size(), 30u) << GetParam().resource << " is not embedded";
    EXPECT_EQ(file[28] | (file[29] << 8), GetParam().bitsPerPixel) << "stored bits per pixel";

    TDecodedBitmap bitmap;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), bitmap));
    ASSERT_EQ(bitmap.Width, 7);
    ASSERT_EQ(bitmap.Height, 5);
    for (int y = 0; y < 5; ++y) {
        std::string row;
        for (int x = 0; x < 7; ++x) {
            const uint32_t pixel = bitmap.Pixels[std::size_t(y * 7 + x)];
            // A third colour shows up as '?', so the failing row can be read in the message.
            row += pixel == Black ? '#' : pixel == Olive ? '.' : '?';
        }
        EXPECT_EQ(row, GetParam().rows[std::size_t(y)]) << "row " << y + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpinButtons, Glyph,
    testing::Values(GlyphCase{"up_arrow", "SPUP", 8, {"...#...", "..###..", ".#####.", "#######", "......."}},
                    GlyphCase{"down_arrow", "SPDOWN", 4, {".......", "#######", ".#####.", "..###..", "...#..."}}),
    RowName());

// BMP fields are little-endian, low byte first. The bytes must already exist, as nothing here
// grows the vector.
void PutU16(Bytes& b, std::size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void PutU32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

// A BMP of `width` x 2 pixels; pixel (x, y) is colour (x + y) % colours.size(), which an indexed
// file stores as a palette index and a direct one as blue, green, red(, 0).
Bytes MakeBmp(int width, int bitsPerPixel, bool topDown, const std::vector<uint32_t>& colours) {
    const int height = 2;
    const bool indexed = bitsPerPixel <= 8;
    const std::size_t paletteBytes = indexed ? colours.size() * 4 : 0;
    // Rows are padded to a multiple of 4 bytes. Nine pixels of 24 bits are 216 bits: (216 + 31) /
    // 32 * 4 = 28 bytes, 27 of them pixels.
    const std::size_t stride = (std::size_t(width) * std::size_t(bitsPerPixel) + 31) / 32 * 4;
    // The 14-byte file header, the 40-byte info header, then the palette; with five colours the
    // pixels start at 74.
    const std::size_t pixelOffset = 14 + 40 + paletteBytes;
    // Zero filling matters: it supplies the row padding, the fields not set below and the clear
    // bits that packed pixels are or-ed into.
    Bytes b(pixelOffset + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, uint32_t(b.size()));
    PutU32(b, 10, uint32_t(pixelOffset));
    PutU32(b, 14, 40);
    PutU32(b, 18, uint32_t(width));
    // A negative height marks a file whose top row comes first; it is stored as two's complement.
    PutU32(b, 22, uint32_t(topDown ? -height : height));
    PutU16(b, 26, 1);
    PutU16(b, 28, uint32_t(bitsPerPixel));
    PutU32(b, 46, indexed ? uint32_t(colours.size()) : 0);
    for (std::size_t i = 0; indexed && i < colours.size(); ++i) {
        // The palette starts at 54, with blue first in each entry; the fourth byte stays zero.
        b[54 + 4 * i] = uint8_t(colours[i]);
        b[55 + 4 * i] = uint8_t(colours[i] >> 8);
        b[56 + 4 * i] = uint8_t(colours[i] >> 16);
    }
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file row 0 is stored last.
        const std::size_t row = pixelOffset + stride * std::size_t(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t index = std::size_t(x + y) % colours.size();
            if (indexed) {
                const int bit = x * bitsPerPixel;
                // The leftmost pixel takes the highest bits. At 4 bits, x = 0 is shifted by 4 and
                // x = 1 by 0 within the same byte; at 1 bit, x = 8 is the top bit of the second
                // byte.
                b[row + std::size_t(bit / 8)] |= uint8_t(index << (8 - bitsPerPixel - bit % 8));
            } else {
                // At 32 bits the fourth byte of each pixel is left zero.
                unsigned char* pixel = &b[row + std::size_t(x * bitsPerPixel / 8)];
                pixel[0] = uint8_t(colours[index]);
                pixel[1] = uint8_t(colours[index] >> 8);
                pixel[2] = uint8_t(colours[index] >> 16);
            }
        }
    }
    return b;
}

struct FormatCase {
    const char* name;
    int bitsPerPixel;
    bool topDown;
};
TAVIK_PRINTS_ITS_NAME(FormatCase)

class BmpFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(BmpFormat, DecodesEveryPixelInPlace) {
    const int bits = GetParam().bitsPerPixel;
    std::vector<uint32_t> colours{0x123456, 0xFEDCBA, 0x808000, 0x00FF00, 0x0000FF};
    // One bit can index only two colours. The expected colours use the shortened list too, so both
    // sides keep the same modulus.
    if (bits == 1) colours.resize(2);
    const int width = 9;  // spans a byte boundary at every depth and needs row padding
    const Bytes file = MakeBmp(width, bits, GetParam().topDown, colours);

    TDecodedBitmap bitmap;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), bitmap));
    ASSERT_EQ(bitmap.Width, width);
    ASSERT_EQ(bitmap.Height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(bitmap.Pixels[std::size_t(y * width + x)], colours[std::size_t(x + y) % colours.size()])
                << "pixel " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BmpFormat,
    testing::Values(FormatCase{"1_bit_bottom_up", 1, false}, FormatCase{"4_bits_bottom_up", 4, false},
                    FormatCase{"8_bits_top_down", 8, true}, FormatCase{"24_bits_bottom_up", 24, false},
                    FormatCase{"24_bits_top_down", 24, true}, FormatCase{"32_bits_bottom_up", 32, false}),
    RowName());

struct DamageCase {
    const char* name;
    // Changes a copy of a valid file in place, so the one altered field is the reason for the
    // refusal.
    std::function<void(Bytes&)> damage;
};
TAVIK_PRINTS_ITS_NAME(DamageCase)

class DamagedBmp : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBmp, IsRejectedAndLeavesTheOutputAlone) {
    Bytes file = EmbeddedBitmap("SPUP");
    ASSERT_FALSE(file.empty());
    GetParam().damage(file);
    TDecodedBitmap bitmap;
    // A width that no decoded bitmap has: if it is still there afterwards, the failed call did not
    // write it.
    bitmap.Width = -1;
    EXPECT_FALSE(DecodeBmp(file.data(), file.size(), bitmap));
    EXPECT_EQ(bitmap.Width, -1);
    EXPECT_TRUE(bitmap.Pixels.empty());
}

// The values aim at size arithmetic as well as plain range checks: a width of 0x7FFFFFFF times 8
// bits exceeds 32 bits, and a height of 0x80000000 has no positive counterpart in int. A width of
// -7 has the right magnitude, so ignoring the sign would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Headers, DamagedBmp,
    testing::Values(DamageCase{"bad_signature", [](Bytes& b) { b[1] = 'A'; }},
                    DamageCase{"core_header_of_12_bytes", [](Bytes& b) { PutU32(b, 14, 12); }},
                    DamageCase{"header_larger_than_the_file", [](Bytes& b) { PutU32(b, 14, 0xFFFFFFF0u); }},
                    DamageCase{"zero_width", [](Bytes& b) { PutU32(b, 18, 0); }},
                    DamageCase{"negative_width", [](Bytes& b) { PutU32(b, 18, uint32_t(-7)); }},
                    DamageCase{"huge_width", [](Bytes& b) { PutU32(b, 18, 0x7FFFFFFF); }},
                    DamageCase{"huge_height", [](Bytes& b) { PutU32(b, 22, 0x40000000); }},
                    DamageCase{"most_negative_height", [](Bytes& b) { PutU32(b, 22, 0x80000000u); }},
                    DamageCase{"width_beyond_the_pixel_data", [](Bytes& b) { PutU32(b, 18, 100); }},
                    DamageCase{"zero_height", [](Bytes& b) { PutU32(b, 22, 0); }},
                    DamageCase{"two_planes", [](Bytes& b) { PutU16(b, 26, 2); }},
                    DamageCase{"sixteen_bits_per_pixel", [](Bytes& b) { PutU16(b, 28, 16); }},
                    DamageCase{"run_length_compressed", [](Bytes& b) { PutU32(b, 30, 1); }},
                    DamageCase{"more_colours_than_8_bits_hold", [](Bytes& b) { PutU32(b, 46, 257); }},
                    DamageCase{"pixel_index_outside_the_palette", [](Bytes& b) { PutU32(b, 46, 2); }},
                    DamageCase{"pixel_offset_at_the_end", [](Bytes& b) { PutU32(b, 10, uint32_t(b.size())); }},
                    DamageCase{"pixel_offset_inside_the_palette", [](Bytes& b) { PutU32(b, 10, 60); }},
                    DamageCase{"pixel_offset_near_4_gib", [](Bytes& b) { PutU32(b, 10, 0xFFFFFFFFu); }}),
    RowName());

TEST(DamagedBmp, EveryTruncationIsRejected) {
    for (const char* name : {"SPUP", "SPDOWN"}) {
        const Bytes file = EmbeddedBitmap(name);
        ASSERT_FALSE(file.empty());
        // Runs from no bytes at all to one byte short of the full file, so a cut anywhere in
        // headers, palette or pixels is covered.
        for (std::size_t length = 0; length < file.size(); ++length) {
            TDecodedBitmap bitmap;
            EXPECT_FALSE(DecodeBmp(file.data(), length, bitmap)) << name << " cut to " << length;
        }
    }
    TDecodedBitmap bitmap;
    // A null pointer with length 0 must be refused like other input that is too short.
    EXPECT_FALSE(DecodeBmp(nullptr, 0, bitmap));
}

}  // namespace
