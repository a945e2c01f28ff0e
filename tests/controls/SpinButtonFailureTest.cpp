// Failures during a press: a step or OnChange that raises, no timer left; and the focus that a
// press takes first.
#include <stdexcept>

#include "Exceptions.h"
#include "SpinButtonFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// OnChange that raises once the value reaches `at`.
TNotifyEvent RaiseAt(TTavikSpinEdit* edit, double at) {
    // The exact comparison works because the value counts whole steps from 0. It raises only while
    // the value equals `at`, so steps beyond it pass again. Assigning this handler replaces the
    // fixture's counter, so `changes` stays unused in these tests.
    return [edit, at](TObject*) {
        if (edit->Value() == at) throw ERangeError("Step failed");
    };
}

}  // namespace

TEST_F(SpinButtonTest, StepRaisingInATickStopsTheTimerCancelsThePressAndIsReportedOnce) {
    // The press steps to 1 without raising and the first tick steps to 2, so the failure falls in
    // the timer's tick and not in the press.
    edit->OnChange = RaiseAt(edit, 2);
    Press(up);
    ASSERT_TRUE(Reports().empty());
    Tick(up);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Caption, "TestApp");
    // The report adds a full stop to the exception's message.
    EXPECT_EQ(Reports()[0].Text, "Step failed.");
    EXPECT_EQ(edit->Value(), 2) << "the value keeps what the failed step left";
    EXPECT_FALSE(TimerRunning(up)) << "no further tick comes";
    EXPECT_FALSE(Probe(edit).Spinning()) << "the report's cancellation ended the spin";
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(up->State(), bsUp);
    Release(Inside(up));
    EXPECT_EQ(edit->Value(), 2) << "the release after the cancellation takes no step";
    EXPECT_EQ(Reports().size(), 1u);
    // The program goes on: the next press works as ever.
    Press(up);
    // The value goes on from 2: the press makes it 3 and this tick 4, past the value that raises.
    Tick(up);
    Release(Inside(up));
    EXPECT_EQ(edit->Value(), 4);
}

TEST_F(SpinButtonTest, PressStepRaisingIsReportedBeforeAnyTimerStarts) {
    edit->OnChange = RaiseAt(edit, 1);
    Press(up);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Step failed.");
    // A null timer, and not merely a stopped one, shows that the press never got as far as
    // creating it. The step comes first and the timer after it.
    EXPECT_EQ(up->RepeatTimer(), nullptr) << "the exception left the press before the timer";
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(up->State(), bsUp);
}

TEST_F(SpinButtonTest, OnChangeRaisingInTheReleaseStillRestoresTheClickAndStopsTheTimer) {
    // Without TrackSpin the OnChange is held back to the end of the spin, so the press and the
    // tick pass quietly and the handler raises in the release.
    edit->SetTrackSpin(false);
    edit->OnChange = [](TObject*) { throw std::runtime_error("Change refused"); };
    Press(up);
    Tick(up);
    Release(Inside(up));
    ASSERT_EQ(Reports().size(), 1u) << "the exception reaches the default report";
    EXPECT_EQ(Reports()[0].Text, "Change refused.");
    EXPECT_FALSE(TimerRunning(up));
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_TRUE(bool(up->OnClick)) << "the click handler is back";
    // TrackSpin is still off, so the old handler would raise again at the next release.
    edit->OnChange = nullptr;
    Press(up);
    Release(Inside(up));
    // The first press and its tick made 2 and the second press makes 3. Neither release adds a
    // step.
    EXPECT_EQ(edit->Value(), 3) << "so the next press steps";
}

TEST_F(SpinButtonTest, NoTimerLeftIsReportedAfterThePressHasStepped) {
    // Makes the timer's start fail. The flag is shared with the other tests, so the fixture clears
    // it again in SetUp and TearDown.
    Timers().Exhausted = true;
    Press(up);
    EXPECT_EQ(edit->Value(), 1) << "the press's step is taken first";
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Not enough timers available.");
    EXPECT_FALSE(TimerRunning(up)) << "nothing repeats";
    EXPECT_FALSE(Probe(edit).Spinning()) << "the left press was cancelled";
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Release(Inside(up));
    EXPECT_EQ(edit->Value(), 1);
    Timers().Exhausted = false;
    Press(up);
    EXPECT_TRUE(TimerRunning(up)) << "a timer that failed to start starts at the next press";
    Tick(up);
    Release(Inside(up));
    // Press 1, then after the failure press 2 and tick 3. The report count stays at the one from
    // the failed start.
    EXPECT_EQ(edit->Value(), 3);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(SpinButtonTest, PressOnAnUnfocusedSpinEditFocusesItBeforeTheFirstStep) {
    form->Find<TTavikSpinEdit>("Other")->SetFocus();
    ASSERT_FALSE(edit->Focused());
    bool focusedAtFirstStep = false;
    edit->OnChange = [&](TObject*) {
        // Looks only at the first step: a later one would find the focus already taken and hide a
        // wrong order.
        if (edit->Value() == 1) focusedAtFirstStep = edit->Focused();
    };
    Press(up);
    Release(Inside(up));
    EXPECT_TRUE(focusedAtFirstStep);
    EXPECT_TRUE(edit->Focused());
}
