// Font measurements on this machine: a positive Height is the cell height, and "Arial" at 17
// measures as the spin edit's layout expects.
#include <gtest/gtest.h>

#include <map>

#include "GraphicsObjects.h"

namespace {

TFont Arial(int height) {
    TFont font;
    font.SetName("Arial");
    font.SetHeight(height);
    return font;
}

struct TextWidth {
    const char* text;
    int width;
};
void PrintTo(const TextWidth& row, std::ostream* out) { *out << '"' << row.text << '"'; }

std::string RowName(const testing::TestParamInfo<TextWidth>& info) {
    static const std::map<std::string, std::string> names = {
        {"0", "digit"}, {",", "comma"}, {".", "point"}, {" ", "blank"}, {"-", "minus"}, {"", "empty"}};
    const auto it = names.find(info.param.text);
    return it != names.end() ? it->second : std::string("worked_example");
}

class Arial17Widths : public testing::TestWithParam<TextWidth> {};

TEST_P(Arial17Widths, MeasureTheSumOfTheirAdvances) {
    EXPECT_EQ(Arial(17).Face().TextWidth(GetParam().text), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, Arial17Widths,
    testing::Values(TextWidth{"0", 8}, TextWidth{",", 4}, TextWidth{".", 4}, TextWidth{" ", 4}, TextWidth{"-", 5},
                    TextWidth{"-10,000.000,000,00", 125}, TextWidth{"", 0}),
    RowName);

class CellHeights : public testing::TestWithParam<int> {};

TEST_P(CellHeights, EqualThePositiveHeight) {
    const TFont font = Arial(GetParam());
    EXPECT_EQ(font.Face().CellHeight(), GetParam());
    EXPECT_GT(font.Face().TextWidth("0"), 0);
}

// A box as large as a digit's cell shows the digit in its own colour only where the ink leaves
// the cell's edge columns free: every digit at the left, "0" at both sides.
TEST_P(CellHeights, DigitsLeaveTheirCellsEdgeColumnsFree) {
    TFont font = Arial(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Fonts, CellHeights, testing::Values(12, 15, 16, 17, 30),
                         [](const auto& info) { return "height_" + std::to_string(info.param); });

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
