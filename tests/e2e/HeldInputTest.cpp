// Holding a key or a spin button: the X server's own auto-repeat for the key, the program's
// repeat timer (which follows the server's settings, read at start-up) for the button.
#include <vector>

#include "DemoOnXvfb.h"
#include "Polling.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"

namespace {

constexpr int Steps = 400;  // more than a hold takes before the tests let go

}  // namespace

class THeldInput : public TDemoOnXvfb {
protected:
    explicit THeldInput(TKeyboardRepeat repeat = {250, 30}) : TDemoOnXvfb(repeat) {}

    void SetUp() override {
        TDemoOnXvfb::SetUp();
        if (HasFatalFailure()) return;
        // What the first spin edit's digits show after k steps up from its start.
        for (int k = 0; k <= Steps; ++k)
            stepped_.push_back(TextArea(reference_.Render(TDemoState::AtStart().Set(1, k * 0.001, -3))[0]));
        ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    }

    // The control left of its spin buttons: a held button is drawn pressed.
    TImage TextArea(const TImage& spinEdit) const {
        const int buttonsLeft = 1 + Probe(reference_.SpinEdit(1)).UpButton()->Left();  // inside the border
        return spinEdit.Crop(0, 0, buttonsLeft, spinEdit.Height);
    }

    // How many steps the first spin edit shows; -1 for none of them.
    int StepsShown() const {
        const TImage shown = TextArea(SpinEditOnScreen(1));
        for (size_t k = 0; k < stepped_.size(); ++k)
            if (stepped_[k] == shown) return int(k);
        return -1;
    }
    bool ShowsAtLeast(int steps) const { return StepsShown() >= steps; }

    // Waits until the count stops changing, then watches it for longer than many repeat
    // intervals: a repeat that outlives the release would show there.
    void ExpectStepsStopAfterRelease() {
        int last = StepsShown(), unchangedLooks = 0;
        ASSERT_TRUE(WaitUntil([&] {
            const int now = StepsShown();
            unchangedLooks = now == last ? unchangedLooks + 1 : 0;
            last = now;
            return unchangedLooks >= 10;
        })) << "the steps go on after the release; "
            << StepsShown() << " now";
        ASSERT_GE(last, 0) << "the first spin edit shows no count of steps";
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(StepsShown(), last) << "steps went on after the release";
    }

    void PressUpButton() {
        input_->MoveTo(SpinEditScreenX(1, reference_.SpinEditBounds(1).Width - 8), SpinEditScreenY(1, 4));
        input_->ButtonDown(1);
    }

    std::vector<TImage> stepped_;
};

TEST_F(THeldInput, HoldingUpRepeatsTheStepUntilTheRelease) {
    input_->Press("Up");
    const bool repeated = WaitUntil([&] { return ShowsAtLeast(5); });
    input_->Release("Up");
    ASSERT_TRUE(repeated) << "holding Up shows " << StepsShown() << " steps";
    ExpectStepsStopAfterRelease();
}

TEST_F(THeldInput, HoldingTheUpButtonRepeatsTheStepUntilTheRelease) {
    PressUpButton();
    const bool repeated = WaitUntil([&] { return ShowsAtLeast(5); });
    input_->ButtonUp(1);
    ASSERT_TRUE(repeated) << "holding the up button shows " << StepsShown() << " steps";
    ExpectStepsStopAfterRelease();
}

class TSlowRepeat : public THeldInput {
protected:
    TSlowRepeat() : THeldInput({1000, 30}) {}
};

TEST_F(TSlowRepeat, HeldUpButtonWaitsForTheServersRepeatDelay) {
    PressUpButton();
    const bool pressed = WaitUntil([&] { return StepsShown() == 1; });
    // Well inside the server's delay of a second, and far past the 250 ms of the fastest setting.
    std::this_thread::sleep_for(500ms);
    const int early = StepsShown();
    const bool repeated = WaitUntil([&] { return ShowsAtLeast(3); });
    input_->ButtonUp(1);
    ASSERT_TRUE(pressed) << "the press took no step";
    EXPECT_EQ(early, 1) << "the button repeated before the server's delay";
    EXPECT_TRUE(repeated) << "the button did not repeat after the delay";
}
