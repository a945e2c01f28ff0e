// The spin: while an arrow key is held, TrackSpin decides whether OnChange fires at each step or
// once when a key is released; StepUp and StepDown take the focus first.
#include <functional>

#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "ValueModelFixture.h"

namespace {

struct SpinRow {
    const char* name;
    bool trackSpin;
    double maxValue;  // the range is 0..maxValue; 0 is no limit
    double start;
    int steps;
    int firedWhileHeld;
    int firedAtRelease;
    double end;
};
TAVIK_PRINTS_ITS_NAME(SpinRow)

class HeldUpArrow : public ShownSpinEdit, public testing::WithParamInterface<SpinRow> {};

// The range is set before the start value, which it would otherwise clamp, and logging begins last
// so that reaching the start value is not counted.
TEST_P(HeldUpArrow, FiresOnChangeAsTrackSpinSays) {
    const SpinRow& row = GetParam();
    edit->SetMaxValue(row.maxValue);
    edit->SetValue(row.start);
    edit->SetTrackSpin(row.trackSpin);
    LogEvents();
    // The first message is a fresh press and the later ones carry the repeat flag, as a key held
    // down sends them.
    for (int i = 0; i < row.steps; ++i) Key(WM_KEYDOWN, VK_UP, i ? KF_REPEAT : 0);
    // The spin is on even when every step was clamped and the value never moved.
    EXPECT_TRUE(Probe(edit).Spinning());
    EXPECT_EQ(Count("OnChange"), row.firedWhileHeld);
    // A change is owed only if TrackSpin is off and some step really altered the value. In the
    // fully clamped row nothing is owed, so the release has nothing to fire.
    EXPECT_EQ(Probe(edit).ChangePending(), !row.trackSpin && row.firedAtRelease == 1);
    Key(WM_KEYUP, VK_UP);
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_FALSE(Probe(edit).ChangePending());
    EXPECT_EQ(Count("OnChange"), row.firedWhileHeld + row.firedAtRelease);
    EXPECT_EQ(edit->Value(), row.end);
}

// In the partly clamped row the range is 0..5: five of the ten steps move the value, five are
// clamped, and the release fires a single OnChange with the value at 5.
const SpinRow kRows[] = {
    {"track_spin_off_fires_once_at_the_release", false, 0, 0, 10, 0, 1, 10},
    {"track_spin_on_fires_at_every_step", true, 0, 0, 10, 10, 0, 10},
    {"track_spin_off_every_step_clamped_fires_nothing", false, 100, 100, 10, 0, 0, 100},
    {"track_spin_on_every_step_clamped_fires_nothing", true, 100, 100, 10, 0, 0, 100},
    {"track_spin_off_partly_clamped_fires_once", false, 5, 0, 10, 0, 1, 5},
};
INSTANTIATE_TEST_SUITE_P(Spins, HeldUpArrow, testing::ValuesIn(kRows), RowName());

using Spin = ShownSpinEdit;

// Two steps with TrackSpin off leave a change owed. Switching it on does not deliver that change,
// and neither does the release, which then ends the spin without firing.
TEST_F(Spin, TrackSpinSwitchedOnDuringTheSpinLeavesTheChangeOwedUntilTheNextChange) {
    edit->SetTrackSpin(false);
    LogEvents();
    Key(WM_KEYDOWN, VK_UP);
    Key(WM_KEYDOWN, VK_UP, KF_REPEAT);
    ASSERT_TRUE(Probe(edit).ChangePending());
    edit->SetTrackSpin(true);
    Key(WM_KEYUP, VK_UP);
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_EQ(Count("OnChange"), 0);
    EXPECT_TRUE(Probe(edit).ChangePending());
    bool pendingInside = false;
    // Replaces the logging handler, so the count of OnChange has to be checked before this point.
    edit->OnChange = [&](TObject*) { pendingInside = Probe(edit).ChangePending(); };
    // The value goes from 2 to 7, an effective change whose OnChange settles the owed one as well.
    edit->SetValue(7);
    EXPECT_TRUE(pendingInside) << "cleared only after the handler returns";
    EXPECT_FALSE(Probe(edit).ChangePending());
}

struct ReleaseRow {
    const char* name;
    uint32_t msg;
    uint16_t key;
};
TAVIK_PRINTS_ITS_NAME(ReleaseRow)

class ReleaseOf : public ShownSpinEdit, public testing::WithParamInterface<ReleaseRow> {};

// The spin ends at the release of any of the keys listed, though the arrow itself is still down.
// Two steps were made, so the value is 2 and one change is delivered.
TEST_P(ReleaseOf, EndsTheSpin) {
    edit->SetTrackSpin(false);
    LogEvents();
    Key(WM_KEYDOWN, VK_UP);
    Key(WM_KEYDOWN, VK_UP, KF_REPEAT);
    Key(GetParam().msg, GetParam().key);
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_EQ(Count("OnChange"), 1);
    EXPECT_EQ(edit->Value(), 2.0);
    // The arrow's own release, arriving later, owes nothing.
    Key(WM_KEYUP, VK_UP);
    EXPECT_EQ(Count("OnChange"), 1);
}

// Alt's release arrives as WM_SYSKEYUP, so that message has to end the spin just as WM_KEYUP does.
const ReleaseRow kReleases[] = {
    {"shift", WM_KEYUP, VK_SHIFT}, {"control", WM_KEYUP, VK_CONTROL},      {"alt", WM_SYSKEYUP, VK_MENU},
    {"a_letter", WM_KEYUP, 'A'},   {"the_other_arrow", WM_KEYUP, VK_DOWN},
};
INSTANTIATE_TEST_SUITE_P(Keys, ReleaseOf, testing::ValuesIn(kReleases), RowName());

// The limits are both 0 and so do not bind: three steps of 1 take the value from 0 to -3.
TEST_F(Spin, DownArrowStepsDown) {
    edit->SetTrackSpin(false);
    LogEvents();
    for (int i = 0; i < 3; ++i) Key(WM_KEYDOWN, VK_DOWN, i ? KF_REPEAT : 0);
    Key(WM_KEYUP, VK_DOWN);
    EXPECT_EQ(edit->Value(), -3.0);
    EXPECT_EQ(Count("OnChange"), 1);
}

struct StepRow {
    const char* name;
    void (TTavikSpinEdit::*step)(TObject*);
    double end;
};
TAVIK_PRINTS_ITS_NAME(StepRow)

class StepWithoutFocus : public ShownSpinEdit, public testing::WithParamInterface<StepRow> {};

// The handler runs inside the step itself, so what it records tells whether the focus moved before
// the value changed rather than merely by the end of the call.
TEST_P(StepWithoutFocus, TakesTheFocusFirstThenSteps) {
    other->SetFocus();
    // Lets the focus change settle, so that edit starts without the focus.
    ProcessEvents();
    ASSERT_TRUE(other->Focused());
    bool focusedAtTheChange = false;
    edit->OnChange = [&](TObject*) { focusedAtTheChange = edit->Focused(); };
    std::invoke(GetParam().step, edit, nullptr);
    EXPECT_TRUE(focusedAtTheChange);
    EXPECT_EQ(edit->Value(), GetParam().end);
    ProcessEvents();
    EXPECT_TRUE(edit->Focused());
    EXPECT_FALSE(other->Focused());
}

// A hidden control and a disabled one cannot be focused, yet the step must still count. The two
// obstacles are tried one after the other.
TEST_P(StepWithoutFocus, StepsWhenItCannotTakeTheFocus) {
    edit->SetVisible(false);
    ProcessEvents();
    std::invoke(GetParam().step, edit, nullptr);
    EXPECT_EQ(edit->Value(), GetParam().end);
    // Shown again, so that being disabled is the only obstacle to the second step.
    edit->SetVisible(true);
    edit->SetEnabled(false);
    std::invoke(GetParam().step, edit, nullptr);
    // The steps add up: 1 then 2 upwards, -1 then -2 downwards.
    EXPECT_EQ(edit->Value(), 2 * GetParam().end);
}

// Each end is one step of the initial increment, 1, from 0.
const StepRow kSteps[] = {
    {"step_up", &TTavikSpinEdit::StepUp, 1},
    {"step_down", &TTavikSpinEdit::StepDown, -1},
};
INSTANTIATE_TEST_SUITE_P(Steps, StepWithoutFocus, testing::ValuesIn(kSteps), RowName());

}  // namespace
