// SetBorderStyle: a change while the window exists makes a new window with the new style bits;
// the client area and the buttons follow.
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "ValueModelFixture.h"

namespace {

using SetBorderStyle = ShownSpinEdit;

TEST_F(SetBorderStyle, TheCurrentStyleKeepsTheWindow) {
    // Paints whatever is still due, so that a pending paint after the call could only come from a
    // new window.
    edit->Update();
    const int cycles = edit->PaintCycleCount();
    edit->SetBorderStyle(bsSingle);
    EXPECT_TRUE(edit->HasBorder());
    EXPECT_FALSE(edit->PaintPending()) << "a window made anew would paint afresh";
    EXPECT_EQ(edit->PaintCycleCount(), cycles);
}

TEST_F(SetBorderStyle, AChangeRecreatesTheWindowAndTheClientAreaFollows) {
    edit->Update();
    // The border takes one pixel on each side, hence the 2. The checks after the change rely on
    // this starting point.
    ASSERT_EQ(edit->ClientWidth(), edit->Width() - 2);
    edit->SetBorderStyle(bsNone);
    EXPECT_TRUE(edit->PaintPending()) << "the new window paints afresh";
    ASSERT_TRUE(edit->HandleAllocated());
    EXPECT_FALSE(edit->HasBorder());
    EXPECT_EQ(edit->ClientWidth(), edit->Width());
    EXPECT_EQ(edit->ClientHeight(), edit->Height());
    // A button is one and a half digits wide. Its place is worked out from the new client width,
    // so it moves when the border goes.
    const int bw = Probe(edit).DigitWidth() + Probe(edit).DigitWidth() / 2;
    EXPECT_EQ(Probe(edit).UpButton()->Left(), edit->ClientWidth() - bw + 1);
    EXPECT_TRUE(Probe(edit).LayoutValid());
    // Lets the queued window events run first, since the new window may get the focus only through
    // them.
    ProcessEvents();
    EXPECT_TRUE(edit->Focused()) << "the new window keeps the focus";

    edit->SetBorderStyle(bsSingle);
    EXPECT_TRUE(edit->HasBorder()) << "the style bits of a new window";
    EXPECT_EQ(edit->ClientWidth(), edit->Width() - 2);
    EXPECT_EQ(edit->ClientHeight(), edit->Height() - 2);
}

// The style is only stored here, and setting it must not be what brings a window into being.
TEST(SetBorderStyleWithoutAWindow, MakesNoWindow) {
    auto edit = LooseSpinEdit();
    edit->SetBorderStyle(bsNone);
    EXPECT_EQ(edit->BorderStyle(), bsNone);
    EXPECT_FALSE(edit->HandleAllocated());
}

}  // namespace
