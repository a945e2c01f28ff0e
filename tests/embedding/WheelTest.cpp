// The wheel on a hosted spin edit, through Qt's wheel events: a focused control takes one step
// per notch of 120 units in the wheel's direction, high-resolution parts adding up, each step
// reported at once; an unfocused control ignores the wheel.
#include <QApplication>
#include <QWheelEvent>
#include <vector>

#include "EmbeddedWindowFixture.h"
#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "TestSupport.h"

namespace {

// The deltas go to Wheel one after another, and value and changes are what must hold after the
// last of them.
struct WheelRow {
    const char* name;
    bool focused;
    bool trackSpin;
    std::vector<int> deltas;
    double value;  // after the turns, from 10 in steps of 1
    int changes;
};

TAVIK_PRINTS_ITS_NAME(WheelRow)

class WheelSteps : public EmbeddedWindowTest, public testing::WithParamInterface<WheelRow> {
protected:
    // With no decimals and exponent 0 active one step is worth exactly 1, so a row's value minus
    // 10 is its net number of steps.
    void SetUp() override {
        EmbeddedWindowTest::SetUp();
        spin->SetDecimals(0);
        spin->SetValue(10);
        spin->SetActiveExponent(0);
        // Attached last, so that setting the value above is not counted among the changes.
        spin->OnChange = [this](TObject*) { ++changes; };
    }
    int changes = 0;
};

TEST_P(WheelSteps, OneStepPerNotchOnAFocusedControlOnly) {
    const WheelRow& row = GetParam();
    spin->SetTrackSpin(row.trackSpin);
    if (row.focused) ClickSpin();
    ASSERT_EQ(spin->Focused(), row.focused);
    for (int delta : row.deltas) Wheel(delta);
    EXPECT_EQ(spin->Value(), row.value);
    EXPECT_EQ(changes, row.changes) << "each step reports at once, held spin or not";
    EXPECT_FALSE(Probe(spin).Spinning()) << "a wheel step is no spin";
}

// The remainder carried between turns decides the less plain rows. In {100, 100, 40} the first
// turn falls short of 120, the second makes 200, steps and leaves 80, and the third completes 120
// for the second step, to 12. In {60, -120} a kept 60 would leave only -60 and no step, so 9 shows
// that a change of direction drops it.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelSteps,
    testing::Values(WheelRow{"a_notch_up_steps_up", true, true, {120}, 11, 1},
                    WheelRow{"a_notch_down_steps_down", true, true, {-120}, 9, 1},
                    WheelRow{"thirds_of_a_notch_add_up_to_one_step", true, true, {40, 40, 40}, 11, 1},
                    WheelRow{"less_than_a_notch_takes_no_step", true, true, {60, 59}, 10, 0},
                    WheelRow{"a_fast_turn_steps_once_per_notch", true, true, {360}, 13, 3},
                    WheelRow{"the_rest_of_a_notch_carries_over", true, true, {100, 100, 40}, 12, 2},
                    WheelRow{"turning_back_starts_afresh", true, true, {60, -120}, 9, 1},
                    WheelRow{"track_spin_off_still_reports_at_once", true, false, {120, 120}, 12, 2},
                    WheelRow{"an_unfocused_control_ignores_the_wheel", false, true, {120, -360}, 10, 0}),
    RowName());

using WheelEdges = EmbeddedWindowTest;

// An unused turn is left unaccepted, so the widgets under the control (a scroll area) get it.
TEST_F(WheelEdges, OnlyAFocusedControlTakesTheWheelEvent) {
    // The event is built and sent here rather than through Wheel, because its accepted flag has to
    // be read after delivery.
    const auto accepted = [this] {
        const QPointF at = SpinPoint(2, 2);
        QWheelEvent event(at, SpinWidget()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(SpinWidget(), &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(accepted()) << "unfocused";
    ClickSpin();
    EXPECT_TRUE(accepted()) << "focused";
}

TEST_F(WheelEdges, TurnsPastAnUnfocusedControlLeaveNothingBehind) {
    spin->SetDecimals(0);
    spin->SetValue(10);
    spin->SetActiveExponent(0);
    // Had these 100 units been kept, the 40 after the click would make 140 and step. On their own
    // the 40 wait for the 80 that completes a notch.
    Wheel(100);
    ClickSpin();
    Wheel(40);
    EXPECT_EQ(spin->Value(), 10);
    Wheel(80);
    EXPECT_EQ(spin->Value(), 11);
}

TEST_F(WheelEdges, AWheelHandlerThatTakesTheTurnStopsTheStep) {
    ClickSpin();
    int seen = 0;
    spin->OnMouseWheel = [&](TObject*, TShiftState, int delta, int16_t, int16_t, bool& handled) {
        seen += delta;
        // This alone keeps the value at its starting 12.5, since a full notch reaches a focused
        // control.
        handled = true;
    };
    Wheel(120);
    EXPECT_EQ(seen, 120);
    EXPECT_EQ(spin->Value(), 12.5);
}

TEST_F(WheelEdges, TheWheelStepsTheActiveDigitWithinTheRange) {
    ClickSpin();
    spin->SetActiveExponent(-2);
    Wheel(120);
    EXPECT_DOUBLE_EQ(spin->Value(), 12.51);
    // A step is now worth 1000 and would take 12.51 to -987.49, so the lower limit decides the
    // result.
    spin->SetActiveExponent(3);
    Wheel(-120);
    EXPECT_EQ(spin->Value(), 0) << "held at MinValue";
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
