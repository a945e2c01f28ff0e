// The size that AutoSize gives for the font and the range, and where the buttons and the text lie.
#include "LayoutFixture.h"
#include "TTavikSpinEditProbes.h"

TEST(LayoutSizing, WorkedExampleFromTheFormStream) {
    // A wrong stored size: AutoSize replaces it once the window exists.
    auto form = ShowTestForm(SpinEditForm({"Width = 10", "Height = 10", "Decimals = 8", "Increment = 0.001",
                                           "MaxValue = 10000.0", "MinValue = -10000.0", "ThousandSeparator = ','"}));
    const TTavikSpinEdit& e = *form->Find<TTavikSpinEdit>("E");
    EXPECT_EQ(Probe(e).DigitWidth(), 8);
    EXPECT_EQ(Probe(e).DigitHeight(), 17);
    EXPECT_EQ(e.Width(), 148) << "-10,000.000,000,00 is 125 wide, plus the height";
    EXPECT_EQ(e.Height(), 23) << "17 + 17 div 3 = 22, made odd";
    EXPECT_EQ(e.ClientWidth(), 146);
    EXPECT_EQ(e.ClientHeight(), 21);
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(135, -1, 147, 11));
    EXPECT_EQ(Probe(e).DownButton()->BoundsRect(), Rect(135, 10, 147, 22));
    EXPECT_EQ(Probe(e).TextRight(), 131);
    EXPECT_EQ(Probe(e).TextTop(), 2);
    EXPECT_EQ(e.Text(), "0.000,000,00");
    EXPECT_EQ(Probe(e).TextLeft(), 47);
    EXPECT_EQ(Probe(e).ActiveIndex(), 5) << "the third decimal";
    EXPECT_EQ(Probe(e).ActiveRect(), Rect(75, 2, 82, 18));
    EXPECT_TRUE(Probe(e).LayoutValid());
}

TEST(LayoutSizing, SizeFollowsTheFontAndTheLimitWithTheLongerIntegerPart) {
    struct Row {
        const char* name;
        std::vector<std::string_view> properties;
        int width;  // 0: not checked
        int height;
        int digitHeight;
    };
    const Row rows[] = {
        {"range_0_to_65535_measures_65535", {"Decimals = 0", "MaxValue = 65535.0"}, 63, 23, 17},
        {"blank_separator_measures_the_lower_limit",
         {"Decimals = 3", "MaxValue = 10000.0", "MinValue = -10000.0", "ThousandSeparator = ' '"},
         100,
         23,
         17},
        {"equal_leading_exponents_measure_the_lower_limit",  // "-5", though "100" is wider
         {"Decimals = 0", "MaxValue = 100.0", "MinValue = -5.0"},
         13 + 23,
         23,
         17},
        {"font_with_a_zero_12_high_is_17_high",
         {"Decimals = 0", "MaxValue = 65535.0", "ParentFont = False", "Font.Height = 12", "Font.Name = 'Arial'"},
         0,
         17,
         12},
        {"no_range_keeps_the_width", {"Width = 77", "Height = 5"}, 77, 23, 17},
        // The width after the limits: while only one is set, there is a range, and the estimate
        // without a window replaces the width.
        {"equal_nonzero_limits_are_no_range", {"MaxValue = 5.0", "MinValue = 5.0", "Width = 90"}, 90, 23, 17},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto form = ShowTestForm(SpinEditForm(row.properties));
        const TTavikSpinEdit& e = *form->Find<TTavikSpinEdit>("E");
        ASSERT_EQ(Probe(e).DigitHeight(), row.digitHeight);
        if (row.width) {
            EXPECT_EQ(e.Width(), row.width);
        }
        EXPECT_EQ(e.Height(), row.height);
        EXPECT_EQ(e.Height() % 2, 1) << "the height is always odd";
        // Whatever the size, the buttons stand at the right edge, one pixel beyond the client
        // area there, above it and below it, and share the middle row.
        const int cw = e.ClientWidth(), ch = e.ClientHeight(), bw = Probe(e).DigitWidth() + Probe(e).DigitWidth() / 2;
        EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(cw - bw + 1, -1, cw + 1, ch / 2 + 1));
        EXPECT_EQ(Probe(e).DownButton()->BoundsRect(), Rect(cw - bw + 1, ch / 2, cw + 1, ch + 1));
        EXPECT_EQ(Probe(e).TextRight(), Probe(e).UpButton()->Left() - Probe(e).DigitWidth() / 2);
        EXPECT_EQ(Probe(e).TextTop(), (ch - Probe(e).DigitHeight()) / 2);
    }
}

// The widest display text (18 decimals, limits of 173 integer digits, separators: 255
// characters) in a large font is far wider than the 16-bit geometry holds: the size stops at its
// largest value instead of wrapping.
TEST(LayoutSizing, SizeStaysWithinTheGeometryForTheWidestTextsAndLargestFonts) {
    struct Row {
        const char* name;
        const char* fontHeight;
        bool window;  // without one the width is estimated from the font's height
    };
    const Row rows[] = {
        {"character_height_300_with_window", "Font.Height = -300", true},
        {"character_height_300_without_window", "Font.Height = -300", false},
        {"largest_cell_height_with_window", "Font.Height = 1000", true},
        {"largest_cell_height_without_window", "Font.Height = 1000", false},
        {"largest_character_height_with_window", "Font.Height = -1000", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The font first: without a window the estimate follows the font of the moment.
        const std::string text =
            SpinEditForm({"ParentFont = False", "Font.Name = 'Arial'", row.fontHeight, "Decimals = 18",
                          "ThousandSeparator = ','", "MaxValue = 1.0E172", "MinValue = -1.0E172"});
        std::unique_ptr<TTestForm> form = row.window ? ShowTestForm(text) : std::make_unique<TTestForm>(nullptr, text);
        const TTavikSpinEdit& e = *form->Find<TTavikSpinEdit>("E");
        ASSERT_EQ(e.HandleAllocated(), row.window);
        EXPECT_EQ(e.Width(), INT16_MAX) << "far wider than the geometry holds";
        EXPECT_GT(e.Height(), 0);
        EXPECT_EQ(e.Height() % 2, 1);
    }
}
