// A spin box made off the GUI thread stops the program at once, saying why, instead of
// corrupting the GUI thread's widgets.
#include <gtest/gtest.h>

#include <Tavik/SpinBox>
#include <thread>

namespace {

TEST(SpinBoxDeathTest, MadeOffTheGuiThreadStopsTheProgramSayingWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { new Tavik::SpinBox; }).join(), "Tavik::SpinBox: .*must be created in the GUI thread");
}

}  // namespace
