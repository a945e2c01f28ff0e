// The repeat delay and interval that the system's keyboard settings give.
#include <gtest/gtest.h>

#include "KeyboardRepeat.h"
#include "SystemParameters.h"

namespace {

// The display's auto-repeat, as the test sets it.
bool gReadable = true;
unsigned gDelayMs = 0, gIntervalMs = 0;

// Stands in for the system's query. When it returns false it leaves both outputs untouched, so the
// caller can't rely on them.
bool TestRepeat(unsigned& delayMs, unsigned& intervalMs) {
    if (!gReadable) return false;
    delayMs = gDelayMs;
    intervalMs = gIntervalMs;
    return true;
}

}  // namespace

// The results stay within 250 to 1000 ms for the delay and 31 to 1000 ms for the interval,
// whatever is reported.
TEST(KeyboardRepeatSettings, DelayAndIntervalFollowTheSettings) {
    struct Row {
        const char* name;
        bool readable;
        unsigned delayMs, intervalMs;  // what the display reports
        uint16_t expectedDelay, expectedInterval;
    };
    // The intervals fit 1000 / (speed + 1): a reported 63 is nearest to speed 15, whose 1000 / 16
    // = 62.5 rounds to the even 62.
    const Row rows[] = {
        {"delay_0", true, 250, 1000, 250, 1000},
        {"delay_1", true, 500, 1000, 500, 1000},
        {"delay_2", true, 750, 1000, 750, 1000},
        {"delay_3", true, 1000, 1000, 1000, 1000},
        {"speed_0", true, 250, 1000, 250, 1000},
        {"speed_1", true, 250, 500, 250, 500},
        {"speed_2", true, 250, 333, 250, 333},
        {"speed_5", true, 250, 167, 250, 167},
        {"speed_15_half_to_even_not_63", true, 250, 63, 250, 62},
        {"speed_16", true, 250, 59, 250, 59},
        {"speed_31", true, 250, 31, 250, 31},
        {"unreadable_counts_as_setting_0", false, 0, 0, 250, 1000},
        {"zero_interval_counts_as_speed_0", true, 500, 0, 500, 1000},
        {"delay_below_setting_0_held_at_0", true, 0, 1000, 250, 1000},
        {"delay_above_setting_3_held_at_3", true, 60000, 1000, 1000, 1000},
        {"speed_above_31_held_at_31", true, 250, 1, 250, 31},
        {"speed_below_0_held_at_0", true, 250, 60000, 250, 1000},
    };
    SetKeyboardRepeatSource(TestRepeat);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gReadable = row.readable;
        gDelayMs = row.delayMs;
        gIntervalMs = row.intervalMs;
        // The two results are globals that this call refills, so the row's settings must be in
        // place before it.
        ReadKeyboardRepeatSettings();
        EXPECT_EQ(InitialRepeatDelay, row.expectedDelay);
        EXPECT_EQ(RepeatInterval, row.expectedInterval);
    }
    // The source is shared by the whole process. Without this line, later tests would go on
    // reading the last row's values.
    SetKeyboardRepeatSource(nullptr);
}
