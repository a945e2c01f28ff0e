// TTimer: when it runs, which assignments restart its countdown, no timer left, and the end of
// a timer with its owner.
#include <gtest/gtest.h>

#include "Exceptions.h"
#include "Probes.h"
#include "RowName.h"
#include "TTimer.h"
#include "TestSupport.h"

namespace {

// Does nothing when called; it only serves as a handler that is set, which a timer needs to run.
const TNotifyEvent Handler = [](TObject*) {};

using Timer = ProbeTest;

TEST_F(Timer, ANewTimerIsEnabledForASecondWithoutHandlerAndDoesNotRun) {
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    EXPECT_FALSE(timer.OnTimer());
    EXPECT_FALSE(Timers().Running(&timer));
}

// One combination of the three conditions and whether the timer should run under it.
struct RunCondition {
    const char* name;
    bool enabled;
    uint16_t interval;
    bool handler;
    bool runs;
};
TAVIK_PRINTS_ITS_NAME(RunCondition)

class RunConditions : public ProbeTest, public testing::WithParamInterface<RunCondition> {};

TEST_P(RunConditions, AllThreeAreNeeded) {
    const RunCondition& row = GetParam();
    TTimer timer(nullptr);
    timer.SetInterval(row.interval);
    if (row.handler) timer.SetOnTimer(Handler);
    // A new timer is already enabled, so in the "disabled" row it has everything it needs before
    // this line, and the assignment has to stop it.
    timer.SetEnabled(row.enabled);
    EXPECT_EQ(Timers().Running(&timer), row.runs);
    EXPECT_EQ(timer.Running(), row.runs);
    if (row.runs) {
        EXPECT_EQ(Timers().Interval(&timer), row.interval);
    }
}

INSTANTIATE_TEST_SUITE_P(Timer, RunConditions,
                         testing::Values(RunCondition{"enabled_interval_and_handler", true, 250, true, true},
                                         RunCondition{"disabled", false, 250, true, false},
                                         RunCondition{"interval_zero", true, 0, true, false},
                                         RunCondition{"no_handler", true, 250, false, false}),
                         RowName());

// An assignment made to a running timer with an interval of 500, and whether it starts the
// countdown anew.
struct Assignment {
    const char* name;
    void (*assign)(TTimer&);
    bool restarts;
};
TAVIK_PRINTS_ITS_NAME(Assignment)

class Assignments : public ProbeTest, public testing::WithParamInterface<Assignment> {};

TEST_P(Assignments, RestartTheCountdownByTheirRule) {
    TTimer timer(nullptr);
    timer.SetInterval(500);
    timer.SetOnTimer(Handler);
    ASSERT_TRUE(Timers().Running(&timer));
    // Starts() is a running total that already includes the start made by SetOnTimer above, so
    // only the difference counts.
    const int starts = Timers().Starts();
    GetParam().assign(timer);
    EXPECT_EQ(Timers().Starts() - starts, GetParam().restarts ? 1 : 0);
    EXPECT_TRUE(Timers().Running(&timer));
}

// The rules differ by property: assigning the same handler restarts the countdown, while assigning
// the same interval or enabling an enabled timer leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Timer, Assignments,
    testing::Values(Assignment{"same_handler_restarts", [](TTimer& t) { t.SetOnTimer(t.OnTimer()); }, true},
                    Assignment{"new_handler_restarts", [](TTimer& t) { t.SetOnTimer([](TObject*) {}); }, true},
                    Assignment{"same_interval_does_not", [](TTimer& t) { t.SetInterval(500); }, false},
                    Assignment{"new_interval_restarts", [](TTimer& t) { t.SetInterval(31); }, true},
                    Assignment{"enabled_again_does_not", [](TTimer& t) { t.SetEnabled(true); }, false},
                    Assignment{"disabled_and_enabled_restarts",
                               [](TTimer& t) {
                                   // Disabling adds no start and enabling adds one, so the pair
                                   // counts as a single restart.
                                   t.SetEnabled(false);
                                   t.SetEnabled(true);
                               },
                               true}),
    RowName());

TEST_F(Timer, TicksCallTheHandlerOnlyWhileItRuns) {
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetOnTimer([&ticks](TObject*) { ++ticks; });
    Timers().Fire(&timer);
    Timers().Fire(&timer);
    timer.SetEnabled(false);
    // Fired while disabled, this tick must not reach the handler, so the count stays at the 2 from
    // before.
    Timers().Fire(&timer);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timer, NoTimerLeftRaisesOutOfResources) {
    TTimer timer(nullptr);
    Timers().Exhausted = true;
    try {
        timer.SetOnTimer(Handler);
        // Reached only if the assignment did not throw. FAIL leaves the test at once, and the
        // fixture's TearDown then resets the Exhausted flag.
        FAIL() << "no error raised";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message, "Not enough timers available");
    }
    EXPECT_FALSE(Timers().Running(&timer));
    Timers().Exhausted = false;
    // The interval has to differ from the default 1000, since assigning the same one starts
    // nothing. That the timer now runs also shows that the handler stayed assigned although its
    // setter threw.
    timer.SetInterval(200);
    EXPECT_TRUE(Timers().Running(&timer)) << "the timer did not start once timers were available again";
}

TEST_F(Timer, ATimerStopsWhenItOrItsOwnerIsDestroyed) {
    auto* owner = new TComponent(nullptr);
    auto* owned = new TTimer(owner);
    auto* alone = new TTimer(nullptr);
    owned->SetOnTimer(Handler);
    alone->SetOnTimer(Handler);
    // Kept as keys for asking the timer list once the objects are gone.
    const TTimer* ownedAddress = owned;
    const TTimer* aloneAddress = alone;
    delete alone;
    EXPECT_FALSE(Timers().Running(aloneAddress));
    // Only the owner is deleted; the timer it owns has to go with it and leave the list.
    delete owner;
    EXPECT_FALSE(Timers().Running(ownedAddress));
}

}  // namespace
