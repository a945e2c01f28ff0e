// Closing the window, as a window manager asks for it and with Alt+F4, ends the program with
// exit code 0.
#include <functional>

#include "DemoOnXvfb.h"
#include "Polling.h"
#include "RowName.h"

namespace {

struct TCloseCase {
    const char* name;
    std::function<void(const TXClient&, const TXInput&, TXWindow)> Close;
};

const TCloseCase CloseCases[] = {
    {"wm_delete_window", [](const TXClient& x, const TXInput&, TXWindow w) { x.SendDeleteWindow(w); }},
    {"alt_f4", [](const TXClient&, const TXInput& in, TXWindow) { in.Tap("alt+F4"); }},
};

}  // namespace

class TDemoClose : public TDemoOnXvfb, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(TDemoClose, EndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    GetParam().Close(*x_, *input_, window_);
    const std::optional<int> exitCode = demo_->WaitForExit(10s);
    ASSERT_TRUE(exitCode) << "the program is still running";
    EXPECT_EQ(*exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TDemoClose, ::testing::ValuesIn(CloseCases), RowName());
