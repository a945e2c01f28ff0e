// The layout rules on TSpinEditLayout alone, with no window: the font's cell, the buttons' places,
// the padded text and the active index, TextLeft and the active cell, and the size AutoSize
// gives, in the demo's font (Arial, Height 17).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "DisplayText.h"
#include "LayoutFixture.h"
#include "RowName.h"
#include "TSpinEditLayout.h"

namespace {

// The demo's font: "0" 8 x 17, "," "." and " " 4 wide, "-" 5 wide.
class TDemoFont final : public TTextMetrics {
public:
    // Only the height can be chosen. The widths come from DemoFontWidth, which doesn't know the
    // height, so a lower font here is just as wide.
    explicit TDemoFont(int cellHeight = 17) : FCellHeight(cellHeight) {}
    int TextWidth(std::string_view text) const override { return DemoFontWidth(text); }
    int CellHeight() const override { return FCellHeight; }

private:
    int FCellHeight;
};

// A layout measured in the demo's font, placed in a client area of that size.
TSpinEditLayout PlacedLayout(int clientWidth, int clientHeight) {
    TSpinEditLayout layout;
    // The font must be measured before the buttons are placed: their width and the text's top
    // derive from the digit cell.
    layout.MeasureFont(TDemoFont());
    layout.PlaceButtons(clientWidth, clientHeight);
    return layout;
}

// Turns the placeholder digit into a readable '#', the way the tables write it, so that results
// and rows compare as plain text.
std::string Shown(std::string text) {
    for (char& ch : text)
        if (ch == PlaceholderDigit) ch = '#';
    return text;
}

}  // namespace

// GoogleTest finds PrintTo through the argument's type, so the printers stand outside the unnamed
// namespace. A failed comparison then shows coordinates instead of raw bytes.
static void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
static void PrintTo(const TChildBounds& b, std::ostream* os) {
    *os << "(" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << ")";
}

// The worked example: eight decimals and a comma between -10000 and 10000, the third decimal
// active, in a control with a one-pixel border.
TEST(SpinEditLayout, WorkedExample) {
    const TDigitFormat format{8, ','};
    TSpinEditLayout layout;
    layout.MeasureFont(TDemoFont());
    EXPECT_EQ(layout.DigitWidth(), 8);
    EXPECT_EQ(layout.DigitHeight(), 17);
    EXPECT_EQ(TSpinEditLayout::WidestLimit(-10000, 10000), -10000);
    EXPECT_EQ(layout.FittingHeight(), 23);
    // The widest text is "-10,000.000,000,00": 13 digits of 8, a minus sign of 5, and three commas
    // and a point of 4 each make 125. The other 23 pixels go to the buttons, margins and border.
    EXPECT_EQ(layout.FittingWidth(-10000, format, TDemoFont()), 148);

    // The border takes one pixel on each side, which leaves a client area of 146 x 21.
    layout.PlaceButtons(148 - 2, 23 - 2);
    // The left edge is 146 - 12 + 1 = 135, so the button reaches one pixel past the client area at
    // the right and, with top -1, at the top. The two buttons share one pixel row, 10.
    EXPECT_EQ(layout.UpButton(), (TChildBounds{135, -1, 12, 12}));
    EXPECT_EQ(layout.DownButton(), (TChildBounds{135, 10, 12, 12}));
    // The text ends 4 pixels left of the buttons: 135 - 4 = 131. Its top centres the 17 pixel cell
    // in the height: (21 - 17) / 2 = 2.
    EXPECT_EQ(layout.TextRight(), 131);
    EXPECT_EQ(layout.TextTop(), 2);

    std::string text = "0.000,000,00";
    int16_t exponent = -3;
    EXPECT_FALSE(layout.PadText(text, exponent, format));
    EXPECT_EQ(text, "0.000,000,00");
    // The index counts from 1 and includes the point and the separators: "0", "." and two decimals
    // come before the third decimal.
    EXPECT_EQ(layout.ActiveIndex(), 5);
    // Padding settles only the text and the index. The pixel positions are stale until Measure
    // runs on the padded text.
    EXPECT_FALSE(layout.Valid());
    layout.Measure(text, TDemoFont());
    EXPECT_TRUE(layout.Valid());
    // Nine digits, a point and two commas are 84 wide, and 131 - 84 = 47. The four characters
    // before the active one take 28, so its cell starts at 75. The right and bottom edges are one
    // less than left plus width and top plus height.
    EXPECT_EQ(layout.TextLeft(), 47);
    EXPECT_EQ(layout.ActiveRect(), Rect(75, 2, 82, 18));
}

struct PadRow {
    const char* name;
    int16_t decimals;
    char separator;
    const char* text;  // '#' is the placeholder digit, before and after
    int16_t exponent;
    const char* padded;
    int16_t activeIndex;
};
TAVIK_PRINTS_ITS_NAME(PadRow)

class SpinEditLayoutPadding : public testing::TestWithParam<PadRow> {};

// Padding is rebuilt and not added to: "###,##5" with exponent 2 first loses its old placeholders
// and separator, then gets two new ones and becomes "##5" with index 1.
TEST_P(SpinEditLayoutPadding, GivesTheActiveDigitACharacterOfItsOwn) {
    const PadRow& row = GetParam();
    TSpinEditLayout layout;
    std::string text = Padded(row.text);
    int16_t exponent = row.exponent;
    const bool changed = layout.PadText(text, exponent, TDigitFormat{row.decimals, row.separator});
    EXPECT_EQ(Shown(text), row.padded);
    // The return value says whether the text was altered, which the row shows by its two texts
    // being different or equal.
    EXPECT_EQ(changed, std::string_view(row.text) != row.padded);
    EXPECT_EQ(layout.ActiveIndex(), row.activeIndex);
    EXPECT_EQ(exponent, row.exponent) << "the exponent fits and stays";
}

// The minus sign can itself be the active character, as in "-5" with exponent 1. In "-123" with a
// comma it takes the separator's place, so exponent 3 gets a placeholder to the left of it.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpinEditLayoutPadding,
    testing::Values(PadRow{"inside_the_number_nothing_changes", 2, ',', "1,234.56", 2, "1,234.56", 3},
                    PadRow{"six_placeholders_left_of_the_number", 0, ',', "5", 5, "###,##5", 1},
                    PadRow{"stripping_takes_placeholders_and_separators", 0, ',', "###,##5", 2, "##5", 1},
                    PadRow{"separator_continues_the_grouping", 2, ',', "5.00", 3, "#,##5.00", 1},
                    PadRow{"leading_zero_is_a_digit_and_stays", 2, '\0', "#0.50", 0, "0.50", 1},
                    PadRow{"minus_sign_is_the_active_character", 0, '\0', "-5", 1, "-5", 1},
                    PadRow{"placeholder_left_of_the_minus_sign", 0, '\0', "-5", 2, "#-5", 1},
                    PadRow{"minus_sign_stands_where_the_separator_would", 0, ',', "-123", 3, "#-123", 1},
                    PadRow{"without_separator_only_placeholders", 0, '\0', "5", 9, "#########5", 1},
                    PadRow{"fraction_separators_count", 8, ',', "0.000,000,00", -7, "0.000,000,00", 11},
                    PadRow{"below_the_last_decimal_lies_past_the_text", 2, '\0', "0.00", -3, "0.00", 5}),
    RowName());

// An exponent whose padding would outgrow the longest text goes as far left as the text holds.
TEST(SpinEditLayout, PaddingStopsAtTheLongestText) {
    TSpinEditLayout layout;
    std::string text = "5";
    int16_t exponent = 1000;
    EXPECT_TRUE(layout.PadText(text, exponent, TDigitFormat{0, '\0'}));
    EXPECT_EQ(int(text.size()), MaxTextLength);
    // PadText lowers the caller's exponent along with the text. One digit plus padding gives
    // MaxTextLength characters, and the leftmost of these has the exponent MaxTextLength - 1.
    EXPECT_EQ(exponent, MaxTextLength - 1);
    EXPECT_EQ(layout.ActiveIndex(), 1);
    // The text is already padded to its full length here, and the bound must come out the same as
    // for the bare "5".
    EXPECT_EQ(TSpinEditLayout::FittingExponent(text, 1000, TDigitFormat{0, '\0'}), MaxTextLength - 1);
}

struct MeasureRow {
    const char* name;
    const char* text;  // padded; '#' is the placeholder digit
    int16_t activeIndex;
    TRect activeRect;  // with TextRight 131 and TextTop 2
};
TAVIK_PRINTS_ITS_NAME(MeasureRow)

class SpinEditLayoutMeasure : public testing::TestWithParam<MeasureRow> {};

TEST_P(SpinEditLayoutMeasure, RightAlignsTheTextAndFindsTheActiveCell) {
    const MeasureRow& row = GetParam();
    TSpinEditLayout layout = PlacedLayout(146, 21);
    ASSERT_EQ(layout.TextRight(), 131);
    std::string text = Padded(row.text);
    // Exponents that land on the row's active index for these texts.
    int16_t exponent = int16_t(int(text.size()) - row.activeIndex);
    // With no decimals and no separator each character is one place, so the exponent is the length
    // less the index: in "1234", index 2 is exponent 2, the hundreds.
    const TDigitFormat format{0, '\0'};
    // The row's text has just the padding its exponent needs. If PadText changed it, the expected
    // widths below would belong to another text.
    ASSERT_FALSE(layout.PadText(text, exponent, format));
    ASSERT_EQ(layout.ActiveIndex(), row.activeIndex);
    layout.Measure(text, TDemoFont());
    EXPECT_EQ(layout.TextLeft(), 131 - DemoFontWidth(row.text)) << "placeholders measure as \"0\"";
    EXPECT_EQ(layout.ActiveRect(), row.activeRect);
}

// "-5" is 5 + 8 = 13 wide and starts at 118. The minus cell therefore spans 118 to 122, its own
// width and not a digit's, and the digit follows from 123 to 130.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditLayoutMeasure,
                         testing::Values(MeasureRow{"placeholder_left_of_the_number", "##5", 1, Rect(107, 2, 114, 18)},
                                         MeasureRow{"digit_inside_the_number", "1234", 2, Rect(107, 2, 114, 18)},
                                         MeasureRow{"minus_sign_is_narrower", "-5", 1, Rect(118, 2, 122, 18)},
                                         MeasureRow{"digit_after_the_minus_sign", "-5", 2, Rect(123, 2, 130, 18)}),
                         RowName());

// Exponent -3 lies below the two decimals, so no character exists to measure. The cell takes a
// digit's width and starts at TextRight, where the text ends.
TEST(SpinEditLayout, ActiveCellPastTheTextIsADigitCellRightOfIt) {
    TSpinEditLayout layout = PlacedLayout(146, 21);
    std::string text = "0.00";
    int16_t exponent = -3;
    layout.PadText(text, exponent, TDigitFormat{2, '\0'});
    ASSERT_EQ(layout.ActiveIndex(), 5);
    layout.Measure(text, TDemoFont());
    EXPECT_EQ(layout.TextLeft(), 131 - 28);
    EXPECT_EQ(layout.ActiveRect(), Rect(131, 2, 138, 18));
}

// A client area narrower and lower than the font: the places go negative, and nothing wraps.
TEST(SpinEditLayout, ClientTooNarrowPutsThePlacesLeftOfAndAboveIt) {
    TSpinEditLayout layout = PlacedLayout(5, 3);
    // The same sums as for a normal size, left unclamped: 5 - 12 + 1 = -6 for the buttons, -6 - 4
    // = -10 for the text's right edge and (3 - 17) / 2 = -7 for its top.
    EXPECT_EQ(layout.UpButton(), (TChildBounds{-6, -1, 12, 3}));
    EXPECT_EQ(layout.DownButton(), (TChildBounds{-6, 1, 12, 3}));
    EXPECT_EQ(layout.TextRight(), -10);
    EXPECT_EQ(layout.TextTop(), -7);
    std::string text = "1.00";
    int16_t exponent = 0;
    layout.PadText(text, exponent, TDigitFormat{2, '\0'});
    layout.Measure(text, TDemoFont());
    EXPECT_EQ(layout.TextLeft(), -38);
    EXPECT_EQ(layout.ActiveRect(), Rect(-38, -7, -31, 9));
}

struct SizeRow {
    const char* name;
    TDigitFormat format;
    double minValue;
    double maxValue;
    int cellHeight;
    int16_t width;
    int16_t height;
};
TAVIK_PRINTS_ITS_NAME(SizeRow)

class SpinEditLayoutAutoSize : public testing::TestWithParam<SizeRow> {};

// The width shows the text of the limit with the longer integer part beside the buttons.
TEST_P(SpinEditLayoutAutoSize, FitsTheWidestTextOfTheRange) {
    const SizeRow& row = GetParam();
    TSpinEditLayout layout;
    const TDemoFont font(row.cellHeight);
    // The layout keeps the cell's size from this call, while FittingWidth is handed the font again
    // to measure the text, so both must get the same font.
    layout.MeasureFont(font);
    EXPECT_EQ(layout.FittingHeight(), row.height);
    EXPECT_EQ(layout.FittingWidth(TSpinEditLayout::WidestLimit(row.minValue, row.maxValue), row.format, font),
              row.width);
}

// In each row the width is the text's width plus the row's height: "65535" is 40 wide and 40 + 23
// = 63. In the tie, "-99" and "100" both have three characters, so the minimum counts: 21 + 23 =
// 44.
INSTANTIATE_TEST_SUITE_P(Ranges, SpinEditLayoutAutoSize,
                         testing::Values(SizeRow{"eight_decimals_and_commas", {8, ','}, -10000, 10000, 17, 148, 23},
                                         SizeRow{"no_decimals", {0, '\0'}, 0, 65535, 17, 63, 23},
                                         SizeRow{"blank_separator", {3, ' '}, -10000, 10000, 17, 100, 23},
                                         SizeRow{"longer_maximum_is_the_widest", {0, '\0'}, -5, 123456, 17, 71, 23},
                                         SizeRow{"on_a_tie_the_minimum", {0, '\0'}, -99, 100, 17, 44, 23},
                                         SizeRow{"smaller_font_odd_height", {0, '\0'}, 0, 9, 12, 25, 17}),
                         RowName());

// Without a window the width is estimated from the font's height, of either sign.
TEST(SpinEditLayout, EstimatedWidthCountsCharactersInFontHeights) {
    // The text "-10,000.000,000,00" has 18 characters and one more is added for the rest. In the
    // next line the negative height -13 counts as 13.
    EXPECT_EQ(TSpinEditLayout::EstimatedWidth(-10000, TDigitFormat{8, ','}, 17), (18 + 1) * 17);
    EXPECT_EQ(TSpinEditLayout::EstimatedWidth(65535, TDigitFormat{0, '\0'}, -13), (5 + 1) * 13);
    EXPECT_EQ(TSpinEditLayout().FittingHeight(), 1) << "no font measured yet";
}

// The layout that a toolkit's face asks for: no buttons, the text within a margin of the client
// area's ends, aligned right, left or centred, with a prefix and suffix around it.
struct FaceRow {
    const char* name;
    TAlignment alignment;
    int prefixWidth;
    int suffixWidth;
    int16_t textLeft;  // "1.00" (28 wide) in a client area 100 wide
    int16_t textRight;
};
TAVIK_PRINTS_ITS_NAME(FaceRow)

class SpinEditLayoutFace : public testing::TestWithParam<FaceRow> {};

TEST_P(SpinEditLayoutFace, AlignsTheTextWithinTheMargins) {
    const FaceRow& row = GetParam();
    TSpinEditLayout layout;
    layout.SetFace(TSpinEditFace{false, row.alignment, true});
    layout.MeasureFont(TDemoFont());
    layout.PlaceButtons(100, 21, row.suffixWidth, row.prefixWidth);
    std::string text = "1.00";
    int16_t exponent = 0;
    layout.PadText(text, exponent, TDigitFormat{2, '\0'});
    layout.Measure(text, TDemoFont());
    EXPECT_EQ(layout.TextLeft(), row.textLeft);
    EXPECT_EQ(layout.TextRight(), row.textRight);
    EXPECT_EQ(layout.ActiveRect(), Rect(row.textLeft, 2, row.textLeft + 7, 18)) << "the units digit";
    EXPECT_EQ(layout.Shift(), 0) << "the text fits";
    EXPECT_EQ(layout.BandLeft(), 0) << "no column is left to a frame";
    EXPECT_EQ(layout.AreaRight(), 100) << "no buttons to stop at";
}

INSTANTIATE_TEST_SUITE_P(Faces, SpinEditLayoutFace,
                         testing::Values(FaceRow{"right", taRightJustify, 0, 0, 70, 98},
                                         FaceRow{"right_left_of_a_suffix", taRightJustify, 0, 10, 60, 88},
                                         FaceRow{"left", taLeftJustify, 0, 0, 2, 30},
                                         FaceRow{"left_right_of_a_prefix", taLeftJustify, 12, 0, 14, 42},
                                         FaceRow{"centred", taCenter, 0, 0, 36, 64},
                                         FaceRow{"centred_with_prefix_and_suffix", taCenter, 12, 10, 37, 65}),
                         RowName());

// 1234.500 (60 wide) in a field of 40: the text shifts so that the active digit and its
// neighbours are shown, and stays where it is while they are.
TEST(SpinEditLayoutFaceShift, KeepsTheActiveDigitInView) {
    TSpinEditLayout layout;
    layout.SetFace(TSpinEditFace{false, taRightJustify, true});
    layout.MeasureFont(TDemoFont());
    layout.PlaceButtons(40, 21);
    const TDigitFormat format{3, '\0'};
    const auto activeAt = [&](int16_t exponent) {
        std::string text = "1234.500";
        layout.PadText(text, exponent, format);
        layout.Measure(text, TDemoFont());
        return layout.ActiveRect();
    };
    EXPECT_EQ(activeAt(-3), Rect(30, 2, 37, 18)) << "the last decimal where the text is right-aligned";
    EXPECT_EQ(layout.Shift(), 0);
    EXPECT_EQ(activeAt(-2), Rect(22, 2, 29, 18)) << "in view already: no shift";
    EXPECT_EQ(activeAt(3), Rect(2, 2, 9, 18)) << "the leading digit against the left end";
    EXPECT_EQ(layout.TextLeft(), 2);
    EXPECT_EQ(activeAt(2), Rect(10, 2, 17, 18)) << "its neighbour in view: the text stays";
    const TRect units = activeAt(0);
    EXPECT_GE(units.left, 2 + 8) << "a neighbour left of it";
    EXPECT_LE(units.right + 1, 38 - 4) << "the point and part of a decimal right of it";
    // Without the rule the text keeps the class library's place, cut at the left.
    layout.SetFace(TSpinEditFace{false, taRightJustify, false});
    EXPECT_EQ(activeAt(3), Rect(-22, 2, -15, 18));
}
