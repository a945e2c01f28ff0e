// The second demo control (0..65535, no decimals) at its left edge, driven by real input
// through the window system: a click left of the text obeys the Left key's rule, so the active
// cell stays inside the client area, and no mark is left behind when the active digit moves on.
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "DemoFormFixture.h"
#include "FullRepaint.h"
#include "TTavikSpinEditProbes.h"

namespace {

class DemoLeftEdge : public ShownDemoForm {
protected:
    QWindow* Window() const { return static_cast<QWidget*>(form->Peer()->NativeHandle())->windowHandle(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window(), key, modifiers);
        ProcessEvents();
    }
    // A click at a client point of the control, at the window coordinates Qt routes from.
    void Click(const TWinControl& control, int x, int y) {
        const TPoint screen = control.ClientToScreen(x, y);
        QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier,
                          Window()->mapFromGlobal(QPoint(screen.x, screen.y)));
        ProcessEvents();
    }
    static int ColumnZeroOffGround(const TTavikSpinEdit& e) {
        int off = 0;
        for (int y = 0; y < e.ClientHeight(); ++y) off += ClientPixel(e, 0, y) != ClientPixel(e, 1, 0);
        return off;
    }
};

TEST_F(DemoLeftEdge, AClickLeftOfTheTextSelectsNoCellOutsideTheClientArea) {
    TTavikSpinEdit* e = form->TavikSpinEdit2;
    Key(Qt::Key_Tab);
    ASSERT_TRUE(e->Focused());
    for (int i = 0; i < 5; ++i) Key(Qt::Key_Left);
    ASSERT_EQ(e->ActiveExponent(), 4) << "the fifth Left is refused: its cell would start at -2";
    ASSERT_EQ(Probe(e).ActiveRect().left, 6);

    Click(*e, 3, Probe(e).TextTop() + Probe(e).DigitHeight() / 2);
    EXPECT_EQ(e->ActiveExponent(), 4) << "the click left of the text is bound like Left";
    EXPECT_GE(Probe(e).ActiveRect().left, -1);

    Key(Qt::Key_Right);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(e->Focused());
    Key(Qt::Key_Up);
    EXPECT_EQ(e->Value(), 1000);
    EXPECT_EQ(ColumnZeroOffGround(*e), 0) << "client column 0 shows only the ground";
    EXPECT_TRUE(ShowsAFullRepaint(*e));
}

}  // namespace
