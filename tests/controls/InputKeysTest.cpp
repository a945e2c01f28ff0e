// Key-downs: Up and Down step and are consumed, Left and Right move the active digit within
// their bounds, Ctrl+0 zeroes the digits right of the active one; an OnKeyDown handler sees
// the key first.
#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Sends key-downs to a spin edit and checks the value, the active exponent and the key code that
// is left, where 0 means the control consumed it. A step adds or subtracts ten to the power of the
// active exponent, so a row pairs an exponent with the value expected from it. A second table
// resizes the control to place the next digit cell right at the left edge. The last tests put an
// OnKeyDown handler in front, which clears or replaces the key before the control acts on it.
struct KeyRow {
    const char* name;
    double value;
    int16_t exponent;
    uint16_t key;
    intptr_t flags;
    double expectedValue;
    int16_t expectedExponent;
    uintptr_t expectedKeyAfter;
};

TAVIK_PRINTS_ITS_NAME(KeyRow)

class InputKeys : public SpinEditFormTest, public testing::WithParamInterface<KeyRow> {};

TEST_P(InputKeys, ActsOnTheKeyAndConsumesOnlyTheSteps) {
    const KeyRow& row = GetParam();
    Show(2, ',', row.value, row.exponent);
    EXPECT_EQ(KeyDown(row.key, row.flags), row.expectedKeyAfter) << "key code afterwards";
    // The release ends the spin that Up or Down began, so the checks below see the finished
    // result.
    KeyUp(row.key, row.flags);
    EXPECT_EQ(E->Value(), row.expectedValue);
    EXPECT_EQ(E->ActiveExponent(), row.expectedExponent);
    EXPECT_TRUE(Reports().empty());
}

constexpr intptr_t kShift = KF_SHIFTDOWN, kCtrl = KF_CTRLDOWN, kAlt = KF_ALTDOWN;

// Exponent 1 makes Up give 1234 + 10 = 1244, and exponent 2 makes Down give 1234 - 100 = 1134,
// with the listed modifiers or without. Zeroing 1234.56 cuts behind the active digit: 1200 at
// exponent 2, 1234.5 at exponent -1. Left, Right and 0 come back unconsumed even when they act.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputKeys,
    testing::Values(KeyRow{"up_steps", 1234, 1, VK_UP, 0, 1244, 1, 0},
                    KeyRow{"up_ignores_shift", 1234, 1, VK_UP, kShift, 1244, 1, 0},
                    KeyRow{"up_ignores_ctrl", 1234, 1, VK_UP, kCtrl, 1244, 1, 0},
                    KeyRow{"up_ignores_alt", 1234, 1, VK_UP, kAlt, 1244, 1, 0},
                    KeyRow{"down_steps", 1234, 2, VK_DOWN, 0, 1134, 2, 0},
                    KeyRow{"down_ignores_ctrl_and_shift", 1234, 2, VK_DOWN, kCtrl | kShift, 1134, 2, 0},
                    KeyRow{"left_moves_a_place_left", 1234, 0, VK_LEFT, 0, 1234, 1, VK_LEFT},
                    KeyRow{"right_moves_a_place_right", 1234, 0, VK_RIGHT, 0, 1234, -1, VK_RIGHT},
                    KeyRow{"right_stops_at_the_last_decimal", 1234, -2, VK_RIGHT, 0, 1234, -2, VK_RIGHT},
                    KeyRow{"ctrl_0_zeroes_right_of_the_active_digit", 1234.56, 2, '0', kCtrl, 1200, 2, '0'},
                    KeyRow{"ctrl_keypad_0_zeroes", 1234.56, 2, VK_NUMPAD0, kCtrl, 1200, 2, VK_NUMPAD0},
                    KeyRow{"ctrl_shift_0_zeroes", 1234.56, -1, '0', kCtrl | kShift, 1234.5, -1, '0'},
                    KeyRow{"zero_key_without_ctrl_zeroes_nothing", 1234.56, 2, '0', 0, 1234.56, 2, '0'},
                    KeyRow{"keypad_0_without_ctrl_zeroes_nothing", 1234.56, 2, VK_NUMPAD0, kShift, 1234.56, 2,
                           VK_NUMPAD0},
                    KeyRow{"other_key_does_nothing", 1234.56, 0, VK_HOME, kCtrl, 1234.56, 0, VK_HOME}),
    RowName());

struct LeftBoundRow {
    const char* name;
    int cutOff;  // pixels of the next cell left of the client area
    bool moves;
};

TAVIK_PRINTS_ITS_NAME(LeftBoundRow)

class InputLeftBound : public SpinEditFormTest, public testing::WithParamInterface<LeftBoundRow> {};

// The next cell to the left would start at ActiveRect.left - DigitWidth; the control's width
// puts it where the row wants it.
TEST_P(InputLeftBound, LeftMovesOnlyWhileTheNextCellLosesAtMostOnePixel) {
    const LeftBoundRow& row = GetParam();
    Show(2, '\0', 0, 10);
    const int nextCellLeft = Probe(E).ActiveRect().left - Probe(E).DigitWidth();
    // The digits keep their distance from the right side, so narrowing the control moves them left
    // by the same number of pixels. With the next cell at 20 and cutOff 1, the width drops by 21
    // and that cell starts at -1.
    E->SetWidth(int16_t(E->Width() - nextCellLeft - row.cutOff));
    // Confirms that the resizing shifted the cells as assumed before the bound itself is tried.
    ASSERT_EQ(Probe(E).ActiveRect().left - Probe(E).DigitWidth(), -row.cutOff);
    KeyDown(VK_LEFT);
    EXPECT_EQ(E->ActiveExponent(), row.moves ? 11 : 10);
}

INSTANTIATE_TEST_SUITE_P(Bounds, InputLeftBound,
                         testing::Values(LeftBoundRow{"next_cell_whole", 0, true},
                                         LeftBoundRow{"next_cell_cut_by_one_pixel", 1, true},
                                         LeftBoundRow{"next_cell_cut_by_two_pixels", 2, false}),
                         RowName());

TEST_F(SpinEditFormTest, LeftStopsAtTheControlsLeftEdge) {
    Show(2, '\0', 0, 0);
    // The upper limit checked below fails if these presses did not reach the edge.
    for (int i = 0; i < 40; ++i) KeyDown(VK_LEFT);
    EXPECT_GE(Probe(E).ActiveRect().left, -1);
    // Left stops when the next cell would begin at -2 or less, so the present one begins at
    // DigitWidth - 2 or less. With digits 9 pixels wide it ends up between -1 and 7.
    EXPECT_LE(Probe(E).ActiveRect().left, Probe(E).DigitWidth() - 2);
}

TEST_F(SpinEditFormTest, AnOnKeyDownHandlerThatClearsTheKeyStopsTheControl) {
    Show(2, '\0', 5, 0);
    int seen = 0;
    E->OnKeyDown = [&](TObject* sender, uint16_t& key, TShiftState) {
        EXPECT_EQ(sender, E);
        ++seen;
        // A zero code leaves the control nothing to act on; unhindered, Up would give 6 and Left
        // exponent 1.
        key = 0;
    };
    KeyDown(VK_UP);
    KeyDown(VK_LEFT);
    KeyDown('0', KF_CTRLDOWN);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(E->Value(), 5);
    EXPECT_EQ(E->ActiveExponent(), 0);
    EXPECT_FALSE(Probe(E).Spinning());
}

TEST_F(SpinEditFormTest, AnOnKeyDownHandlerThatChangesTheKeyIsFollowed) {
    Show(2, '\0', 5, 0);
    E->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_DOWN) key = VK_UP;
    };
    // The step follows the replaced key, up to 6 and not down to 4, and the code still comes back
    // as consumed.
    EXPECT_EQ(KeyDown(VK_DOWN), 0u);
    EXPECT_EQ(E->Value(), 6);
}

}  // namespace
