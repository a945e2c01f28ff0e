// A double click on the window's free surface asks the first spin edit for the separator "0":
// the error report appears as a box titled with the application's title, and after OK the
// program goes on as before.
#include <functional>

#include "DemoOnXvfb.h"
#include "DocsPictures.h"
#include "Polling.h"
#include "ReferenceErrorBox.h"
#include "XCapture.h"

namespace {

constexpr const char* BoxTitle = "TavikDemo";
// Client point of the window where no control lies: between the spin edits and the memo.
constexpr int FreeX = 300, FreeY = 245;

// The X server's theme puts an icon on the OK button that the offscreen one leaves out; the
// icon and the message above the button row are the same pixels on both.
TImage AboveButtonRow(const TImage& box, const TReferenceErrorBox& reference) {
    return box.Crop(0, 0, box.Width, reference.ButtonRowTop);
}

}  // namespace

using TDemoErrorBox = TDemoOnXvfb;

TEST_F(TDemoErrorBox, ReportsTheInvalidSeparatorEachTimeAndTheProgramGoesOnAfterOk) {
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    const TReferenceErrorBox expected = RenderErrorReport(reference_.Form());
    ASSERT_GT(expected.ButtonRowTop, 0) << "the reference box has no OK button";

    struct TDismissal {
        const char* How;
        std::function<void(const TWindowRect& box)> Confirm;
    };
    const TDismissal dismissals[] = {
        {"Enter", [&](const TWindowRect&) { input_->Tap("Return"); }},
        {"a click on OK",
         [&](const TWindowRect& box) { input_->Click(box.X + expected.OkCentreX, box.Y + expected.OkCentreY); }},
    };
    bool documented = false;
    for (const TDismissal& dismissal : dismissals) {
        SCOPED_TRACE(std::string("confirmed with ") + dismissal.How);
        input_->DoubleClick(ScreenX(FreeX), ScreenY(FreeY));
        std::optional<TXWindow> box;
        ASSERT_TRUE(WaitUntil([&] { return (box = x_->FindMappedWindow(BoxTitle)).has_value(); }))
            << "no window titled \"" << BoxTitle << "\" appeared";
        EXPECT_EQ(x_->TransientFor(*box), std::optional<TXWindow>(window_))
            << "the box does not belong to the demo window";
        const TImage message = AboveButtonRow(expected.Picture, expected);
        ASSERT_TRUE(WaitUntil([&] { return AboveButtonRow(CaptureWindow(*x_, *box), expected) == message; }))
            << "the box does not show \"Invalid thousand separator.\" with the stop icon; shown "
            << SaveArtifact(CaptureWindow(*x_, *box), "box-shown") << ", expected "
            << SaveArtifact(expected.Picture, "box-expected");
        // The box has the focus: the window's focused spin edit shows its underline meanwhile
        // (the box covers the fifth and sixth).
        EXPECT_TRUE(ShowsState(TDemoState::AtStart().Focused(TDemoState::None), {1, 2, 3, 4}));
        if (!documented) UpdateDocsPicture(CaptureScreen(*x_, windowRect_), "error-box.png");
        documented = true;

        dismissal.Confirm(x_->Geometry(*box));
        ASSERT_TRUE(WaitUntil([&] { return !x_->FindMappedWindow(BoxTitle); })) << "the box stays open";
        // No window manager hands the focus back: the program must take it itself, or keys reach
        // it only while the pointer happens to lie over it.
        EXPECT_TRUE(WaitUntil([&] { return x_->KeyboardFocus() == window_; }, 3s))
            << "the window does not get the keyboard focus back after the box";
        // The control refused the separator: its text and display are as before.
        EXPECT_TRUE(ShowsState(TDemoState::AtStart()));
    }
    input_->Tap("Up");
    EXPECT_TRUE(ShowsState(TDemoState::AtStart().Set(1, 0.001, -3))) << "the program does not take input after the box";
    EXPECT_TRUE(demo_->Running());
}

// The box came during the double click's second press; its release went to the box. The next
// click goes where the pointer is, to TavikSpinEdit2's up button, which steps and takes the focus.
TEST_F(TDemoErrorBox, TheFirstClickAfterTheBoxReachesTheSpinButtonUnderThePointer) {
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    input_->DoubleClick(ScreenX(FreeX), ScreenY(FreeY));
    ASSERT_TRUE(WaitUntil([&] { return x_->FindMappedWindow(BoxTitle).has_value(); }));
    input_->Tap("Return");
    ASSERT_TRUE(WaitUntil([&] { return !x_->FindMappedWindow(BoxTitle); })) << "the box stays open";
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    const TWindowRect second = reference_.SpinEditBounds(2);
    input_->Click(SpinEditScreenX(2, second.Width - 8), SpinEditScreenY(2, 4));
    EXPECT_TRUE(ShowsState(TDemoState::AtStart().Focused(2).Set(2, 1, 0)));
}
