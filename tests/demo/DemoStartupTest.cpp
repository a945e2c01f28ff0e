// The control module's start-up routine runs in Application->Initialize, before any window
// exists: what the start-up left is taken when the environments are set up, before the first
// test makes a window.
#include <QApplication>

#include "DemoFormFixture.h"
#include "KeyboardRepeat.h"
#include "TApplication.h"

namespace {

struct TStartupState {
    bool taken = false;
    bool initialized = false;
    int forms = -1;
    int windows = -1;
    uint16_t delay = 0, interval = 0;
};

TStartupState& AfterStartup() {
    static TStartupState state;
    return state;
}

class TStartupRecorder : public testing::EmptyTestEventListener {
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        TStartupState& s = AfterStartup();
        if (s.taken) return;  // a repeated run comes here again, after windows existed
        s.taken = true;
        s.initialized = Application->Initialized();
        s.forms = Application->ComponentCount();
        s.windows = int(QApplication::topLevelWidgets().size());
        s.delay = InitialRepeatDelay;
        s.interval = RepeatInterval;
    }
};

const bool recorderInstalled = (testing::UnitTest::GetInstance()->listeners().Append(new TStartupRecorder), true);

TEST(StartUp, ReadsTheKeyboardRepeatSettingsBeforeAnyWindowExists) {
    ASSERT_TRUE(recorderInstalled);
    const TStartupState& s = AfterStartup();
    ASSERT_TRUE(s.taken);
    EXPECT_TRUE(s.initialized);
    EXPECT_EQ(s.forms, 0) << "no form yet";
    EXPECT_EQ(s.windows, 0) << "no window yet";
    // Delay 0..3 gives 250..1000 ms; speed 0..31 gives 1000 down to 31 ms.
    EXPECT_TRUE(s.delay == 250 || s.delay == 500 || s.delay == 750 || s.delay == 1000) << s.delay;
    EXPECT_GE(s.interval, 31);
    EXPECT_LE(s.interval, 1000);
}

}  // namespace
