// A disabled spin edit, or one inside a disabled window, takes no mouse input: presses on its
// spin buttons, clicks and double clicks on its digits and wheel turns change nothing and fire
// no event; the press goes to the enabled window beneath instead. The input is real mouse input
// at the top-level window, which Qt routes itself; the enabled rows show that the same input does
// reach an enabled control.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "RowName.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"
#include "WindowInput.h"

namespace {

// Builds a form with a panel and a focused spin edit inside it, sends one mouse gesture through
// the top-level Qt window and checks who received it. A table crosses the gesture with the window
// that is disabled. Handlers on the spin edit append to a shared event list, while those on the
// panel and the form note the window that took a press. They are attached at the end of the
// set-up, so that the list starts empty. A disabled row must leave value, active digit and list
// untouched.
enum class Gesture { PressUpButton, PressDownButton, ClickDigit, DoubleClickDigit, Wheel };
// ItsParent disables the panel alone; the spin edit's own flag is left as it is, so the input has
// to be blocked through the parent.
enum class Disabled { Nothing, TheControl, ItsParent };

struct DisabledRow {
    const char* name;
    Gesture gesture;
    Disabled disabled;
};

TAVIK_PRINTS_ITS_NAME(DisabledRow)

class DisabledInput : public testing::TestWithParam<DisabledRow> {
protected:
    // The starting state leaves room for a gesture to show: 1234.5 lies well inside 0 to 10000, so
    // a step of 1 either way is not clamped, and active exponent 0 differs from the 3 of the digit
    // that gets clicked.
    void SetUp() override {
        Reports().clear();
        form = ShowTestForm(
            "object F: TTestForm\n"
            "  ClientWidth = 320\n"
            "  ClientHeight = 90\n"
            "  Font.Height = 17\n"
            "  Font.Name = 'Arial'\n"
            "end\n");
        // A window between the form and the control, to be disabled in its turn.
        panel = new TCustomControl(form.get());
        panel->SetBounds(10, 10, 280, 60);
        panel->SetParent(form.get());
        spin = new TTavikSpinEdit(form.get());
        spin->SetBounds(8, 8, 150, 23);
        spin->SetParent(panel);
        spin->SetDecimals(2);
        spin->SetMinValue(0);
        spin->SetMaxValue(10000);
        spin->SetValue(1234.5);
        spin->SetActiveExponent(0);
        // The wheel row for an enabled control expects a focused one.
        spin->SetFocus();
        ProcessEvents();
        // A failure here is fatal in SetUp, so googletest skips the test body.
        ASSERT_TRUE(spin->Focused());
        Record();
    }

    // The form goes first and pending events are run after it, so that reports raised during
    // destruction are caught too. A report left by then fails the test, and the list is emptied
    // for the next one.
    void TearDown() override {
        form.reset();
        ProcessEvents();
        for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
        Reports().clear();
    }

    void Record() {
        // The handler that note builds keeps its own copy of the name pointer; the names are
        // string literals, so they outlive this call.
        const auto note = [this](const char* what) { return [this, what](TObject*) { events.push_back(what); }; };
        spin->OnChange = note("OnChange");
        spin->OnSetIncrement = note("OnSetIncrement");
        spin->OnClick = note("OnClick");
        spin->OnDblClick = note("OnDblClick");
        spin->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int16_t, int16_t) {
            events.push_back("OnMouseDown");
        };
        spin->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int16_t, int16_t) {
            events.push_back("OnMouseUp");
        };
        spin->OnMouseMove = [this](TObject*, TShiftState, int16_t, int16_t) { events.push_back("OnMouseMove"); };
        spin->OnMouseWheel = [this](TObject*, TShiftState, int, int16_t, int16_t, bool&) {
            events.push_back("OnMouseWheel");
        };
        // The two outer windows do not write to events, since a press falling through to them is
        // expected in the disabled rows. The loop variable is captured by value, so each handler
        // records the window it was set on.
        for (TControl* window : {static_cast<TControl*>(panel), static_cast<TControl*>(form.get())})
            window->OnMouseDown = [this, window](TObject*, TMouseButton, TShiftState, int16_t, int16_t) {
                pressed = window;
            };
    }

    // The middle of a spin button, or of the first digit ("1" of 1234.50, the thousands).
    QPoint Target(Gesture gesture) const {
        // The wheel and both digit gestures leave this null and share the digit as their target.
        const TControl* button = gesture == Gesture::PressUpButton     ? Probe(spin).UpButton()
                                 : gesture == Gesture::PressDownButton ? Probe(spin).DownButton()
                                                                       : nullptr;
        // The point is converted to top-level window coordinates, because that is where the
        // gesture is sent.
        if (button) return WindowPointOf(*button, button->Width() / 2, button->Height() / 2);
        // Half a digit in from the text's corner lies inside the 1, whose exponent is 3.
        return WindowPointOf(*spin, Probe(spin).TextLeft() + Probe(spin).DigitWidth() / 2,
                             Probe(spin).TextTop() + Probe(spin).DigitHeight() / 2);
    }

    // Sends the gesture to the top-level window and not to the spin edit, so the routing past a
    // disabled window is exercised as well. Pending events are run before it returns, which lets
    // the checks look at the settled state.
    void Give(Gesture gesture) {
        QWindow* window = TopLevelWindowOf(*spin);
        const QPoint at = Target(gesture);
        switch (gesture) {
            // mouseClick presses and releases, so a spin begun on a button also ends within the
            // gesture.
            case Gesture::PressUpButton:
            case Gesture::PressDownButton:
            case Gesture::ClickDigit: QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at); break;
            case Gesture::DoubleClickDigit: QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at); break;
            case Gesture::Wheel: WheelAt(window, at, 120); break;
        }
        ProcessEvents();
    }

    std::unique_ptr<TTestForm> form;
    TCustomControl* panel = nullptr;
    TTavikSpinEdit* spin = nullptr;
    std::vector<std::string> events;
    // Stays null when neither outer window got a press; a later press overwrites an earlier one.
    const TControl* pressed = nullptr;  // the window outside the control that took a press
};

TEST_P(DisabledInput, ReachesOnlyAnEnabledControl) {
    const DisabledRow& row = GetParam();
    if (row.disabled == Disabled::TheControl) spin->SetEnabled(false);
    if (row.disabled == Disabled::ItsParent) panel->SetEnabled(false);
    // Events fired by the disabling itself are not cleared from the list, so they would fail the
    // row as well.
    ProcessEvents();
    Give(row.gesture);
    // Either sign counts, because a step changes the value and a digit click the exponent. 1234.5
    // has an exact binary form, so the plain comparison is reliable.
    const bool changed = spin->Value() != 1234.5 || spin->ActiveExponent() != 0;
    if (row.disabled == Disabled::Nothing) {
        EXPECT_TRUE(changed) << "the input reaches an enabled control";
        EXPECT_FALSE(events.empty());
        return;
    }
    EXPECT_FALSE(changed) << "value " << spin->Value() << ", active exponent " << spin->ActiveExponent();
    EXPECT_EQ(events, std::vector<std::string>{});
    // No trace of a half-begun press may remain either: neither a spin, nor a button that believes
    // it is held, nor a captured mouse.
    EXPECT_FALSE(Probe(spin).Spinning());
    EXPECT_FALSE(Probe(spin).UpButton()->Dragging() || Probe(spin).DownButton()->Dragging());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // A wheel turn is no press, so pressed has nothing to show for it.
    if (row.gesture != Gesture::Wheel) {
        // With the spin edit disabled the panel around it takes the press; with the panel disabled
        // it goes one level further, to the form. The cast gives both branches a common pointer
        // type.
        const TControl* enabledParent =
            row.disabled == Disabled::TheControl ? static_cast<TControl*>(panel) : form.get();
        EXPECT_EQ(pressed, enabledParent) << "the press goes to the nearest enabled window under the pointer";
    }
}

// Five gestures times three states make fifteen rows. An enabled row guards its disabled partners:
// if the gesture missed its target, they would pass for the wrong reason.
INSTANTIATE_TEST_SUITE_P(
    Mouse, DisabledInput,
    testing::Values(
        DisabledRow{"up_button_steps_an_enabled_control", Gesture::PressUpButton, Disabled::Nothing},
        DisabledRow{"down_button_steps_an_enabled_control", Gesture::PressDownButton, Disabled::Nothing},
        DisabledRow{"a_click_moves_the_digit_of_an_enabled_control", Gesture::ClickDigit, Disabled::Nothing},
        DisabledRow{"a_double_click_zeroes_on_an_enabled_control", Gesture::DoubleClickDigit, Disabled::Nothing},
        DisabledRow{"the_wheel_steps_an_enabled_focused_control", Gesture::Wheel, Disabled::Nothing},
        DisabledRow{"up_button_of_a_disabled_control", Gesture::PressUpButton, Disabled::TheControl},
        DisabledRow{"down_button_of_a_disabled_control", Gesture::PressDownButton, Disabled::TheControl},
        DisabledRow{"click_on_a_digit_of_a_disabled_control", Gesture::ClickDigit, Disabled::TheControl},
        DisabledRow{"double_click_on_a_disabled_control", Gesture::DoubleClickDigit, Disabled::TheControl},
        DisabledRow{"wheel_over_a_disabled_control", Gesture::Wheel, Disabled::TheControl},
        DisabledRow{"up_button_in_a_disabled_parent", Gesture::PressUpButton, Disabled::ItsParent},
        DisabledRow{"down_button_in_a_disabled_parent", Gesture::PressDownButton, Disabled::ItsParent},
        DisabledRow{"click_on_a_digit_in_a_disabled_parent", Gesture::ClickDigit, Disabled::ItsParent},
        DisabledRow{"double_click_in_a_disabled_parent", Gesture::DoubleClickDigit, Disabled::ItsParent},
        DisabledRow{"wheel_in_a_disabled_parent", Gesture::Wheel, Disabled::ItsParent}),
    RowName());

}  // namespace
