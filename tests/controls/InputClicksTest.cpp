// Clicks choose the active digit by the position under the pointer; right and middle clicks only
// focus or repaint; a double click zeroes the digits right of the digit double-clicked.
#include <functional>
#include <vector>

#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Drives a spin edit with mouse messages and checks which digit becomes active and what gets
// repainted. A table row gives a starting state and the exponent expected for a click on each
// character; the state is put back before such a click, because the click moves the active digit
// and the text can change with it. Right and middle buttons run through a second table, first with
// the focus elsewhere and then with it on the control. The closing tests send left clicks and the
// full four-message double click and read back value, exponent and event order.
struct ClickRow {
    const char* name;
    int16_t decimals;
    char separator;
    double value;
    int16_t exponent;  // the state each click starts from
    const char* text;
    std::vector<int> exponentByCharacter;
    int leftOfText;
    int rightOfText;
};

TAVIK_PRINTS_ITS_NAME(ClickRow)

class InputClicks : public SpinEditFormTest, public testing::WithParamInterface<ClickRow> {
protected:
    void Reset() { Show(GetParam().decimals, GetParam().separator, GetParam().value, GetParam().exponent); }
    // The position comes as a function because it has to be measured after Reset: value 5 shows
    // two placeholders while exponent 2 is active, and an earlier click that moved the active
    // digit can have changed such a text.
    int ExponentAfterClickAt(const std::function<int()>& x) {
        Reset();
        Click(x());
        return E->ActiveExponent();
    }
};

// Each character is clicked on its first and on its last pixel column: a boundary belongs to
// the position on its right.
TEST_P(InputClicks, SelectsThePositionUnderThePointer) {
    const ClickRow& row = GetParam();
    Reset();
    // This check and the next are fatal, since the loop below indexes the row's text and its
    // expected exponents by the same i.
    ASSERT_EQ(E->Text(), row.text);
    ASSERT_EQ(row.exponentByCharacter.size(), E->Text().size());
    for (size_t i = 0; i < row.exponentByCharacter.size(); ++i) {
        // A placeholder is an unprintable character, so failure messages show it as #.
        const char ch = row.text[i] == PlaceholderDigit ? '#' : row.text[i];
        EXPECT_EQ(ExponentAfterClickAt([&] { return CharLeft(i); }), row.exponentByCharacter[i])
            << "first column of character " << i << " '" << ch << "'";
        // At the last character this calls CharLeft with an index equal to the text's length,
        // which has to give the column just past the text.
        EXPECT_EQ(ExponentAfterClickAt([&] { return CharLeft(i + 1) - 1; }), row.exponentByCharacter[i])
            << "last column of character " << i << " '" << ch << "'";
    }
    // One pixel before the text counts as the place above the first character, so 1,234.56, whose
    // first digit has exponent 3, gives 4.
    EXPECT_EQ(ExponentAfterClickAt([&] { return Probe(E).TextLeft() - 1; }), row.leftOfText) << "left of the text";
    EXPECT_EQ(ExponentAfterClickAt([&] { return 0; }), row.leftOfText) << "at the control's left edge";
    // No place follows the last decimal, so a click past the text takes that one, -2 with two
    // decimals.
    EXPECT_EQ(ExponentAfterClickAt([&] { return Probe(E).TextRight(); }), row.rightOfText) << "right of the text";
    EXPECT_EQ(ExponentAfterClickAt([&] { return UpLeft() - 1; }), row.rightOfText) << "just left of the buttons";
}

// A separator counts with the digit on its right, the decimal point with the digit on its left: in
// 1,234.56 the comma gives 2 and the point 0, and in 1.234.56 the two dots do the same. The
// placeholder text is split into two literals because a hex escape takes in the hex digits that
// follow, and \x015 would be one character.
INSTANTIATE_TEST_SUITE_P(
    Texts, InputClicks,
    testing::Values(
        ClickRow{"comma_separated_two_decimals", 2, ',', 1234.56, -2, "1,234.56", {3, 2, 2, 1, 0, 0, -1, -2}, 4, -2},
        ClickRow{"comma_separated_four_decimals", 4, ',', 1.2345, -4, "1.234,5", {0, 0, -1, -2, -3, -4, -4}, 1, -4},
        ClickRow{"dot_separated_two_decimals", 2, '.', 1234.56, -2, "1.234.56", {3, 2, 2, 1, 0, 0, -1, -2}, 4, -2},
        ClickRow{"dot_separated_one_decimal", 1, '.', 1234.5, -1, "1.234.5", {3, 2, 2, 1, 0, 0, -1}, 4, -1},
        ClickRow{"minus_sign_is_a_position", 2, '\0', -5, 0, "-5.00", {1, 0, 0, -1, -2}, 2, -2},
        ClickRow{"placeholders_are_positions",
                 2,
                 '\0',
                 5,
                 2,
                 "\x01\x01"
                 "5.00",
                 {2, 1, 0, 0, -1, -2},
                 3,
                 -2},
        ClickRow{"no_decimals", 0, ',', 12345, 0, "12,345", {4, 3, 2, 2, 1, 0}, 5, 0}),
    RowName());

struct OtherButtonRow {
    const char* name;
    uint32_t message;
    uintptr_t keys;
};

TAVIK_PRINTS_ITS_NAME(OtherButtonRow)

class InputOtherButtons : public SpinEditFormTest, public testing::WithParamInterface<OtherButtonRow> {};

// The press lands on the 1, which a left click would make active as exponent 3, so an exponent
// still at -2 shows that nothing was selected.
TEST_P(InputOtherButtons, OnlyFocusOrRepaint) {
    Show(2, ',', 1234.56, -2);
    G->SetFocus();
    Mouse(GetParam().message, CharLeft(0), GetParam().keys);
    EXPECT_TRUE(E->Focused()) << "the click gives the control the focus";
    EXPECT_EQ(E->ActiveExponent(), -2);

    // Paint still owed from the focus change is worked off first; otherwise it could wipe the
    // smear, and the check would pass without the second press.
    ProcessEvents();
    Smear(Rect(CharLeft(0), BandTop(), CharLeft(1), BandBottom()), 0x00FF00);
    Mouse(GetParam().message, CharLeft(0), GetParam().keys);
    EXPECT_TRUE(PixelsOf(0x00FF00, 0, BandTop(), UpLeft(), BandBottom()).empty()) << "a focused control repaints";
    EXPECT_EQ(E->ActiveExponent(), -2);
    EXPECT_EQ(E->Value(), 1234.56);
}

INSTANTIATE_TEST_SUITE_P(Buttons, InputOtherButtons,
                         testing::Values(OtherButtonRow{"right", WM_RBUTTONDOWN, MK_RBUTTON},
                                         OtherButtonRow{"middle", WM_MBUTTONDOWN, MK_MBUTTON},
                                         OtherButtonRow{"right_double", WM_RBUTTONDBLCLK, MK_RBUTTON}),
                         RowName());

TEST_F(SpinEditFormTest, ALeftClickOnAnUnfocusedControlFocusesAndSelects) {
    Show(2, ',', 1234.56, -2);
    G->SetFocus();
    // Index 2 is the digit 2, as the comma takes index 1, and its exponent is 2 as well.
    Click(CharLeft(2));
    EXPECT_TRUE(E->Focused());
    EXPECT_EQ(E->ActiveExponent(), 2);
    EXPECT_FALSE(BandPixelsOf(kBox).empty());
}

TEST_F(SpinEditFormTest, ADoubleClickZeroesRightOfTheDigitAndKeepsItActive) {
    Show(2, ',', 1234.56, -2);
    std::vector<std::string> events;
    // Recording the text inside the handler shows that it is already up to date when OnChange
    // runs.
    E->OnChange = [&](TObject*) { events.push_back("change " + E->Text()); };
    E->OnDblClick = [&](TObject*) { events.push_back("double click"); };
    const int x = CharLeft(3);  // the 3
    // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of another
    // WM_LBUTTONDOWN. The first press has by then made the 3 active, exponent 1, and zeroing below
    // it turns 1234.56 into 1230.
    Mouse(WM_LBUTTONDOWN, x, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, x);
    Mouse(WM_LBUTTONDBLCLK, x, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, x);
    EXPECT_EQ(E->Value(), 1230);
    EXPECT_EQ(E->ActiveExponent(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"change 1,230.00", "double click"}));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpinEditFormTest, ADoubleClickWorksWithTheEditorDisabled) {
    Show(2, ',', 1234.56, -2);
    // EditorEnabled does not hold back the mouse: the double click on the 1 still leaves 1000 with
    // exponent 3 active.
    E->SetEditorEnabled(false);
    const int x = CharLeft(0);
    Mouse(WM_LBUTTONDOWN, x, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, x);
    Mouse(WM_LBUTTONDBLCLK, x, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, x);
    EXPECT_EQ(E->Value(), 1000);
    EXPECT_EQ(E->ActiveExponent(), 3);
}

}  // namespace
