// SystemParametersInfo: the display's keyboard repeat delay and interval as the settings 0..3
// and 0..31, and failure when they cannot be read.
#include <gtest/gtest.h>

#include <cstdint>

#include "RowName.h"
#include "SystemParameters.h"

namespace {

// Replaces the display as the source of the keyboard repeat with plain functions and checks what
// SystemParametersInfo makes of their answers. A test fills the two globals, installs a source and
// then asks for the settings. The installed source outlives the test, so each test puts it back
// with nullptr, the fixture in TearDown and the plain tests by hand.
unsigned gDelay = 0, gInterval = 0;
bool SourceReads(unsigned& delay, unsigned& interval) {
    delay = gDelay;
    interval = gInterval;
    return true;
}
bool SourceFails(unsigned&, unsigned&) { return false; }

struct RepeatSetting {
    const char* name;
    unsigned delayMs, intervalMs;
    uint16_t delaySetting, speedSetting;
};
TAVIK_PRINTS_ITS_NAME(RepeatSetting)

class KeyboardRepeat : public testing::TestWithParam<RepeatSetting> {
protected:
    void TearDown() override { SetKeyboardRepeatSource(nullptr); }
};

// The delay goes to the nearest step of 250 ms, counted from 0: 660 is nearest to 750, the third
// step, so 2. The speed rows fit repeats a second less one, held to 0..31: 62 ms is about 16 a
// second and gives 15, while 25 ms is 40 a second and stops at 31.
TEST_P(KeyboardRepeat, MapsTheDisplaysRepeatToTheSettings) {
    gDelay = GetParam().delayMs;
    gInterval = GetParam().intervalMs;
    SetKeyboardRepeatSource(SourceReads);
    // 99 lies outside both ranges, so a result that was never written cannot pass for a setting.
    uint16_t delay = 99, speed = 99;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
    EXPECT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
    EXPECT_EQ(delay, GetParam().delaySetting) << "delay setting";
    EXPECT_EQ(speed, GetParam().speedSetting) << "speed setting";
}

INSTANTIATE_TEST_SUITE_P(Settings, KeyboardRepeat,
                         testing::Values(RepeatSetting{"shortest_delay_slowest_rate", 250, 1000, 0, 0},
                                         RepeatSetting{"longest_delay_fastest_rate", 1000, 31, 3, 31},
                                         RepeatSetting{"x_server_default_660_ms_and_25_ms", 660, 25, 2, 31},
                                         RepeatSetting{"half_a_second_and_twice_a_second", 500, 500, 1, 1},
                                         RepeatSetting{"sixteen_a_second", 750, 62, 2, 15},
                                         RepeatSetting{"below_the_range_clamps", 100, 2000, 0, 0},
                                         RepeatSetting{"above_the_range_clamps", 5000, 1, 3, 31}),
                         RowName());

TEST(KeyboardRepeatFailure, AnUnreadableSourceReportsFailureAndWritesNothing) {
    SetKeyboardRepeatSource(SourceFails);
    // The 7s must survive, since a caller may keep its own default in the variable when the call
    // fails.
    uint16_t delay = 7, speed = 7;
    EXPECT_FALSE(SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
    EXPECT_EQ(delay, 7);
    EXPECT_EQ(speed, 7);
    SetKeyboardRepeatSource(nullptr);
}

// The source is readable here, so the failure can come only from the action number.
TEST(KeyboardRepeatFailure, AnUnknownActionReportsFailure) {
    gDelay = 500;
    gInterval = 50;
    SetKeyboardRepeatSource(SourceReads);
    uint16_t value = 7;
    EXPECT_FALSE(SystemParametersInfo(11, 0, &value, 0));
    EXPECT_EQ(value, 7);
    SetKeyboardRepeatSource(nullptr);
}

}  // namespace
