// The windows inside a top-level window are the library's own: they clip one another in z-order,
// take the mouse input under the pointer (or the held button's), hold the focus in tab order
// across nested windows, and repaint only their own part of the top level's pixels. Input comes
// as Qt delivers it, to the top-level window's one widget.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

#include "Dispatch.h"
#include "TabOrder.h"
#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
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

// Resolves a system colour such as clBtnFace first, then drops the top byte, so that the result
// compares with what Shown gives.
uint32_t Rgb(TColor color) { return ColorRefToPixel(ColorToRGB(color)) & 0xFFFFFF; }

// Written as red, green, blue from the high byte down. kGreen is the half-bright clGreen, a
// different colour from kLime, so a fill with it can be told from the lime of Inner.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00, kLime = 0x00FF00, kGreen = 0x008000;

class WindowComposition : public ProbeTest {
protected:
    // The tests compare the log entry for entry. The showing, the first focus and the first paint
    // must therefore be over, and the log emptied, before a test begins.
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(LayeredForm);
        for (const char* name : {"Low", "High", "Panel", "Inner", "Lower"}) {
            TProbeControl* w = form->Find<TProbeControl>(name);
            ASSERT_NE(w, nullptr) << name;
            w->OnEnter = [w](TObject*) { ProbeLog().push_back(w->Name() + " enter"); };
            w->OnExit = [w](TObject*) { ProbeLog().push_back(w->Name() + " exit"); };
        }
        ProcessEvents();
        ProbeLog().clear();
    }

    TProbeControl* W(const char* name) const { return form->Find<TProbeControl>(name); }
    // A pixel of the form's client area, as shown.
    uint32_t Shown(int x, int y) const { return ClientPixel(*form, x, y); }
    // Mouse and keys are sent to the QWindow and not to the widget, so they pass through Qt's own
    // delivery first. Positions are in the top level's client area; the log gives them relative to
    // the window that took them.
    QWindow* Window() const { return TopLevelWidget(*form)->windowHandle(); }

    // Draws at once, outside any paint cycle, as a control redraws its digits.
    static void FillAtOnce(TCustomControl* w, TColor color) {
        RunGuarded([&] {
            TCanvas* canvas = w->Canvas();
            canvas->Brush()->SetColor(color);
            // Much larger than any window of the form and begun left of and above it, so only
            // clipping can keep the colour inside the window's visible part.
            canvas->FillRect(Rect(-50, -50, 500, 500));
        });
    }

    // The log's entries that contain `part`.
    static std::vector<std::string> LogOf(const std::string& part) {
        // Matches anywhere in an entry, so asking for "Low" would bring the entries of "Lower"
        // too.
        std::vector<std::string> found;
        for (const std::string& e : ProbeLog())
            if (e.find(part) != std::string::npos) found.push_back(e);
        return found;
    }

    std::unique_ptr<TTestForm> form;
};

TEST_F(WindowComposition, AWindowAboveCoversTheOneBelowWhateverEitherDraws) {
    EXPECT_EQ(Shown(20, 20), kRed) << "Low alone";
    EXPECT_EQ(Shown(50, 40), kBlue) << "where High lies over Low";
    EXPECT_EQ(Shown(90, 60), kBlue) << "High alone";
    // Low spans 10 to 70 across and 10 to 50 down, High 40 to 100 and 30 to 70, so (50,40) lies in
    // both. No events are processed between the drawing and the look, so the blue there has to
    // come from clipping and not from High painting again.
    FillAtOnce(W("Low"), clGreen);
    EXPECT_EQ(Shown(20, 20), kGreen);
    EXPECT_EQ(Shown(50, 40), kBlue) << "Low drew under High";
    EXPECT_EQ(Shown(5, 5), Rgb(clBtnFace)) << "Low drew outside itself";
}

TEST_F(WindowComposition, AParentNeitherPaintsUnderItsChildrenNorLetsThemPastItsEdges) {
    FillAtOnce(form.get(), clGreen);
    EXPECT_EQ(Shown(5, 5), kGreen);
    EXPECT_EQ(Shown(20, 20), kRed) << "the form drew over Low";
    EXPECT_EQ(Shown(125, 55), kYellow) << "the form drew over Panel";
    // Inner begins at x 130 of the form and is 100 wide, but Panel ends at 200. So (195,25) takes
    // the blue, while (205,25) keeps the green that the form was just filled with.
    FillAtOnce(W("Inner"), clBlue);
    EXPECT_EQ(Shown(195, 25), kBlue) << "Inner inside Panel";
    EXPECT_EQ(Shown(205, 25), kGreen) << "Inner past Panel's right edge";
    EXPECT_EQ(Shown(135, 75), Rgb(clAqua)) << "a sibling of Inner";
}

TEST_F(WindowComposition, AnInvalidatedWindowRepaintsOnlyItsOwnPart) {
    // Green is not the form's own colour, so a repaint of the form would wipe it out and show at
    // (5,5).
    FillAtOnce(form.get(), clGreen);
    W("High")->Invalidate();
    ProcessEvents();
    EXPECT_THAT(ProbeLog(), ElementsAre("High erase", "High paint"));
    EXPECT_EQ(Shown(5, 5), kGreen) << "the form's pixels were left as they were";
    EXPECT_EQ(Shown(50, 40), kBlue);
}

TEST_F(WindowComposition, AnExposureRepaintsEveryWindowOverItAndOnlyThose) {
    // QWidget::repaint paints before it returns, so no events need processing. The square from 15
    // to 20 lies wholly inside Low, clear of High and Panel.
    TopLevelWidget(*form)->repaint(QRect(15, 15, 5, 5));
    EXPECT_THAT(ProbeLog(), ElementsAre("Low erase", "Low paint"));
}

TEST_F(WindowComposition, TheMouseGoesToTheTopmostWindowUnderThePointer) {
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(135, 75));
    // Each position is the pointer's less the window's corner: (50,40) less High's (40,30) gives
    // 10,10. Lower sits at (10,60) in Panel, itself at (120,10), so its corner is (130,70) and
    // (135,75) becomes 5,5. The move ahead of each press is the pointer arriving.
    EXPECT_THAT(ProbeLog(), ElementsAre("High move 10,10", "High down left 10,10", "High up left 10,10",
                                        "Low move 10,10", "Low down left 10,10", "Low up left 10,10", "Lower move 5,5",
                                        "Lower down left 5,5", "Lower up left 5,5"));
}

TEST_F(WindowComposition, AHeldButtonKeepsTheMouseWithTheWindowItWasPressedOn) {
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 60));
    QTest::mouseMove(Window(), QPoint(20, 20));
    QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The release at (20,20) still went to High, though Low lies there. Only this next move, with
    // no button held, shows that the mouse is free again.
    QTest::mouseMove(Window(), QPoint(21, 20));
    // While the button is held the positions stay relative to High even outside it: (20,20) less
    // (40,30) gives -20,-10. The last move is relative to Low's corner at (10,10).
    EXPECT_THAT(ProbeLog(), ElementsAre("High move 50,30", "High down left 50,30", "High move -20,-10",
                                        "High up left -20,-10", "Low move 11,10"));
}

TEST_F(WindowComposition, APressOnADisabledWindowGoesToTheEnabledWindowAroundIt) {
    W("High")->SetEnabled(false);
    W("Panel")->SetEnabled(false);
    // Disabling may set off repaints or move the focus; what that logs is let out and dropped,
    // since the final list must hold the two presses alone.
    ProcessEvents();
    ProbeLog().clear();
    // The form writes its own entry, in its own client coordinates, so the expected numbers are
    // those of the clicks with nothing subtracted.
    form->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int16_t x, int16_t y) {
        ProbeLog().push_back("F down " + std::to_string(x) + "," + std::to_string(y));
    };
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(135, 75));
    EXPECT_THAT(ProbeLog(), ElementsAre("F down 50,40", "F down 135,75"))
        << "High is disabled, and Lower lies in a disabled Panel: not Low beneath, nor Panel";
}

TEST_F(WindowComposition, ADoubleClickIsOneOnlyOnTheWindowOfTheClickBefore) {
    // Both windows take double clicks, so a plain press on High can't be put down to High not
    // taking them.
    W("Low")->SetDoubleClicks(true);
    W("High")->SetDoubleClicks(true);
    // The two presses lie close enough for Qt to make a double click of them, on either side of
    // High's edge.
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, QPoint(38, 28));
    const QPointF at(41, 31);
    // Made by hand as a double click, so the test does not hang on the system's double-click time
    // or distance. The click before was at (38,28), left of High's edge at 40; this one lies at
    // 1,1 inside High.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, TopLevelWidget(*form)->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(TopLevelWidget(*form), &second);
    EXPECT_THAT(LogOf("High"), ElementsAre("High down left 1,1")) << "a plain press";
}

TEST_F(WindowComposition, TabRunsDepthFirstThroughNestedWindowsAndOneWindowHoldsTheFocus) {
    std::vector<TWinControl*> order;
    // A window comes before its children, and they before its next sibling, so Inner and Lower
    // follow Panel. The loop below starts from Low, which has the focus already, and ends with Low
    // to show that Tab wraps round.
    GetTabOrderList(*form, order);
    EXPECT_EQ(order, (std::vector<TWinControl*>{W("Low"), W("High"), W("Panel"), W("Inner"), W("Lower")}));
    ASSERT_TRUE(W("Low")->Focused());
    for (const char* next : {"High", "Panel", "Inner", "Lower", "Low"}) {
        QTest::keyClick(Window(), Qt::Key_Tab);
        EXPECT_TRUE(W(next)->Focused()) << next;
        int focused = 0;
        // Focused() adds as 0 or 1. Checking only the expected window would miss a second one that
        // still believes it has the focus.
        for (TWinControl* w : order) focused += w->Focused();
        EXPECT_EQ(focused, 1) << "at " << next;
    }
    // Enter and exit are gathered in one pass, which keeps their order among each other: the old
    // window must exit before the new one enters. The keys' own entries are left out.
    std::vector<std::string> moves;
    for (const std::string& e : ProbeLog())
        if (e.ends_with(" enter") || e.ends_with(" exit")) moves.push_back(e);
    EXPECT_THAT(moves, ElementsAre("Low exit", "High enter", "High exit", "Panel enter", "Panel exit", "Inner enter",
                                   "Inner exit", "Lower enter", "Lower exit", "Low enter"));
}

TEST_F(WindowComposition, KeysGoToTheNestedWindowThatHasTheFocus) {
    W("Lower")->SetFocus();
    // Moving the focus logs enter and exit entries, which are not what this test is after.
    ProbeLog().clear();
    QTest::keyClick(Window(), Qt::Key_A);
    // 65 is the code of the A key, while the character is a small a because no Shift is held.
    // Neither Panel, the parent, nor Low, focused before, may log anything.
    EXPECT_THAT(ProbeLog(), ElementsAre("Lower keydown 65", "Lower char a", "Lower keyup 65"));
}

TEST_F(WindowComposition, AWindowThatMovesPaintsWhereItNowLies) {
    // The bounds are relative to Panel, so Lower goes from 130 to 160 across in the form, its top
    // staying at 70. The old and the new place only touch, and (135,75) is Panel's alone
    // afterwards.
    W("Lower")->SetBounds(40, 60, 30, 30);
    ProcessEvents();
    EXPECT_EQ(Shown(175, 85), Rgb(clAqua)) << "its new place";
    EXPECT_EQ(Shown(135, 75), kYellow) << "its old place shows Panel again";
}

// A form of many windows: a grid of 240 of their own colours and marks, every fourth framed, every
// fifth with a border, every seventh opaque, every sixth overlapping its right neighbour, graphic
// children among them, and panels along the bottom and the right with windows of their own.
// Whatever Qt exposes, resizes or the program moves, the window shows what Qt's own rendering of
// it (every window painted afresh) draws.
struct ManyWindowsCase {
    const char* name;
    // Gets the windows in the order SetUp made them, parents before their children. It runs
    // between two comparisons, and what it leaves waiting is processed before the second.
    std::function<void(TTestForm& form, std::vector<TProbeControl*>& windows)> change;
};
TAVIK_PRINTS_ITS_NAME(ManyWindowsCase)

// Qt paints a region of many rectangles: the squares of a checkerboard, one colour and then the
// other.
void ExposeCheckerboard(TTestForm& form) {
    QWidget* widget = TopLevelWidget(form);
    // The two passes together cover the whole widget, so nothing scribbled earlier may survive
    // them.
    for (int parity = 0; parity < 2; ++parity) {
        QRegion squares;
        for (int y = 0; y < widget->height(); y += 16)
            for (int x = 0; x < widget->width(); x += 16)
                if ((x / 16 + y / 16) % 2 == parity) squares += QRect(x, y, 16, 16);
        // Squares of one parity touch only at their corners, so Qt can't merge them: a widget of
        // 640 by 420 gives 40 by 27 squares, 540 in each pass. The check makes sure that the
        // region really is of many rectangles.
        ASSERT_GT(squares.rectCount(), 100);
        widget->repaint(squares);
    }
}

// Every window draws over itself at once, as a control redraws its digits: what a repaint must
// replace.
void Scribble(TTestForm& form, const std::vector<TProbeControl*>& windows) {
    RunGuarded([&] {
        for (TCustomControl* w : windows) {
            // Pure fuchsia can't be the colour of a window here: SetUp keeps red below 240 and
            // green at 30 or more. Whatever a repaint leaves out therefore shows as a difference.
            w->Canvas()->Brush()->SetColor(clFuchsia);
            w->Canvas()->FillRect(Rect(-50, -50, 900, 900));
        }
        form.Canvas()->Brush()->SetColor(clFuchsia);
        form.Canvas()->FillRect(Rect(0, 0, 900, 900));
    });
}

class ManyWindows : public ProbeTest, public testing::WithParamInterface<ManyWindowsCase> {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = std::make_unique<TTestForm>(Application,
                                           "object F: TTestForm\n  ClientWidth = 640\n  ClientHeight = 420\nend\n");
        // The number `i` alone settles how a window looks, so a look can be worked out from it.
        // The windows go into `windows` in the order of these calls, which the cases rely on when
        // they pick by index.
        const auto add = [&](TWinControl* parent, int left, int top, int width, int height, int i) {
            auto* w = new TProbeControl(form.get());
            w->SetFramed(i % 4 == 0);
            w->SetBorder(i % 5 == 0);
            w->SetOpaque(i % 7 == 0);
            // The remainder is taken before the base is added, so each part stays below 240 and
            // fits a byte: `i` = 6 gives red 40 + 222 % 200 = 62.
            w->SetColor(
                TColor(RGB(uint8_t(40 + i * 37 % 200), uint8_t(30 + i * 91 % 200), uint8_t(20 + i * 53 % 200))));
            // Captures by value, since the hook runs long after `add` has returned. The
            // corner-to-corner line depends on the window's size, so pixels left from an older
            // size or place stand out.
            w->PaintHook = [w, i](TCanvas& c) {
                if (i % 7 == 0) {  // an opaque window paints all of itself
                    c.Brush()->SetColor(w->Color());
                    c.FillRect(w->ClientRect());
                }
                c.Brush()->SetColor(clBlack);
                c.FillRect(Rect(2, 2, 2 + i % 9, 5));
                c.MoveTo(0, 0);
                c.LineTo(w->ClientWidth(), w->ClientHeight());
            };
            w->SetParent(parent);
            w->SetBounds(int16_t(left), int16_t(top), int16_t(width), int16_t(height));
            windows.push_back(w);
            return w;
        };
        // 16 columns by 15 rows, 38 pixels apart across and 22 down. A width of 32 leaves a gap of
        // 6, while 48 reaches 10 pixels into the neighbour on the right.
        for (int i = 0; i < 240; ++i) {
            const int column = i % 16, row = i / 16;
            add(form.get(), 4 + column * 38 + (i % 6 == 0 ? 0 : 0), 4 + row * 22, i % 6 == 0 ? 48 : 32, 18, i);
            if (i % 11 == 3) {
                auto* g = new TProbeGraphic(form.get());
                g->SetColor(clYellow);
                g->SetParent(form.get());
                // The rows of windows are 18 high and 22 apart, and this fills the 4 pixels above
                // its row, so no window of the grid covers it.
                g->SetBounds(int16_t(6 + column * 38), int16_t(row * 22), 10, 4);
            }
        }
        // Only the height matters here, and only the width for the one at the right; the alignment
        // gives them their place and their other measure.
        TProbeControl* bottom = add(form.get(), 0, 0, 0, 40, 1000);
        bottom->SetAlign(alBottom);
        TProbeControl* right = add(form.get(), 0, 0, 60, 0, 1001);
        right->SetAlign(alRight);
        for (int i = 0; i < 12; ++i) {
            add(bottom, 4 + i * 50, 6, 44, 26, 2000 + i);
            add(right, 6, 4 + i * 30, 46, 24, 3000 + i);
        }
        // Over the grid, with windows of its own.
        TProbeControl* panel = add(form.get(), 100, 280, 240, 70, 4000);
        for (int i = 0; i < 6; ++i) add(panel, 6 + i * 38, 8 + i % 2 * 24, 30, 20, 4001 + i);
        form->HandleNeeded();
        ShowAndActivate(*form);
        ProcessEvents();
    }

    // How many pixels the window shows otherwise than Qt's own rendering of it, and where the
    // first lies.
    std::string DifferencesFromARendering() const {
        // grab() has Qt paint the widget afresh into a pixmap, which serves as the reference for
        // the pixels now shown.
        const QImage rendered = TopLevelWidget(*form)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::vector<uint32_t> shown = ClientPixels(*form, Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
        // The row offsets below are worked out from the rendering's width, so with another size
        // the two would be compared at the wrong places.
        if (rendered.width() != form->ClientWidth() || rendered.height() != form->ClientHeight())
            return "the rendering is of another size";
        int differing = 0;
        std::string first;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x) {
                const uint32_t want = rendered.pixel(x, y) & 0xFFFFFF;
                const uint32_t seen = shown[size_t(y) * size_t(rendered.width()) + size_t(x)];
                if (want == seen) continue;
                if (differing++ == 0) first = " first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        // Empty means no difference; the tests compare with "" so that a failure prints this text.
        return differing ? std::to_string(differing) + " pixels differ," + first : "";
    }

    std::unique_ptr<TTestForm> form;
    std::vector<TProbeControl*> windows;
};

TEST_P(ManyWindows, ShowWhatARenderingOfTheWholeWindowDraws) {
    // Must hold before the change, or a difference found later would say nothing about the change.
    ASSERT_EQ(DifferencesFromARendering(), "") << "as shown first";
    GetParam().change(*form, windows);
    ProcessEvents();
    EXPECT_EQ(DifferencesFromARendering(), "");
}

INSTANTIATE_TEST_SUITE_P(Composition, ManyWindows,
                         testing::Values(ManyWindowsCase{"exposed_in_many_rectangles",
                                                         [](TTestForm& form, auto& windows) {
                                                             Scribble(form, windows);
                                                             ExposeCheckerboard(form);
                                                         }},
                                         ManyWindowsCase{"resized_while_many_windows_wait_to_repaint",
                                                         [](TTestForm& form, auto& windows) {
                                                             Scribble(form, windows);
                                                             // Every third window waits for a repaint of its own
                                                             // when the resize comes. The others carry the
                                                             // scribbled colour too, so repainting only those
                                                             // that wait is not enough.
                                                             for (size_t i = 0; i < windows.size(); i += 3)
                                                                 windows[i]->Invalidate();
                                                             TopLevelWidget(form)->resize(620, 430);
                                                         }},
                                         ManyWindowsCase{"hidden_and_shown_again_while_many_windows_wait_to_repaint",
                                                         [](TTestForm& form, auto& windows) {
                                                             Scribble(form, windows);
                                                             for (size_t i = 0; i < windows.size(); i += 3)
                                                                 windows[i]->Invalidate();
                                                             // No events are processed between hiding and
                                                             // showing, so the waiting repaints are still due
                                                             // when the window comes back.
                                                             TopLevelWidget(form)->hide();
                                                             TopLevelWidget(form)->show();
                                                         }},
                                         ManyWindowsCase{"resized_by_the_toolkit",
                                                         [](TTestForm& form, auto&) {
                                                             TopLevelWidget(form)->resize(560, 380);
                                                             // Lets the smaller size take full effect before the
                                                             // larger one, so the aligned panels and the
                                                             // uncovered edges are dealt with twice.
                                                             ProcessEvents();
                                                             TopLevelWidget(form)->resize(700, 460);
                                                         }},
                                         ManyWindowsCase{"a_window_with_windows_of_its_own_moved",
                                                         [](TTestForm&, auto& windows) {
                                                             // SetUp adds the panel over the grid and then its
                                                             // six children last, so it is the seventh from the
                                                             // end. Its move uncovers grid windows on one side,
                                                             // covers others, and takes the children along.
                                                             TProbeControl* panel = windows[windows.size() - 7];
                                                             panel->SetBounds(int16_t(panel->Left() + 30),
                                                                              int16_t(panel->Top() - 20),
                                                                              panel->Width(), panel->Height());
                                                         }},
                                         ManyWindowsCase{"windows_moved_hidden_and_shown",
                                                         [](TTestForm&, auto& windows) {
                                                             for (size_t i = 0; i < windows.size(); ++i) {
                                                                 TProbeControl* w = windows[i];
                                                                 if (i % 8 == 1)
                                                                     w->SetBounds(int16_t(w->Left() + 7),
                                                                                  int16_t(w->Top() + 5), w->Width(),
                                                                                  w->Height());
                                                                 if (i % 9 == 2) w->SetVisible(false);
                                                                 // 27 is a multiple of 9, so each window shown here
                                                                 // was hidden by the line before: 2 and 29 come back
                                                                 // at once, 11 stays hidden. Window 65 is both moved
                                                                 // and hidden.
                                                                 if (i % 27 == 2) w->SetVisible(true);
                                                             }
                                                         }}),
                         RowName());

}  // namespace
