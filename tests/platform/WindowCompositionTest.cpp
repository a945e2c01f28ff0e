// The windows inside a top-level window are the library's own: they clip one another in z-order,
// take the mouse input under the pointer (or the held button's), hold the focus in tab order
// across nested windows, and repaint only their own part of the top level's pixels. Input comes
// as Qt delivers it, to the top-level window's one widget.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Dispatch.h"
#include "Probes.h"
#include "TestSupport.h"

namespace {

using testing::ElementsAre;

// High overlaps Low's lower right corner; Panel holds two windows of its own, Inner reaching
// past Panel's right edge.
const char* const LayeredForm =
    "object F: TTestForm\n"
    "  ClientWidth = 220\n"
    "  ClientHeight = 130\n"
    "  object Low: TProbeControl\n    Left = 10\n    Top = 10\n    Width = 60\n    Height = 40\n"
    "    Color = clRed\n  end\n"
    "  object High: TProbeControl\n    Left = 40\n    Top = 30\n    Width = 60\n    Height = 40\n"
    "    Color = clBlue\n  end\n"
    "  object Panel: TProbeControl\n    Left = 120\n    Top = 10\n    Width = 80\n    Height = 110\n"
    "    Color = clYellow\n"
    "    object Inner: TProbeControl\n      Left = 10\n      Top = 10\n      Width = 100\n      Height = 30\n"
    "      Color = clLime\n    end\n"
    "    object Lower: TProbeControl\n      Left = 10\n      Top = 60\n      Width = 30\n      Height = 30\n"
    "      Color = clAqua\n    end\n"
    "  end\n"
    "end\n";

// Drops the top byte, so that the result compares directly with the 0xRRGGBB constants below.
uint32_t Rgb(TColor color) { return ColorRefToPixel(ColorToRGB(color)) & 0xFFFFFF; }

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00, kLime = 0x00FF00, kGreen = 0x008000;

// The probes write what happens to them into ProbeLog(), and the tests compare either that log or
// the pixels of the shown form. SetUp leaves the log empty, so it starts with the test's own first
// action.
class WindowComposition : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(LayeredForm);
        for (const char* name : {"Low", "High", "Panel", "Inner", "Lower"}) {
            TProbeControl* w = form->Find<TProbeControl>(name);
            ASSERT_NE(w, nullptr) << name;
            w->OnEnter = [w](TObject*) { ProbeLog().push_back(w->Name() + " enter"); };
            w->OnExit = [w](TObject*) { ProbeLog().push_back(w->Name() + " exit"); };
        }
        // Handles what showing the form left pending before the log is cleared; otherwise late
        // paint entries would turn up in the exact lists the tests compare.
        ProcessEvents();
        ProbeLog().clear();
    }

    TProbeControl* W(const char* name) const { return form->Find<TProbeControl>(name); }
    // A pixel of the form's client area, as shown.
    uint32_t Shown(int x, int y) const { return ClientPixel(*form, x, y); }
    QWindow* Window() const { return TopLevelWidget(*form)->windowHandle(); }

    // Draws at once, outside any paint cycle, as a control redraws its digits.
    static void FillAtOnce(TCustomControl* w, TColor color) {
        RunGuarded([&] {
            TCanvas* canvas = w->Canvas();
            canvas->Brush()->SetColor(color);
            // In the window's own coordinates this starts above and left of it and ends beyond the
            // form's 220 by 130, so the clipping alone decides which pixels change.
            canvas->FillRect(Rect(-50, -50, 500, 500));
        });
    }

    // The log's entries that contain `part`.
    static std::vector<std::string> LogOf(const std::string& part) {
        std::vector<std::string> found;
        for (const std::string& e : ProbeLog())
            if (e.find(part) != std::string::npos) found.push_back(e);
        return found;
    }

    std::unique_ptr<TTestForm> form;
};

// In form coordinates Low covers x 10 to 69 and y 10 to 49, High x 40 to 99 and y 30 to 69. They
// share x 40 to 69, y 30 to 49, so (50,40) belongs to both and must show High.
TEST_F(WindowComposition, AWindowAboveCoversTheOneBelowWhateverEitherDraws) {
    EXPECT_EQ(Shown(20, 20), kRed) << "Low alone";
    EXPECT_EQ(Shown(50, 40), kBlue) << "where High lies over Low";
    EXPECT_EQ(Shown(90, 60), kBlue) << "High alone";
    FillAtOnce(W("Low"), clGreen);
    EXPECT_EQ(Shown(20, 20), kGreen);
    EXPECT_EQ(Shown(50, 40), kBlue) << "Low drew under High";
    // Low's fill starts at (-40,-40) on the form, so without clipping it would reach this point.
    EXPECT_EQ(Shown(5, 5), Rgb(clBtnFace)) << "Low drew outside itself";
}

// Panel ends at x 199 and Inner, 100 wide from x 130, would run to 229. So (195,25) is Inner's,
// while (205,25) lies on Inner's rectangle but outside Panel and keeps the form's colour. (125,55)
// is Panel itself, left of both its children.
TEST_F(WindowComposition, AParentNeitherPaintsUnderItsChildrenNorLetsThemPastItsEdges) {
    FillAtOnce(form.get(), clGreen);
    EXPECT_EQ(Shown(5, 5), kGreen);
    EXPECT_EQ(Shown(20, 20), kRed) << "the form drew over Low";
    EXPECT_EQ(Shown(125, 55), kYellow) << "the form drew over Panel";
    FillAtOnce(W("Inner"), clBlue);
    EXPECT_EQ(Shown(195, 25), kBlue) << "Inner inside Panel";
    EXPECT_EQ(Shown(205, 25), kGreen) << "Inner past Panel's right edge";
    EXPECT_EQ(Shown(135, 75), Rgb(clAqua)) << "a sibling of Inner";
}

TEST_F(WindowComposition, AnInvalidatedWindowRepaintsOnlyItsOwnPart) {
    // The green serves as a marker: a repaint of the form would put its own colour back at (5,5).
    FillAtOnce(form.get(), clGreen);
    W("High")->Invalidate();
    ProcessEvents();
    EXPECT_THAT(ProbeLog(), ElementsAre("High erase", "High paint"));
    EXPECT_EQ(Shown(5, 5), kGreen) << "the form's pixels were left as they were";
    EXPECT_EQ(Shown(50, 40), kBlue);
}

TEST_F(WindowComposition, AnExposureRepaintsEveryWindowOverItAndOnlyThose) {
    // The square covers (15,15) to (19,19), inside Low and clear of High and Panel. repaint()
    // paints before it returns, so no events need processing.
    TopLevelWidget(*form)->repaint(QRect(15, 15, 5, 5));
    EXPECT_THAT(ProbeLog(), ElementsAre("Low erase", "Low paint"));
}

// The coordinates logged are the receiving window's own: (50,40) less High's origin (40,30) is
// 10,10, and (135,75) less Panel's (120,10) and Lower's (10,60) is 5,5.
TEST_F(WindowComposition, TheMouseGoesToTheTopmostWindowUnderThePointer) {
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(135, 75));
    EXPECT_THAT(ProbeLog(), ElementsAre("High move 10,10", "High down left 10,10", "High up left 10,10",
                                        "Low move 10,10", "Low down left 10,10", "Low up left 10,10", "Lower move 5,5",
                                        "Lower down left 5,5", "Lower up left 5,5"));
}

// While the button is down, positions stay relative to High even outside it: (20,20) less (40,30)
// is -20,-10. The release still goes to High; the move after it, to (21,20), is the first that Low
// gets, as 11,10.
TEST_F(WindowComposition, AHeldButtonKeepsTheMouseWithTheWindowItWasPressedOn) {
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 60));
    QTest::mouseMove(Window(), QPoint(20, 20));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(Window(), QPoint(21, 20));
    EXPECT_THAT(ProbeLog(), ElementsAre("High move 50,30", "High down left 50,30", "High move -20,-10",
                                        "High up left -20,-10", "Low move 11,10"));
}

TEST_F(WindowComposition, APressOnADisabledWindowGoesToTheEnabledWindowAroundIt) {
    W("High")->SetEnabled(false);
    W("Panel")->SetEnabled(false);
    ProcessEvents();
    ProbeLog().clear();
    // Only the press is hooked on the form, so its moves and releases leave no entry.
    form->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int16_t x, int16_t y) {
        ProbeLog().push_back("F down " + std::to_string(x) + "," + std::to_string(y));
    };
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(135, 75));
    EXPECT_THAT(ProbeLog(), ElementsAre("F down 50,40", "F down 135,75"))
        << "High is disabled, and Lower lies in a disabled Panel: not Low beneath, nor Panel";
}

TEST_F(WindowComposition, ADoubleClickIsOneOnlyOnTheWindowOfTheClickBefore) {
    W("Low")->SetDoubleClicks(true);
    W("High")->SetDoubleClicks(true);
    // The two presses lie close enough for Qt to make a double click of them, on either side of
    // High's edge.
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(38, 28));
    // The first click fell on Low, two pixels left of and above High's corner at (40,30); this
    // point is 1,1 inside High.
    const QPointF at(41, 31);
    // Built as a double click by hand, so the outcome does not hang on Qt's timing; the form has
    // to notice that the click before went to another window.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, TopLevelWidget(*form)->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(TopLevelWidget(*form), &second);
    EXPECT_THAT(LogOf("High"), ElementsAre("High down left 1,1")) << "a plain press";
}

// A parent comes before its own children: Panel, then Inner and Lower. The last Tab wraps from
// Lower to Low.
TEST_F(WindowComposition, TabRunsDepthFirstThroughNestedWindowsAndOneWindowHoldsTheFocus) {
    std::vector<TWinControl*> order;
    form->GetTabOrderList(order);
    EXPECT_EQ(order, (std::vector<TWinControl*>{W("Low"), W("High"), W("Panel"), W("Inner"), W("Lower")}));
    ASSERT_TRUE(W("Low")->Focused());
    for (const char* next : {"High", "Panel", "Inner", "Lower", "Low"}) {
        QTest::keyClick(Window(), Qt::Key_Tab);
        EXPECT_TRUE(W(next)->Focused()) << next;
        int focused = 0;
        for (TWinControl* w : order) focused += w->Focused();
        EXPECT_EQ(focused, 1) << "at " << next;
    }
    std::vector<std::string> moves;
    for (const std::string& e : ProbeLog())
        if (e.ends_with(" enter") || e.ends_with(" exit")) moves.push_back(e);
    EXPECT_THAT(moves, ElementsAre("Low exit", "High enter", "High exit", "Panel enter", "Panel exit", "Inner enter",
                                   "Inner exit", "Lower enter", "Lower exit", "Low enter"));
}

TEST_F(WindowComposition, KeysGoToTheNestedWindowThatHasTheFocus) {
    W("Lower")->SetFocus();
    ProbeLog().clear();
    // 65 is the key's code, the same as that of a capital A, while the char is lower case because
    // no Shift is held.
    QTest::keyClick(Window(), Qt::Key_A);
    EXPECT_THAT(ProbeLog(), ElementsAre("Lower keydown 65", "Lower char a", "Lower keyup 65"));
}

// Moving Left from 10 to 40 inside Panel puts Lower at x 160 to 189 on the form, so (135,75) is
// uncovered and Panel has to show there.
TEST_F(WindowComposition, AWindowThatMovesPaintsWhereItNowLies) {
    W("Lower")->SetBounds(40, 60, 30, 30);
    ProcessEvents();
    EXPECT_EQ(Shown(175, 85), Rgb(clAqua)) << "its new place";
    EXPECT_EQ(Shown(135, 75), kYellow) << "its old place shows Panel again";
}

}  // namespace
