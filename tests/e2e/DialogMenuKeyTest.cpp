// The widget's context menu in the example dialog on a real X server, opened as a user opens it
// from the keyboard: the Menu key with the amount focused shows it; "s" chooses "Step up", which
// steps the amount; Escape closes it and changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "ChildProcess.h"
#include "Image.h"
#include "Polling.h"
#include "XCapture.h"
#include "XClient.h"
#include "XInput.h"
#include "XvfbServer.h"

namespace {

class DialogMenuKey : public testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<TXvfbServer>();
        x_ = std::make_unique<TXClient>(server_->DisplayName());
        input_ = std::make_unique<TXInput>(*x_);
        dialog_ =
            std::make_unique<TChildProcess>(std::vector<std::string>{TAVIK_DIALOG_PATH},
                                            std::map<std::string, std::string>{{"DISPLAY", server_->DisplayName()},
                                                                               {"QT_QPA_PLATFORM", ""},
                                                                               {"LANG", "C.UTF-8"},
                                                                               {"LC_ALL", ""},
                                                                               {"LANGUAGE", ""},
                                                                               {"QT_SCALE_FACTOR", ""}});
        std::optional<TXWindow> found;
        ASSERT_TRUE(WaitUntil([&] { return (found = x_->FindMappedWindow("Tavik dialog")).has_value(); }, 20s));
        window_ = *found;
        ASSERT_TRUE(WaitUntil([&] { return x_->KeyboardFocus() != x_->Root(); }));
        // Two Tabs pass Qt's spin box to the amount.
        input_->Tap("Tab");
        input_->Tap("Tab");
    }
    void TearDown() override {
        if (dialog_) dialog_->Stop();
    }
    // The whole screen (the dialog and any menu over it) once it stays the same for a moment.
    TImage Settled() const {
        TImage last;
        int stable = 0;
        (void)WaitUntil([&] {
            TImage now = CaptureWindow(*x_, x_->Root());
            stable = !now.Pixels.empty() && now == last ? stable + 1 : 0;
            last = std::move(now);
            return stable >= 8;
        });
        return last;
    }

    std::unique_ptr<TXvfbServer> server_;
    std::unique_ptr<TXClient> x_;
    std::unique_ptr<TXInput> input_;
    std::unique_ptr<TChildProcess> dialog_;
    TXWindow window_ = 0;
};

TEST_F(DialogMenuKey, OpensTheMenuWhoseStepUpSteps) {
    const TImage before = Settled();
    input_->Tap("Menu");
    const TImage menu = Settled();
    EXPECT_GT(DifferingPixels(menu, before), 500) << "a menu over the dialog";
    input_->Tap("Escape");
    EXPECT_EQ(DifferingPixels(Settled(), before), 0) << "closed, nothing changed";
    input_->Tap("Menu");
    (void)Settled();
    input_->Tap("s");  // "&Step up"
    const TImage stepped = Settled();
    const int changed = DifferingPixels(stepped, before);
    EXPECT_GT(changed, 0) << "the amount shows 1.00";
    EXPECT_LT(changed, 500) << "and no menu";
    input_->Tap("Return");
    EXPECT_EQ(dialog_->WaitForExit(10s), 0);
}

}  // namespace
