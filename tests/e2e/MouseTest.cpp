// Clicks and double clicks on the demo's spin edits, each row from a freshly opened window.
#include <functional>

#include "DemoOnXvfb.h"
#include "RowName.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"

// Turns a place on a spin edit into a click on the X screen: the reference form supplies the
// layout in client coordinates, SpinEditScreenX and SpinEditScreenY shift it to the screen, and
// input_ clicks there. The value and exponent passed in must be those the program shows at that
// moment, or the point is computed for another layout.
class TDemoMouse : public TDemoOnXvfb {
public:
    // Points are found from the control's own layout of the state on the screen.
    void ClickDigit(int n, double value, int16_t exponent, int button = 1) {
        // The centre keeps the click clear of the neighbouring digits. At the start the cell of
        // 10^-3 in spin edit 1 is (75, 2)-(82, 18), which gives the point (79, 10).
        const TWindowRect cell = reference_.DigitCell(n, value, exponent);
        input_->Click(SpinEditScreenX(n, cell.X + cell.Width / 2), SpinEditScreenY(n, cell.Y + cell.Height / 2),
                      button);
    }
    void DoubleClickDigit(int n, double value, int16_t exponent) {
        const TWindowRect cell = reference_.DigitCell(n, value, exponent);
        input_->DoubleClick(SpinEditScreenX(n, cell.X + cell.Width / 2), SpinEditScreenY(n, cell.Y + cell.Height / 2));
    }
    // At client x of the text row of spin edit n.
    void ClickText(int n, int x) {
        // Here x may lie outside the text, which ClickDigit cannot express; 8 pixels below the
        // text's top stays within the row.
        input_->Click(SpinEditScreenX(n, x), SpinEditScreenY(n, Probe(reference_.SpinEdit(n)).TextTop() + 8));
    }
    void ClickSpinButton(int n, bool up, bool twice = false) {
        const TWindowRect b = reference_.SpinEditBounds(n);
        // 8 pixels in from the right edge is on the buttons; 4 from the top hits the upper one, 8
        // short of the full height the lower one.
        const int x = SpinEditScreenX(n, b.Width - 8), y = SpinEditScreenY(n, up ? 4 : b.Height - 8);
        twice ? input_->DoubleClick(x, y) : input_->Click(x, y);
    }
    TWindowRect Cell(int n, double value, int16_t exponent) { return reference_.DigitCell(n, value, exponent); }
    // Reads the reference control as it was last set. Unlike Cell, it does not put a state there
    // first.
    TSpinEditProbe Layout(int n) { return Probe(reference_.SpinEdit(n)); }
    const TXInput& Keys() { return *input_; }
};

namespace {

// Act receives the fixture itself, so a row can combine its click helpers, its layout queries and
// typed keys.
struct TMouseCase {
    const char* name;
    std::function<void(TDemoMouse&)> Act;
    TDemoState Expected;
};

const TDemoState Start = TDemoState::AtStart();

const TMouseCase MouseCases[] = {
    {"click_on_a_digit_makes_it_active", [](auto& m) { m.ClickDigit(1, 0, -1); }, Start.Set(1, 0, -1)},
    {"click_on_the_point_selects_the_units",
     [](auto& m) {
         // The decimal point follows the units digit, so a click just past the right edge of the
         // units cell lands on it, and 10^0 must become active.
         const TWindowRect units = m.Cell(1, 0, 0);
         m.ClickText(1, units.X + units.Width + 1);
     },
     Start.Set(1, 0, 0)},
    {"click_left_of_the_text_selects_one_place_more", [](auto& m) { m.ClickText(1, m.Layout(1).TextLeft() - 4); },
     Start.Set(1, 0, 1)},
    {"click_right_of_the_text_selects_the_last_decimal", [](auto& m) { m.ClickText(1, m.Layout(1).TextRight() + 1); },
     Start.Set(1, 0, -8)},
    {"double_click_zeroes_the_digits_right_of_the_clicked_one",
     [](auto& m) {
         // Typing makes the program show 0.00123, so the cell is looked up for that value. The
         // double click on 10^-4 then clears the 3 to its right.
         m.Keys().Type("123");
         m.DoubleClickDigit(1, 0.00123, -4);
     },
     Start.Set(1, 0.0012, -4)},
    {"click_on_the_up_button_steps_once", [](auto& m) { m.ClickSpinButton(1, true); }, Start.Set(1, 0.001, -3)},
    {"click_on_the_down_button_steps_once", [](auto& m) { m.ClickSpinButton(1, false); }, Start.Set(1, -0.001, -3)},
    {"double_click_on_the_up_button_steps_twice", [](auto& m) { m.ClickSpinButton(1, true, true); },
     Start.Set(1, 0.002, -3)},
    {"spin_button_of_another_spin_edit_focuses_it_and_steps", [](auto& m) { m.ClickSpinButton(2, true); },
     Start.Focused(2).Set(2, 1, 0)},
    {"click_on_a_digit_of_another_spin_edit_focuses_it_there", [](auto& m) { m.ClickDigit(6, 2145.23, 2); },
     Start.Focused(6).Set(6, 2145.23, 2)},
    {"right_click_focuses_but_keeps_the_active_digit", [](auto& m) { m.ClickDigit(6, 2145.23, 2, 3); },
     Start.Focused(6)},
};

}  // namespace

// TMouseCase needs TDemoMouse for its Act, and this class needs TMouseCase as its parameter; with
// the click helpers in a base of their own, the three can be defined one after another.
class TDemoMouseCase : public TDemoMouse, public ::testing::WithParamInterface<TMouseCase> {};

TEST_P(TDemoMouseCase, ShowsTheStateTheClicksLeave) {
    // This also establishes that the screen matches the layout from which the row's first click is
    // computed.
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    GetParam().Act(*this);
    EXPECT_TRUE(ShowsState(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Clicks, TDemoMouseCase, ::testing::ValuesIn(MouseCases), RowName());
