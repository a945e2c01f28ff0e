// A double click on the window's free surface asks the first spin edit for the separator "0";
// the refusal reaches the application's report and nothing changes. Double clicks on a control
// stay with that control.
#include "DemoFormFixture.h"
#include "RowName.h"
#include <vector>

#include "Dispatch.h"
#include "TApplication.h"
#include "TTimerSpdBtn.h"

namespace {

std::vector<uint32_t> PixelsOf(const TWinControl& control) { return WindowPixels(control); }

void DoubleClick(TWinControl* target, int x, int y) {
    for (uint32_t msg : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        TMessage m{msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, PointToLParam(x, y), 0};
        DeliverMessage(target, m);
    }
}

// Right of the third caption's spin edit, above the memo: no control lies here.
constexpr int kFreeX = 590, kFreeY = 240;

using DemoDoubleClick = ShownDemoForm;

TEST_F(DemoDoubleClick, OnTheFreeSurfaceReportsTheRefusedSeparatorEachTime) {
    for (int i = 0; i < form->ControlCount(); ++i)
        ASSERT_FALSE(form->Controls(i)->BoundsRect().Contains(kFreeX, kFreeY)) << form->Controls(i)->Name();
    TTavikSpinEdit& first = *form->TavikSpinEdit1;
    ProcessEvents();
    const std::vector<uint32_t> display = PixelsOf(first);
    DoubleClick(form, kFreeX, kFreeY);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Caption, Application->Title);
    EXPECT_EQ(Reports()[0].Text, "Invalid thousand separator.");
    EXPECT_EQ(GetCaptureControl(), nullptr) << "the report cancelled the press";

    DoubleClick(form, kFreeX, kFreeY);
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[1].Caption, Application->Title);
    EXPECT_EQ(Reports()[1].Text, "Invalid thousand separator.");
    Reports().clear();

    EXPECT_EQ(first.ThousandSeparator(), ',');
    EXPECT_EQ(first.Text(), "0.000,000,00");
    EXPECT_EQ(first.Value(), 0.0);
    ProcessEvents();
    EXPECT_TRUE(PixelsOf(first) == display) << "the display is as it was";
}

struct TargetRow {
    const char* name;
    // The window the toolkit delivers to, and a client point of it.
    TWinControl* (*target)(TDemoForm&);
    int x, y;
};
TAVIK_PRINTS_ITS_NAME(TargetRow)

class DoubleClickOnAControl : public ShownDemoForm, public testing::WithParamInterface<TargetRow> {};

TEST_P(DoubleClickOnAControl, DoesNotReachTheWindowsHandler) {
    DoubleClick(GetParam().target(*form), GetParam().x, GetParam().y);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(form->TavikSpinEdit1->ThousandSeparator(), ',');
}

const TargetRow kTargets[] = {
    // The form routes a press over a label to the label.
    {"label", [](TDemoForm& f) -> TWinControl* { return &f; }, 100, 40},
    {"spin_edit", [](TDemoForm& f) -> TWinControl* { return f.TavikSpinEdit1; }, 60, 10},
    {"spin_button", [](TDemoForm& f) -> TWinControl* { return f.TavikSpinEdit2; }, 55, 4},
    {"memo", [](TDemoForm& f) -> TWinControl* { return f.Memo1; }, 20, 20},
};
INSTANTIATE_TEST_SUITE_P(Controls, DoubleClickOnAControl, testing::ValuesIn(kTargets), RowName());

}  // namespace
