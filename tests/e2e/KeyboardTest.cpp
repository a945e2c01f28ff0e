// Keys as a person presses them on the demo: each row starts from a freshly opened window, and
// the screen must end up showing the row's state.
#include <functional>

#include "DemoOnXvfb.h"
#include "RowName.h"

namespace {

// One row: Keys runs once the window shows its start state, and Expected describes the whole demo,
// so controls the row leaves alone are stated with their start values.
struct TKeyboardCase {
    const char* name;
    std::function<void(const TXInput&)> Keys;
    TDemoState Expected;
};

// Must stand above the table, which is built from it when the program starts. Set and Focused
// yield a new state and leave this constant as it is, so rows cannot affect each other.
const TDemoState Start = TDemoState::AtStart();

// Spin edit 1 holds 0.00123 after "123" from its start at 10^-3, with 10^-6 active.
const TKeyboardCase KeyboardCases[] = {
    {"up_adds_the_active_digits_increment", [](auto& in) { in.Tap("Up"); }, Start.Set(1, 0.001, -3)},
    {"down_below_zero_shows_the_minus_sign", [](auto& in) { in.Tap("Down"); }, Start.Set(1, -0.001, -3)},
    {"left_moves_the_active_digit_left", [](auto& in) { in.Tap("Left"); }, Start.Set(1, 0, -2)},
    {"right_moves_the_active_digit_right", [](auto& in) { in.Tap("Right"); }, Start.Set(1, 0, -4)},
    {"left_past_the_number_pads_it_with_placeholders",
     [](auto& in) {
         // From 10^-3 five steps pass -2, -1, 0 and 1 and end at 10^2, two places beyond the
         // single digit of 0.
         for (int i = 0; i < 5; ++i) in.Tap("Left");
     },
     Start.Set(1, 0, 2)},
    {"right_stops_at_the_last_decimal",
     [](auto& in) {
         // Five steps already reach 10^-8; the sixth must change nothing.
         for (int i = 0; i < 6; ++i) in.Tap("Right");
     },
     Start.Set(1, 0, -8)},
    {"typed_digits_overwrite_and_move_right", [](auto& in) { in.Type("75"); }, Start.Set(1, 0.0075, -5)},
    {"zero_without_ctrl_types_a_zero", [](auto& in) { in.Type("0"); }, Start.Set(1, 0, -4)},
    {"ctrl_0_zeroes_the_digits_right_of_the_active_one",
     [](auto& in) {
         // The digits leave 0.00123 with 10^-6 active, the two Lefts go back to 10^-4, and ctrl+0
         // then clears the 3 at 10^-5, leaving 0.0012.
         in.Type("123");
         in.Tap("Left");
         in.Tap("Left");
         in.Tap("ctrl+0");
     },
     Start.Set(1, 0.0012, -4)},
    {"ctrl_with_the_keypad_0_zeroes_them_too",
     [](auto& in) {
         // Num Lock has to be on first: input is sent as key codes, and without it the same keypad
         // key means Insert.
         in.Tap("Num_Lock");
         in.Type("123");
         in.Tap("Left");
         in.Tap("Left");
         in.Tap("ctrl+KP_0");
     },
     Start.Set(1, 0.0012, -4)},
    {"tab_moves_the_focus_to_the_next_spin_edit", [](auto& in) { in.Tap("Tab"); }, Start.Focused(2)},
    {"shift_tab_moves_it_back",
     [](auto& in) {
         in.Tap("Tab");
         in.Tap("shift+Tab");
     },
     Start.Focused(1)},
    {"shift_tab_from_the_first_goes_round_to_the_memo", [](auto& in) { in.Tap("shift+Tab"); },
     Start.Focused(TDemoState::Memo)},
    {"keys_go_to_the_focused_spin_edit",
     [](auto& in) {
         in.Tap("Tab");
         in.Tap("Up");
     },
     Start.Focused(2).Set(2, 1, 0)},
    {"digits_are_ignored_where_the_editor_is_off_but_arrows_work",
     [](auto& in) {
         // Three Tabs lead from spin edit 1 to 4. The expected 1 comes from Up alone, so a 5 that
         // was accepted would show.
         for (int i = 0; i < 3; ++i) in.Tap("Tab");
         in.Type("5");
         in.Tap("Up");
     },
     Start.Focused(4).Set(4, 1, 0)},
};

}  // namespace

class TDemoKeyboard : public TDemoOnXvfb, public ::testing::WithParamInterface<TKeyboardCase> {};

TEST_P(TDemoKeyboard, ShowsTheStateTheKeysLeave) {
    // The keys have a meaning only from the known start, so a wrong start ends the row here and is
    // not reported as an effect of the keys.
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    GetParam().Keys(*input_);
    EXPECT_TRUE(ShowsState(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Keys, TDemoKeyboard, ::testing::ValuesIn(KeyboardCases), RowName());

// The keys of the control on other layouts: the digit row gives the digits' key codes whatever
// the layout puts on it unshifted (a French layout's "&é\"'(-è_çà", its digits on the shifted
// level), so Ctrl with the key of the 0 zeroes, as on a US layout.
namespace {

struct TLayoutCase {
    const char* name;
    const char* Layout;
};

const TLayoutCase LayoutCases[] = {{"french", "fr"}, {"german", "de"}};

}  // namespace

class TDemoKeyboardLayout : public TDemoOnXvfb, public ::testing::WithParamInterface<TLayoutCase> {
protected:
    TDemoKeyboardLayout() : TDemoOnXvfb(std::nullopt, GetParam().Layout) {}
};

TEST_P(TDemoKeyboardLayout, TypesDigitsAndZeroesWithCtrlAndTheKeyOfTheZero) {
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    input_->Type("123");
    EXPECT_TRUE(ShowsState(TDemoState::AtStart().Set(1, 0.00123, -6)));
    input_->Tap("Left");
    input_->Tap("Left");
    input_->Tap("ctrl+0");  // the key that types 0 (shifted on a French layout), with Ctrl alone
    EXPECT_TRUE(ShowsState(TDemoState::AtStart().Set(1, 0.0012, -4)));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TDemoKeyboardLayout, ::testing::ValuesIn(LayoutCases), RowName());
