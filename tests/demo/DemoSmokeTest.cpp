/*
 * Builds the demo form directly, without the shared fixture, and checks the first spin edit's
 * pixel layout while it has the focus.
 */
#include <gtest/gtest.h>

#include "Frmdemo.h"
#include "TApplication.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

TEST(DemoForm, FirstSpinEditHasTheLayoutOfTheWorkedExample) {
    auto* form = new TDemoForm(Application);
    form->HandleNeeded();
    ShowAndActivate(*form);
    TTavikSpinEdit& e = *form->TavikSpinEdit1;
    EXPECT_EQ(e.Width(), 148);
    EXPECT_EQ(e.Height(), 23);
    EXPECT_EQ(e.ClientWidth(), 146);
    EXPECT_EQ(e.ClientHeight(), 21);
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(135, -1, 147, 11));
    EXPECT_EQ(Probe(e).DownButton()->BoundsRect(), Rect(135, 10, 147, 22));
    EXPECT_EQ(Probe(e).TextRight(), 131);
    EXPECT_EQ(Probe(e).TextTop(), 2);
    // The text is 84 wide, nine digits of 8 and three marks of 4, so it starts at 131 - 84 = 47.
    EXPECT_EQ(Probe(e).TextLeft(), 47);
    EXPECT_EQ(Probe(e).ActiveIndex(), 5);
    EXPECT_EQ(Probe(e).ActiveRect(), Rect(75, 2, 82, 18));
    EXPECT_EQ(e.Text(), "0.000,000,00");
    EXPECT_TRUE(e.Focused());
    delete form;
}
