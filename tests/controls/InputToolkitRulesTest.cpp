// The control under a toolkit's spin-box rules, as the faces in a toolkit use it (the Qt widget,
// the QML item): the keys of toolkits' spin boxes, rounding to the decimals, steps a face takes
// over, read-only, keyboard tracking off, prefix, suffix and special value text, and a refused
// digit told instead of raised. With the rules off, the class library's control keeps its keys.
#include <vector>

#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Gives the spin edit keys, typed characters, mouse input and program calls, then checks its
// value, active digit, text, pixels and callbacks. One table of keys runs twice, with the toolkit
// rules on and off, and expects different results; a second table tries each kind of input on a
// read-only control under both rules. The remaining tests each follow one scenario on the
// fixture's control. Where a test needs a range, it sets the limits before the value that depends
// on them.
constexpr intptr_t kCtrl = KF_CTRLDOWN;

struct ToolkitKeyRow {
    const char* name;
    uint16_t key;  // a key-down, or 0 for the typed character
    char typed;
    intptr_t flags;
    double value;  // from 1234.56 with the active digit at the units, range -10000..10000
    // The active digit expected afterwards, as a power of ten: 3 is the thousands, -2 the
    // hundredths.
    int16_t exponent;
};

TAVIK_PRINTS_ITS_NAME(ToolkitKeyRow)

class ToolkitKeys : public SpinEditFormTest, public testing::WithParamInterface<ToolkitKeyRow> {
protected:
    // Leaves the rules as they are, so a caller that wants the toolkit's must switch them on
    // first. The limits come before Show so that 1234.56 and its negative both fit.
    void Press(const ToolkitKeyRow& row) {
        E->SetMinValue(-10000);
        E->SetMaxValue(10000);
        Show(2, ',', 1234.56, 0);
        if (row.key) {
            KeyDown(row.key, row.flags);
            // The release ends the spin that an arrow key may have started.
            KeyUp(row.key, row.flags);
        } else {
            Type(row.typed);
        }
    }
};

TEST_P(ToolkitKeys, DoWhatAToolkitsSpinBoxDoes) {
    const ToolkitKeyRow& row = GetParam();
    E->SetToolkitRules(true);
    // Makes Ctrl the key that multiplies a step: with the units active, Ctrl+Up goes from 1234.56
    // to 1244.56.
    E->SetStepModifier(ssCtrl);
    Press(row);
    EXPECT_EQ(E->Value(), row.value);
    EXPECT_EQ(E->ActiveExponent(), row.exponent);
    EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ToolkitKeys,
                         testing::Values(ToolkitKeyRow{"page_up_takes_ten_steps", VK_PRIOR, 0, 0, 1244.56, 0},
                                         ToolkitKeyRow{"page_down_takes_ten_steps", VK_NEXT, 0, 0, 1224.56, 0},
                                         ToolkitKeyRow{"ctrl_up_takes_ten_steps", VK_UP, 0, kCtrl, 1244.56, 0},
                                         ToolkitKeyRow{"home_goes_to_the_leading_digit", VK_HOME, 0, 0, 1234.56, 3},
                                         ToolkitKeyRow{"end_goes_to_the_last_decimal", VK_END, 0, 0, 1234.56, -2},
                                         ToolkitKeyRow{"delete_zeroes_the_active_digit", VK_DELETE, 0, 0, 1230.56, 0},
                                         ToolkitKeyRow{"minus_sets_the_sign", 0, '-', 0, -1234.56, 0},
                                         ToolkitKeyRow{"plus_keeps_a_positive_value", 0, '+', 0, 1234.56, 0}),
                         RowName());

// The class library's control keeps its specified keys: none of these does anything there, and
// Up ignores Ctrl.
TEST_P(ToolkitKeys, AreNotTheClassLibrarys) {
    const ToolkitKeyRow& row = GetParam();
    Press(row);
    // Only the Ctrl+Up row uses this key; it takes a single step here, while the other rows must
    // leave both the value and the active digit alone.
    const bool up = row.key == VK_UP;
    EXPECT_EQ(E->Value(), up ? 1235.56 : 1234.56);
    EXPECT_EQ(E->ActiveExponent(), 0);
}

TEST_F(SpinEditFormTest, UnderToolkitRulesTheValueAndTheLimitsAreRoundedToTheDecimals) {
    E->SetValue(1.234);
    EXPECT_EQ(E->Value(), 1.234) << "the class library's rule: only shown with fewer decimals";
    E->SetToolkitRules(true);
    // Switching the rules on rounds the value already held, not just the ones set later.
    EXPECT_EQ(E->Value(), 1.23);
    E->SetMaxValue(999.996);
    // 999.996 to two decimals is 1000.00.
    EXPECT_EQ(E->MaxValue(), 1000);
    E->SetDecimals(3);
    // The limit as given is kept beside the rounded one, so more decimals bring back 999.996
    // rather than 1000.
    EXPECT_EQ(E->MaxValue(), 999.996) << "from the limit as given";
    E->SetMaxValue(1e300);
    EXPECT_EQ(E->MaxValue(), 1e300) << "beyond what the text can show";
}

TEST_F(SpinEditFormTest, TheSignOfZeroIsNoneAndASignBeyondTheRangeIsClamped) {
    E->SetToolkitRules(true);
    E->SetMinValue(0);
    E->SetMaxValue(100);
    Show(2, '\0', 0, 0);
    Type('-');
    // The text is compared because a negative zero equals zero as a number and would go unnoticed.
    EXPECT_EQ(E->Text(), "0.00");
    E->SetValue(5);
    Type('-');
    // The sign would make it -5, which is below the minimum of 0.
    EXPECT_EQ(E->Value(), 0);
}

TEST_F(SpinEditFormTest, AFaceTakesTheInputsStepsOver) {
    E->SetToolkitRules(true);
    E->SetStepModifier(ssCtrl);
    std::vector<int> steps;
    TStepDirections enabled = sdUp;
    // With this handler set the control passes on the number of steps and leaves its own value
    // alone.
    E->OnStepBy = [&](TObject*, int n) { steps.push_back(n); };
    // Asked for the directions that may step; with only sdUp, the Down key below must not reach
    // OnStepBy.
    E->OnStepsEnabled = [&](TObject*) { return enabled; };
    KeyDown(VK_UP);
    KeyDown(VK_UP, kCtrl);
    KeyDown(VK_PRIOR);
    KeyDown(VK_DOWN);  // not enabled
    Probe(E).UpButton()->Click();
    // Up gives 1, Ctrl+Up and Page Up give 10 each, and the button's click gives 1 through the
    // same handler.
    EXPECT_EQ(steps, (std::vector<int>{1, 10, 10, 1}));
    EXPECT_EQ(E->Value(), 0) << "the face steps, or not";
}

enum class TInput { Up, PageUp, Wheel, Button, Digit, Minus, Delete, CtrlZero, DoubleClick, Paste };

struct ReadOnlyRow {
    const char* name;
    TInput input;
};

TAVIK_PRINTS_ITS_NAME(ReadOnlyRow)

class ReadOnlyInput : public SpinEditFormTest, public testing::WithParamInterface<ReadOnlyRow> {
protected:
    // Turns a row's input into the message, key or click that a user would cause.
    void Give(TInput input) {
        switch (input) {
            case TInput::Up: KeyDown(VK_UP); break;
            case TInput::PageUp: KeyDown(VK_PRIOR); break;
            case TInput::Wheel: {
                // The high word of wParam carries the wheel's movement; 120 is one notch away from
                // the user.
                TMessage m{WM_MOUSEWHEEL, uintptr_t(120) << 16, PointToLParam(20, 10), 0};
                DeliverMessage(E, m);
                break;
            }
            case TInput::Button: Probe(E).UpButton()->Click(); break;
            case TInput::Digit: Type('9'); break;
            case TInput::Minus: Type('-'); break;
            case TInput::Delete: KeyDown(VK_DELETE); break;
            case TInput::CtrlZero: KeyDown('0', kCtrl); break;
            case TInput::DoubleClick: Mouse(WM_LBUTTONDBLCLK, Probe(E).TextLeft() + 1, MK_LBUTTON); break;
            case TInput::Paste:
                // The clipboard holds a number within the range, so the paste has something it
                // could otherwise apply.
                Backend().SetClipboardText("42");
                KeyDown('V', kCtrl);
                break;
        }
        // Sent after every input: a change reported only when a spin ends would otherwise escape
        // the count.
        KeyUp(VK_UP);
    }
};

TEST_P(ReadOnlyInput, ChangesNothingUnderEitherRules) {
    for (bool toolkit : {false, true}) {
        SCOPED_TRACE(toolkit ? "toolkit rules" : "the class library's");
        E->SetToolkitRules(toolkit);
        // The wide range leaves room on both sides of 1234.56, so an unchanged value cannot be the
        // work of a limit.
        E->SetMinValue(-10000);
        E->SetMaxValue(10000);
        Show(2, '\0', 1234.56, 0);
        E->SetReadOnly(true);
        int changes = 0;
        E->OnChange = [&](TObject*) { ++changes; };
        Give(GetParam().input);
        EXPECT_EQ(E->Value(), 1234.56);
        EXPECT_EQ(changes, 0);
        // The handler refers to this round's changes, so it is removed before that variable goes
        // out of scope.
        E->OnChange = nullptr;
        E->SetReadOnly(false);
    }
    EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadOnlyInput,
                         testing::Values(ReadOnlyRow{"up", TInput::Up}, ReadOnlyRow{"page_up", TInput::PageUp},
                                         ReadOnlyRow{"wheel", TInput::Wheel}, ReadOnlyRow{"button", TInput::Button},
                                         ReadOnlyRow{"digit", TInput::Digit}, ReadOnlyRow{"minus", TInput::Minus},
                                         ReadOnlyRow{"delete", TInput::Delete}, ReadOnlyRow{"ctrl_0", TInput::CtrlZero},
                                         ReadOnlyRow{"double_click", TInput::DoubleClick},
                                         ReadOnlyRow{"paste", TInput::Paste}),
                         RowName());

TEST_F(SpinEditFormTest, ReadOnlyStillMovesTheActiveDigit) {
    Show(2, '\0', 1234.56, 0);
    E->SetReadOnly(true);
    KeyDown(VK_LEFT);
    EXPECT_EQ(E->ActiveExponent(), 1);
    E->StepBy(1);
    // Left made the tens active, so one step adds 10.
    EXPECT_EQ(E->Value(), 1244.56) << "a program's step is no input";
}

TEST_F(SpinEditFormTest, WithoutKeyboardTrackingTypingIsToldOnceWhenItEnds) {
    E->SetMinValue(0);
    E->SetMaxValue(10000);
    Show(2, '\0', 1234.56, 3);
    E->SetKeyboardTracking(false);
    std::vector<double> told;
    E->OnChange = [&](TObject*) { told.push_back(E->Value()); };
    Type('5');
    Type('6');
    EXPECT_TRUE(told.empty());
    // Typing starts at the thousands and moves one place right with each digit: 5 gives 5234.56,
    // then 6 gives 5634.56. Only the report waits.
    EXPECT_EQ(E->Value(), 5634.56) << "the value is the text's";
    KeyDown(VK_RETURN);
    EXPECT_EQ(told, (std::vector<double>{5634.56}));
    // Typed back to what it was: nothing to tell.
    Show(2, '\0', 1234.56, 3);
    // Drops the first report and anything the new Show may have caused.
    told.clear();
    Type('9');
    // The 9 made it 9234.56 and moved the active digit on; back at the thousands, the 1 restores
    // 1234.56.
    E->SetActiveExponent(3);
    Type('1');
    // Losing the focus ends the typing as Enter does, but the value is the one it started from.
    G->SetFocus();
    EXPECT_TRUE(told.empty());
    // A step ends the typing, and tells its value with the step's.
    E->SetFocus();
    Type('7');
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    // Stops here on any other count, so that told[0] below exists.
    ASSERT_EQ(told.size(), 1u);
    // The value was recorded during the call, so equality shows that it was told after the step,
    // not between the digit and the step.
    EXPECT_EQ(told[0], E->Value());
}

TEST_F(SpinEditFormTest, ARefusedDigitUnderToolkitRulesIsToldNotRaised) {
    E->SetToolkitRules(true);
    E->SetMinValue(-100);
    E->SetMaxValue(100);
    Show(2, '\0', -5, 2);  // a placeholder left of the minus sign
    std::vector<char> refused;
    // Receives the digit as a character, not as a number.
    E->OnDigitRefused = [&](TObject*, char digit) { refused.push_back(digit); };
    Type('9');
    EXPECT_EQ(refused, std::vector<char>{'9'});
    EXPECT_EQ(E->Value(), -5);
    EXPECT_TRUE(Reports().empty()) << "no error box";
}

// The prefix stands left of the digits, which stay where they were; the suffix right of them,
// which move left by its width.
TEST_F(SpinEditFormTest, APrefixAndASuffixAreDrawnBesideTheDigits) {
    Show(2, '\0', 12.5, 0);
    const int textLeft = Probe(E).TextLeft(), textRight = Probe(E).TextRight();
    // Taken before the prefix is there. As the digits do not move, removing these pixels from the
    // later set leaves those of the prefix.
    const PixelSet digits = BandPixelsOf(kInk);
    E->SetPrefix("$");
    ProcessEvents();
    EXPECT_EQ(Probe(E).TextLeft(), textLeft);
    PixelSet prefixed = BandPixelsOf(kInk);
    for (const auto& p : digits) prefixed.erase(p);
    // An empty set would let the loop below pass without checking anything.
    ASSERT_FALSE(prefixed.empty());
    for (const auto& [x, y] : prefixed) EXPECT_LT(x, textLeft) << x;
    E->SetSuffix("kg");
    ProcessEvents();
    const int suffixWidth = E->Canvas()->TextWidth("kg");
    EXPECT_EQ(Probe(E).TextRight(), textRight - suffixWidth);
    // ShownText includes the prefix and the suffix, CleanText only the number.
    EXPECT_EQ(E->ShownText(), "$12.50kg");
    EXPECT_EQ(E->CleanText(), "12.50");
}

TEST_F(SpinEditFormTest, AClickOnThePrefixOrTheSuffixChoosesTheNearestDigit) {
    E->SetMinValue(0);
    E->SetMaxValue(10000);
    Show(2, '\0', 1234.5, 0);
    E->SetPrefix("$$");
    E->SetSuffix(" kg");
    ProcessEvents();
    // Three pixels outside the digits, which lies on the prefix; the thousands are the nearest
    // digit.
    Click(Probe(E).TextLeft() - 3);
    EXPECT_EQ(E->ActiveExponent(), 3) << "the leftmost digit";
    Click(Probe(E).TextRight() + 3);
    // The value is shown as 1234.50, so the nearest digit to the suffix is the hundredths.
    EXPECT_EQ(E->ActiveExponent(), -2) << "the last decimal";
}

TEST_F(SpinEditFormTest, TheSpecialValueTextStandsForTheMinimumUntilTyping) {
    E->SetMinValue(0);
    E->SetMaxValue(100);
    Show(2, '\0', 0, 0);
    E->SetSpecialValueText("Auto");
    ProcessEvents();
    EXPECT_EQ(E->ShownText(), "Auto");
    EXPECT_TRUE(BandPixelsOf(kBox).empty()) << "no digit to mark";
    // The 0 replaces the 0 at the units. It is the typing, not a change of value, that brings the
    // digits back.
    Type('0');  // the value stays the minimum, but the digits show
    EXPECT_EQ(E->ShownText(), "0.00");
    EXPECT_FALSE(BandPixelsOf(kBox).empty());
    G->SetFocus();
    EXPECT_EQ(E->ShownText(), "Auto") << "back once typing ends";
    E->StepBy(1);  // the typed digit moved the active digit to the tenths
    EXPECT_EQ(E->ShownText(), "0.10");
    // Taking the tenth off again returns to the minimum, and as no typing is under way the text
    // replaces the digits at once.
    E->StepBy(-1);
    EXPECT_EQ(E->ShownText(), "Auto");
}

// Disabled, the prefix, the suffix and the special value text are drawn in the disabled colour
// as the digits are.
TEST_F(SpinEditFormTest, DisabledTheTextsBesideTheDigitsAreGreyToo) {
    E->SetMinValue(0);
    E->SetMaxValue(100);
    Show(2, '\0', 5, 0);
    E->SetPrefix("$");
    E->SetSuffix("%");
    E->SetEnabled(false);
    ProcessEvents();
    EXPECT_TRUE(BandPixelsOf(kInk).empty()) << "no red glyph left";
    E->SetSpecialValueText("none");
    // The value must be the minimum for the special text to be shown.
    E->SetValue(0);
    ProcessEvents();
    EXPECT_TRUE(BandPixelsOf(kInk).empty()) << Describe(BandPixelsOf(kInk));
    // Having no pixels in the ink colour would also be true of an empty control, so this counts
    // what differs from the ground left of the buttons.
    int drawn = 0;
    for (int y = BandTop(); y < BandBottom(); ++y)
        for (int x = 0; x < UpLeft(); ++x) drawn += Pixel(x, y) != kGround;
    EXPECT_GT(drawn, 20) << "the special value text is there, in grey";
}

}  // namespace
