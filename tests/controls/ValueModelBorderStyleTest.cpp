// SetBorderStyle: a change while the window exists makes a new window with the new style bits;
// the client area and the buttons follow.
#include <QPointer>
#include <QWidget>

#include "TTimerSpdBtn.h"
#include "ValueModelFixture.h"

namespace {

QPointer<QWidget> WidgetOf(const TWinControl& control) {
    return static_cast<QWidget*>(control.Peer()->NativeHandle());
}

using SetBorderStyle = ShownSpinEdit;

TEST_F(SetBorderStyle, TheCurrentStyleKeepsTheWindow) {
    const QPointer<QWidget> before = WidgetOf(*edit);
    edit->SetBorderStyle(bsSingle);
    EXPECT_FALSE(before.isNull());
    EXPECT_EQ(WidgetOf(*edit), before);
}

TEST_F(SetBorderStyle, AChangeRecreatesTheWindowAndTheClientAreaFollows) {
    const QPointer<QWidget> single = WidgetOf(*edit);
    ASSERT_EQ(edit->ClientWidth(), edit->Width() - 2);
    edit->SetBorderStyle(bsNone);
    EXPECT_TRUE(single.isNull()) << "the old window is gone";
    ASSERT_TRUE(edit->HandleAllocated());
    EXPECT_FALSE(edit->HasBorder());
    EXPECT_EQ(edit->ClientWidth(), edit->Width());
    EXPECT_EQ(edit->ClientHeight(), edit->Height());
    const int bw = edit->DigitWidth() + edit->DigitWidth() / 2;
    EXPECT_EQ(edit->UpButton()->Left(), edit->ClientWidth() - bw + 1);
    EXPECT_TRUE(edit->LayoutValid());
    ProcessEvents();
    EXPECT_TRUE(edit->Focused()) << "the new window keeps the focus";

    const QPointer<QWidget> none = WidgetOf(*edit);
    edit->SetBorderStyle(bsSingle);
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(edit->HasBorder());
    EXPECT_EQ(edit->ClientWidth(), edit->Width() - 2);
    EXPECT_EQ(edit->ClientHeight(), edit->Height() - 2);
}

TEST(SetBorderStyleWithoutAWindow, MakesNoWindow) {
    auto edit = LooseSpinEdit();
    edit->SetBorderStyle(bsNone);
    EXPECT_EQ(edit->BorderStyle(), bsNone);
    EXPECT_FALSE(edit->HandleAllocated());
}

}  // namespace
