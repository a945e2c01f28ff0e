// What a press, a hold, a drag and a release of a spin button step, and when its timer runs.
#include "SpinButtonFixture.h"
#include "TTavikSpinEditProbes.h"

// Both rows press inside the button and differ only in where the pointer is at the release, so the
// release position can affect neither the value nor the end of the spin.
TEST_F(SpinButtonTest, QuickClickStepsOnceAtThePressAndNotAtTheRelease) {
    struct Row {
        const char* name;
        TPoint release;
    };
    const Row rows[] = {
        {"released_inside", Inside(up)},
        {"released_outside", Outside()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The same spin edit serves both rows and keeps its value: the first row goes from 0 to 1,
        // the second from 1 to 2. The value and the event count are therefore compared with what
        // they were before the press.
        const double before = edit->Value();
        const int changesBefore = changes;
        Press(up);
        EXPECT_EQ(edit->Value(), before + 1) << "one step the moment the button goes down";
        EXPECT_TRUE(Probe(edit).Spinning());
        Release(row.release);
        EXPECT_EQ(edit->Value(), before + 1) << "a release never steps";
        EXPECT_EQ(changes, changesBefore + 1);
        EXPECT_FALSE(Probe(edit).Spinning()) << "the release ends the spin";
        EXPECT_FALSE(TimerRunning(up));
        EXPECT_EQ(up->State(), bsUp);
    }
}

// One hold from start to end: the press gives 1, the first tick 2 and three more ticks 5. The
// countdown is the longer delay only until the first tick, then stays at the interval.
TEST_F(SpinButtonTest, HoldingStepsAtThePressAfterTheDelayAndThenAtTheInterval) {
    EXPECT_EQ(up->RepeatTimer(), nullptr) << "no timer before the first press";
    Press(up);
    EXPECT_EQ(edit->Value(), 1);
    // Stops the test if no timer runs, since the countdown and the ticks below would then mean
    // nothing.
    ASSERT_TRUE(TimerRunning(up));
    EXPECT_EQ(Countdown(up), kDelay);
    Tick(up);
    EXPECT_EQ(edit->Value(), 2) << "the first tick steps";
    EXPECT_EQ(Countdown(up), kInterval) << "and switches to the repeat interval";
    for (int i = 0; i < 3; ++i) Tick(up);
    EXPECT_EQ(edit->Value(), 5) << "one step per further tick";
    EXPECT_EQ(Countdown(up), kInterval);
    Release(Inside(up));
    EXPECT_EQ(edit->Value(), 5);
    // The first press makes the timer object and the release only disables it, so a null check
    // tells whether the button was ever pressed, not whether it is repeating.
    EXPECT_NE(up->RepeatTimer(), nullptr) << "the timer is kept";
    EXPECT_FALSE(TimerRunning(up)) << "and disabled between presses";
    EXPECT_FALSE(up->RepeatTimer()->Enabled());
}

// Mirrors the up button: the press gives -1 and the tick -2, and the release adds nothing. With no
// limit set, the value may go below 0.
TEST_F(SpinButtonTest, DownButtonStepsDown) {
    TTimerSpdBtn* down = Probe(edit).DownButton();
    Press(down);
    Tick(down);
    Release(Inside(down));
    EXPECT_EQ(edit->Value(), -2);
}

TEST_F(SpinButtonTest, DraggingOffStopsTheStepsWhileTheTimerRunsAndDraggingBackResumesThem) {
    Press(up);
    Tick(up);
    ASSERT_EQ(edit->Value(), 2);
    // The MK_LBUTTON flag says the button is still held, which makes this move a drag and not a
    // plain hover.
    Send(WM_MOUSEMOVE, Outside(), MK_LBUTTON);
    EXPECT_EQ(up->State(), bsUp) << "drawn up while the pointer is outside";
    Tick(up);
    Tick(up);
    EXPECT_EQ(edit->Value(), 2) << "no step while outside";
    // Ticks keep arriving outside and are ignored one by one. That is what lets the steps resume
    // on return without a new press or a new delay.
    EXPECT_TRUE(TimerRunning(up)) << "but the timer keeps running";
    EXPECT_TRUE(Probe(edit).Spinning());
    Send(WM_MOUSEMOVE, Inside(up), MK_LBUTTON);
    EXPECT_EQ(up->State(), bsDown);
    Tick(up);
    EXPECT_EQ(edit->Value(), 3) << "back inside, the next tick steps";
    // Leaves the button a second time so that the release comes while it is already drawn up. The
    // spin and the timer must end in that state too.
    Send(WM_MOUSEMOVE, Outside(), MK_LBUTTON);
    Release(Outside());
    EXPECT_EQ(edit->Value(), 3);
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_FALSE(TimerRunning(up));
}

// These presses step without a spin: the value goes from 0 to 1 in the first row and from 1 to 2
// in the second, and nothing is left for the release to do.
TEST_F(SpinButtonTest, RightOrMiddlePressStepsOnceAtOnceAndNeverRepeats) {
    struct Row {
        const char* name;
        uint32_t down, upMsg;
        uintptr_t keys;
    };
    const Row rows[] = {
        {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
        {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON},
    };
    // With TrackSpin off, a left press holds OnChange back until its release. Turning it off here
    // shows that a right or middle press doesn't wait in that way.
    edit->SetTrackSpin(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double before = edit->Value();
        const int changesBefore = changes;
        Send(row.down, Inside(up), row.keys);
        EXPECT_EQ(edit->Value(), before + 1);
        EXPECT_FALSE(Probe(edit).Spinning()) << "only a left press starts a spin";
        EXPECT_EQ(changes, changesBefore + 1) << "OnChange at once, even with TrackSpin off";
        EXPECT_EQ(up->State(), bsUp) << "not drawn pressed";
        // The ticks arrive while the button is drawn up, the same state in which a left press
        // dragged off the button takes no step.
        for (int i = 0; i < 3; ++i) Tick(up);
        EXPECT_EQ(edit->Value(), before + 1) << "ticks take no step";
        Send(row.upMsg, Inside(up));
        EXPECT_EQ(edit->Value(), before + 1);
        EXPECT_EQ(changes, changesBefore + 1);
        EXPECT_FALSE(TimerRunning(up));
    }
}

TEST_F(SpinButtonTest, DoubleClickStepsOncePerPressAndDoesNotZeroTheDigits) {
    edit->SetDecimals(2);
    // A value with a fraction shows whether digits get zeroed: two steps of 1 must give 2.25, with
    // both decimals kept.
    edit->SetValue(0.25);
    Press(up);
    Release(Inside(up));
    // Windows sends this message in place of the second WM_LBUTTONDOWN, so a button that handled
    // only the plain press would miss every second quick click.
    Send(WM_LBUTTONDBLCLK, Inside(up), MK_LBUTTON);
    EXPECT_TRUE(Probe(edit).Spinning()) << "the second press of a double click is a press";
    Release(Inside(up));
    EXPECT_DOUBLE_EQ(edit->Value(), 2.25) << "two steps; the spin edit's own double click is not involved";
    EXPECT_FALSE(TimerRunning(up));
}

// The left press gives 1 and the right press 2. From the right release on, the left button is
// still physically down but no longer counts as a press.
TEST_F(SpinButtonTest, RightPressAndReleaseWhileLeftIsHeldEndsThePress) {
    Press(up);
    Send(WM_RBUTTONDOWN, Inside(up), MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(edit->Value(), 2) << "the right press takes one more step";
    Send(WM_RBUTTONUP, Inside(up), MK_LBUTTON);
    EXPECT_FALSE(TimerRunning(up)) << "the right release stops the timer";
    EXPECT_FALSE(Probe(edit).Spinning()) << "and ends the spin";
    EXPECT_EQ(up->State(), bsUp);
    // A move inside with the left button held would resume a press that was merely dragged off.
    // Here the press is over, so neither the move nor the late release may step or start the
    // timer.
    Send(WM_MOUSEMOVE, Inside(up), MK_LBUTTON);
    Release(Inside(up));
    EXPECT_EQ(edit->Value(), 2) << "the left release takes no step";
    EXPECT_FALSE(TimerRunning(up));
}

TEST_F(SpinButtonTest, EveryPressRestartsTheCountdownWithTheDelay) {
    // Each row leaves the timer in another state before the left press.
    struct Row {
        const char* name;
        // Runs on the test's own fixture, passed as the argument because a lambda converted to a
        // plain function pointer can't capture it.
        void (*prepare)(SpinButtonTest&);
    };
    const Row rows[] = {
        {"first_press", [](SpinButtonTest&) {}},
        {"after_a_repeating_press",
         [](SpinButtonTest& t) {
             t.Press(t.up);
             t.Tick(t.up);
             t.Release(Inside(t.up));
         }},
        {"right_press_released_elsewhere_still_counting_down",
         [](SpinButtonTest& t) {
             t.Send(WM_RBUTTONDOWN, Inside(t.up), MK_RBUTTON);
             t.Send(WM_RBUTTONUP, Outside());
         }},
        {"right_press_released_elsewhere_already_repeating",
         [](SpinButtonTest& t) {
             t.Send(WM_RBUTTONDOWN, Inside(t.up), MK_RBUTTON);
             t.Send(WM_RBUTTONUP, Outside());
             // The same right press and release as in the row above, plus one tick, so that the
             // left press meets a timer past its first tick.
             t.Tick(t.up);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare(*this);
        // Counted after the preparation, whose own timer starts must not pass for the one the
        // press makes. In the row still counting down, the countdown may equal the delay already,
        // so only a higher count proves a restart.
        const int starts = Timers().Starts();
        Press(up);
        EXPECT_TRUE(TimerRunning(up));
        EXPECT_EQ(Countdown(up), kDelay);
        EXPECT_GT(Timers().Starts(), starts) << "a fresh countdown, not the one already running";
        Release(Inside(up));
        EXPECT_FALSE(TimerRunning(up));
    }
}

// In the first row the limits 0 and 0 mean no limit: the press and three ticks go from 0 to 4 and
// are reported once. In the second the value stands at its maximum of 10, so nothing changed and
// nothing is reported.
TEST_F(SpinButtonTest, TrackSpinOffFiresOnChangeOnceAtTheReleaseAndOnlyForAChange) {
    struct Row {
        const char* name;
        double min, max, start;
        double expectedValue;
        int expectedChanges;
    };
    const Row rows[] = {
        {"four_steps_one_change", 0, 0, 0, 4, 1},
        {"clamped_at_max_no_change", 0, 10, 10, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetMinValue(row.min);
        edit->SetMaxValue(row.max);
        edit->SetValue(row.start);
        edit->SetTrackSpin(false);
        // Cleared after the setters, so that only events from the press, the ticks and the release
        // are counted.
        changes = 0;
        Press(up);
        for (int i = 0; i < 3; ++i) Tick(up);
        EXPECT_EQ(changes, 0) << "nothing while the button is held";
        EXPECT_TRUE(TimerRunning(up)) << "the ticks go on at the limit too";
        Release(Inside(up));
        EXPECT_EQ(edit->Value(), row.expectedValue);
        EXPECT_EQ(changes, row.expectedChanges);
        EXPECT_FALSE(Probe(edit).ChangePending());
    }
}

TEST_F(SpinButtonTest, TickLetInByANestedLoopDuringAReleaseTakesNoStep) {
    // A right release while the left button holds the press: the button is still drawn pressed
    // and holds the capture when OnChange runs, and a modal loop there could let a tick in.
    edit->SetTrackSpin(false);
    Press(up);
    Tick(up);
    Send(WM_RBUTTONDOWN, Inside(up), MK_LBUTTON | MK_RBUTTON);
    ASSERT_EQ(edit->Value(), 3);
    // A failed ASSERT in the handler leaves only the handler, not the test. This flag then stays
    // false and the check after the release fails, as it also does if OnChange never runs.
    bool ticked = false;
    edit->OnChange = [&](TObject*) {
        ASSERT_EQ(up->State(), bsDown);
        ASSERT_TRUE(up->MouseCapture());
        ticked = TimerRunning(up);
        Tick(up);
    };
    Send(WM_RBUTTONUP, Inside(up), MK_LBUTTON);
    EXPECT_TRUE(ticked) << "the timer still ran during OnChange";
    EXPECT_EQ(edit->Value(), 3) << "no step once a release has begun";
    EXPECT_TRUE(bool(up->OnClick));
    EXPECT_TRUE(Reports().empty());
}

// The values run 1 at the press, 2 at the first tick, 3 at the second tick, whose OnChange makes
// the nested release and press, and 4 at that press.
TEST_F(SpinButtonTest, PressLetInByANestedLoopDuringATickStartsAFreshCountdown) {
    Press(up);
    Tick(up);
    bool nested = false;
    edit->OnChange = [&](TObject*) {
        // The nested press steps to 4 and so enters this handler again. Turning that call away
        // keeps the release and the press to one round.
        if (nested || edit->Value() != 3) return;
        nested = true;  // a modal loop in OnChange: the user releases and presses again
        Release(Inside(up));
        Press(up);
    };
    // This tick is still under way while the new press starts its countdown, and it finishes
    // afterwards. Were it to switch to the interval at its end regardless, the new press would
    // lose its delay.
    Tick(up);
    EXPECT_EQ(edit->Value(), 4) << "the tick's step and the new press's step";
    EXPECT_TRUE(Probe(edit).Spinning());
    EXPECT_TRUE(TimerRunning(up));
    EXPECT_EQ(Countdown(up), kDelay) << "the tick that let the press in does not shorten its delay";
    Release(Inside(up));
    EXPECT_TRUE(Reports().empty());
}
