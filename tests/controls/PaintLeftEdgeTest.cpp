// The left edge of the client area: the Left key may choose a cell that the edge cuts one pixel
// off, and its mark must then leave nothing in column 0, which only the full paint fills. Keys
// go through the window system, as a user's do.
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "FullRepaint.h"
#include "LayoutFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

class PaintLeftEdge : public testing::Test {
protected:
    void SetUp() override {
        // No range, so the width stays; "0.00" ends at 131 and starts at 103 = 13 cells + 7 - 8.
        form_ = ShowTestForm(SpinEditForm({"Width = 148", "Height = 23"}));
        E = form_->Find<TTavikSpinEdit>("E");
        ASSERT_TRUE(E && E->Focused());
        ASSERT_EQ(Probe(E).TextLeft(), 103);
    }
    void TearDown() override {
        form_.reset();
        ProcessEvents();
    }
    void Key(Qt::Key key) {
        QTest::keyClick(static_cast<QWidget*>(form_->Peer()->NativeHandle())->windowHandle(), key);
        ProcessEvents();
    }
    int ColumnZeroOffGround() const {
        int off = 0;
        for (int y = 0; y < E->ClientHeight(); ++y) off += ClientPixel(*E, 0, y) != ClientPixel(*E, 1, 0);
        return off;
    }

    TTavikSpinEdit* E = nullptr;

private:
    std::unique_ptr<TTestForm> form_;
};

TEST_F(PaintLeftEdge, ACellCutOffByOnePixelMarksNothingInColumnZero) {
    for (int i = 0; i < 13; ++i) Key(Qt::Key_Left);
    ASSERT_EQ(E->ActiveExponent(), 13);
    ASSERT_EQ(Probe(E).ActiveRect().left, -1) << "the Left key's rule allows one pixel cut off";
    EXPECT_EQ(ColumnZeroOffGround(), 0) << "the blue box";
    EXPECT_TRUE(ShowsAFullRepaint(*E));
    Key(Qt::Key_Left);
    EXPECT_EQ(E->ActiveExponent(), 13) << "no further";
    Key(Qt::Key_Right);
    EXPECT_EQ(ColumnZeroOffGround(), 0) << "after the active digit moved on";
    EXPECT_TRUE(ShowsAFullRepaint(*E));
}

}  // namespace
