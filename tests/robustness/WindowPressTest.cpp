// A press on the demo window's free surface released over a caption: the release reaches the
// window, so its capture ends with the press and the spin buttons keep getting their presses.
#include <gtest/gtest.h>

#include "Dispatch.h"
#include "Frmdemo.h"
#include "TApplication.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

void MouseAt(TWinControl* target, uint32_t msg, int x, int y, uintptr_t keys) {
    TMessage m{msg, keys, PointToLParam(x, y), 0};
    DeliverMessage(target, m);
}

TEST(WindowPress, ReleasedOverACaptionEndsTheCaptureAndLeavesTheSpinButtonsWorking) {
    Reports().clear();
    auto* form = new TDemoForm(Application);
    form->HandleNeeded();
    ShowAndActivate(*form);
    const TRect caption = form->Label1->BoundsRect();
    MouseAt(form, WM_LBUTTONDOWN, 590, 240, MK_LBUTTON);  // right of the third caption's control
    MouseAt(form, WM_LBUTTONUP, caption.left + 5, caption.top + 5, 0);
    EXPECT_EQ(GetCaptureControl(), nullptr);

    TTavikSpinEdit* edit = form->TavikSpinEdit2;
    const double before = edit->Value();
    const TRect up = Probe(edit).UpButton()->BoundsRect();
    MouseAt(edit, WM_LBUTTONDOWN, (up.left + up.right) / 2, (up.top + up.bottom) / 2, MK_LBUTTON);
    MouseAt(edit, WM_LBUTTONUP, (up.left + up.right) / 2, (up.top + up.bottom) / 2, 0);
    EXPECT_EQ(edit->Value(), before + edit->Increment()) << "the press reached the up button";
    EXPECT_TRUE(Reports().empty());
    delete form;
}

}  // namespace
