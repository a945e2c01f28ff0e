// The six spin edits as the stream configures them, what they keep from their construction,
// and the size each takes once its window exists.
#include "DemoFormFixture.h"
#include "RowName.h"
#include "TColor.h"
#include "TTavikSpinEditProbes.h"

namespace {

struct SpinEditRow {
    const char* name;
    TTavikSpinEdit* TDemoForm::*field;
    // The font's "0", and the bounds once the window exists (AutoSize).
    int16_t digitWidth, digitHeight;
    int16_t left, top, width, height;
    int16_t decimals;
    double increment, minValue, maxValue, value;
    char separator;
    bool editorEnabled;
    bool ctl3D, parentCtl3D, parentFont;
    int fontHeight;
    int16_t tabOrder;
    int16_t activeExponent;
    const char* text;
};
TAVIK_PRINTS_ITS_NAME(SpinEditRow)

class DemoSpinEdit : public ShownDemoForm, public testing::WithParamInterface<SpinEditRow> {};

TEST_P(DemoSpinEdit, HasItsConfiguration) {
    const SpinEditRow& row = GetParam();
    const TTavikSpinEdit& e = *(form->*row.field);
    EXPECT_EQ(e.Decimals(), row.decimals);
    EXPECT_EQ(e.Increment(), row.increment);
    EXPECT_EQ(e.ActiveExponent(), row.activeExponent);
    EXPECT_EQ(e.MinValue(), row.minValue);
    EXPECT_EQ(e.MaxValue(), row.maxValue);
    EXPECT_EQ(e.Value(), row.value);
    EXPECT_EQ(e.ThousandSeparator(), row.separator);
    EXPECT_EQ(e.Text(), row.text);
    EXPECT_EQ(e.EditorEnabled(), row.editorEnabled);
    EXPECT_EQ(e.Ctl3D(), row.ctl3D);
    EXPECT_EQ(e.ParentCtl3D(), row.parentCtl3D);
    EXPECT_EQ(e.ParentFont(), row.parentFont);
    EXPECT_EQ(e.Font()->Height(), row.fontHeight);
    EXPECT_EQ(e.Font()->Name(), "Arial");
    EXPECT_EQ(e.Font()->Color(), clWindowText);
    EXPECT_EQ(e.Font()->Style(), 0);
    EXPECT_EQ(e.TabOrder(), row.tabOrder);
    EXPECT_TRUE(e.TabStop());
    // As constructed.
    EXPECT_TRUE(e.AutoSize());
    EXPECT_EQ(e.BorderStyle(), bsSingle);
    EXPECT_TRUE(e.TrackSpin());
    EXPECT_FALSE(e.OnChange);
    EXPECT_FALSE(e.OnSetIncrement);
    EXPECT_FALSE(e.OnClick);
    EXPECT_FALSE(e.OnDblClick);
    EXPECT_FALSE(e.OnEnter);
    EXPECT_FALSE(e.OnExit);
    EXPECT_EQ(e.Color(), clWindow);
    EXPECT_FALSE(e.ParentColor());
    EXPECT_TRUE(e.Enabled());
    EXPECT_TRUE(e.Visible());

    ASSERT_TRUE(e.HandleAllocated());
    EXPECT_EQ(Probe(e).DigitWidth(), row.digitWidth);
    EXPECT_EQ(Probe(e).DigitHeight(), row.digitHeight);
    EXPECT_EQ(e.BoundsRect(), Rect(row.left, row.top, row.left + row.width, row.top + row.height))
        << e.Width() << " x " << e.Height();
    EXPECT_TRUE(Probe(e).LayoutValid());
}

// Sizes by the layout rules: height = DigitHeight + DigitHeight div 3, made odd; width = the
// text of the limit with the longer integer part plus the height, or the width as streamed
// without a limit. Arial at cell height 17: "0" 8 wide, "," "." " " 4, "-" 5; at 30: "0" 14
// wide; at 12: "0" 6 wide.
// clang-format off: one row a line, as the columns read
const SpinEditRow kRows[] = {
    // "-10,000.000,000,00" 125 + 23.
    {"eight_decimals_comma_symmetric_range",
     &TDemoForm::TavikSpinEdit1,
     8,
     17,
     32,
     68,
     148,
     23,
     8,
     0.001,
     -10000,
     10000,
     0,
     ',',
     true,
     false,
     false,
     true,
     17,
     0,
     -3,
     "0.000,000,00"},
    // "65535" 40 + 23.
    {"no_decimals_to_65535",
     &TDemoForm::TavikSpinEdit2,
     8,
     17,
     256,
     68,
     63,
     23,
     0,
     1,
     0,
     65535,
     0,
     '\0',
     true,
     true,
     true,
     true,
     17,
     1,
     0,
     "0"},
    // No limit: the streamed width stays.
    {"two_decimals_no_limit",
     &TDemoForm::TavikSpinEdit3,
     8,
     17,
     424,
     68,
     104,
     23,
     2,
     1,
     0,
     0,
     0,
     '\0',
     true,
     true,
     true,
     true,
     17,
     2,
     0,
     "0.00"},
    // "-10 000.000" 77 + 23.
    {"three_decimals_blank_separator_editor_off",
     &TDemoForm::TavikSpinEdit4,
     8,
     17,
     48,
     188,
     100,
     23,
     3,
     1,
     -10000,
     10000,
     0,
     ' ',
     false,
     true,
     true,
     true,
     17,
     3,
     0,
     "0.000"},
    // 30 + 10 = 40, made 41; "65535" 70 + 41.
    {"large_font_to_65535",
     &TDemoForm::TavikSpinEdit5,
     14,
     30,
     232,
     188,
     111,
     41,
     0,
     1,
     0,
     65535,
     0,
     '\0',
     true,
     false,
     false,
     false,
     30,
     4,
     0,
     "0"},
    // 12 + 4 = 16, made 17; no limit: the streamed width stays.
    {"small_font_no_limit",
     &TDemoForm::TavikSpinEdit6,
     6,
     12,
     448,
     188,
     65,
     17,
     2,
     1,
     0,
     0,
     2145.23,
     '\0',
     true,
     true,
     true,
     false,
     12,
     5,
     0,
     "2145.23"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Instances, DemoSpinEdit, testing::ValuesIn(kRows), RowName());

}  // namespace
