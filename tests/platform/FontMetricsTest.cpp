// Font measurements on this machine: a positive Height is the cell height, and "Arial" at 17
// measures as the spin edit's layout expects.
#include <gtest/gtest.h>

#include "GraphicsObjects.h"
#include "RowName.h"

namespace {

TFont Arial(int height) {
    TFont font;
    font.SetName("Arial");
    font.SetHeight(height);
    return font;
}

struct TextWidth {
    const char* name;
    const char* text;
    int width;
};
void PrintTo(const TextWidth& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class Arial17Widths : public testing::TestWithParam<TextWidth> {};

TEST_P(Arial17Widths, MeasureTheSumOfTheirAdvances) {
    EXPECT_EQ(Arial(17).Face().TextWidth(GetParam().text), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Fonts, Arial17Widths,
                         testing::Values(TextWidth{"digit", "0", 8}, TextWidth{"comma", ",", 4},
                                         TextWidth{"point", ".", 4}, TextWidth{"blank", " ", 4},
                                         TextWidth{"minus", "-", 5},
                                         TextWidth{"worked_example", "-10,000.000,000,00", 125},
                                         TextWidth{"empty", "", 0}),
                         RowName());

struct CellHeight {
    const char* name;
    int height;
};

TAVIK_PRINTS_ITS_NAME(CellHeight)

class CellHeights : public testing::TestWithParam<CellHeight> {};

TEST_P(CellHeights, EqualThePositiveHeight) {
    const TFont font = Arial(GetParam().height);
    EXPECT_EQ(font.Face().CellHeight(), GetParam().height);
    EXPECT_GT(font.Face().TextWidth("0"), 0);
}

// A box as large as a digit's cell shows the digit in its own colour only where the ink leaves
// the cell's edge columns free: every digit at the left, "0" at both sides.
TEST_P(CellHeights, DigitsLeaveTheirCellsEdgeColumnsFree) {
    TFont font = Arial(GetParam().height);
    TFontFace& face = font.Face();
    for (char d = '0'; d <= '9'; ++d) {
        SCOPED_TRACE(std::string("digit ") + d);
        const TGlyph& glyph = face.Glyph(uint8_t(d));
        ASSERT_FALSE(glyph.Mask.empty());
        EXPECT_GE(glyph.Left, 1);
        EXPECT_LE(glyph.Left + glyph.Width, face.Advance(uint8_t(d)));
    }
    const TGlyph& zero = face.Glyph('0');
    EXPECT_LE(zero.Left + zero.Width, face.Advance('0') - 1) << "\"0\" leaves its cell's last column free";
}

INSTANTIATE_TEST_SUITE_P(Fonts, CellHeights,
                         testing::Values(CellHeight{"height_12", 12}, CellHeight{"height_15", 15},
                                         CellHeight{"height_16", 16}, CellHeight{"height_17", 17},
                                         CellHeight{"height_30", 30}),
                         RowName());

TEST(Fonts, ADigitsInkLiesInsideItsCell) {
    TFont font = Arial(17);
    const TGlyph& zero = font.Face().Glyph('0');
    ASSERT_FALSE(zero.Mask.empty());
    EXPECT_GE(zero.Left, 0);
    EXPECT_GE(zero.Top, 0);
    EXPECT_LE(zero.Left + zero.Width, 8);
    EXPECT_LE(zero.Top + zero.Height, 17);
}

}  // namespace
