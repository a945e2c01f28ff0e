// Mouse routing: double clicks by control style, presses over graphic children, the capture,
// WM_CANCELMODE and the click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Dispatch.h"
#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TestSupport.h"
#include "WindowInput.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// P and Q are graphic, W and V windowed; Q and V take double clicks as plain presses.
const char* const MouseForm =
    "object F: TTestForm\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 200\n"
    "  object L: TLabel\n    Left = 10\n    Top = 10\n    Width = 40\n    Height = 20\n"
    "    AutoSize = False\n    Caption = 'label'\n  end\n"
    "  object P: TProbeGraphic\n    Left = 60\n    Top = 10\n    Width = 30\n    Height = 20\n  end\n"
    "  object Q: TProbeGraphic\n    Left = 100\n    Top = 10\n    DoubleClicks = False\n  end\n"
    "  object W: TProbeControl\n    Left = 10\n    Top = 100\n  end\n"
    "  object V: TProbeControl\n    Left = 60\n    Top = 100\n    DoubleClicks = False\n  end\n"
    "end\n";

// Shared fixture: it shows MouseForm and feeds window messages straight to a chosen window, so a
// test compares the resulting ProbeLog entries with the order it expects.
class Mouse : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(MouseForm);
        // Cleared once more after the form is shown, so that whatever showing it logged cannot end
        // up in a test's exact comparison.
        ProbeLog().clear();
        // Q and V get no handlers here, so a click on either leaves no OnClick entry; their
        // expected logs hold only presses and releases. L and the form log nothing but these two
        // events.
        for (TComponent* c : {static_cast<TComponent*>(form.get()), form->FindComponent("L"), form->FindComponent("P"),
                              form->FindComponent("W")}) {
            auto* control = static_cast<TControl*>(c);
            control->OnDblClick = [](TObject* s) {
                ProbeLog().push_back(static_cast<TComponent*>(s)->Name() + " OnDblClick");
            };
            control->OnClick = [](TObject* s) {
                ProbeLog().push_back(static_cast<TComponent*>(s)->Name() + " OnClick");
            };
        }
    }

    // The cast is unchecked, so only F, W and V are valid names. A graphic child has no window of
    // its own: rows aiming at L, P or Q name F and give a point over the child.
    TWinControl* Window(const std::string& name) const {
        return name == form->Name() ? form.get() : static_cast<TWinControl*>(form->FindComponent(name));
    }

    // x and y are in the window's client area. The caller picks the window, so a point outside it
    // still goes to that window, as it would under a mouse capture.
    static void Send(TWinControl* window, uint32_t msg, int x, int y, uintptr_t keys = 0) {
        TMessage m{msg, keys, PointToLParam(x, y), 0};
        DeliverMessage(window, m);
    }

    // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of a second
    // WM_LBUTTONDOWN, and each press has its own release.
    static void DoubleClick(TWinControl* window, int x, int y) {
        Send(window, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
        Send(window, WM_LBUTTONUP, x, y);
        Send(window, WM_LBUTTONDBLCLK, x, y, MK_LBUTTON);
        Send(window, WM_LBUTTONUP, x, y);
    }

    // "W OnDblClick" does not end with "OnClick", so double clicks are left out along with the
    // press, move and release entries.
    static std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const std::string& entry : ProbeLog())
            if (entry.ends_with("OnClick")) clicks.push_back(entry);
        return clicks;
    }

    std::unique_ptr<TTestForm> form;
};

struct DoubleClickRoute {
    const char* name;
    const char* window;  // the window the messages come to
    int x, y;            // in its client area
    std::vector<std::string> log;
    // Rows that disable nothing leave this value out.
    const char* disabled = nullptr;  // a control disabled first
};
TAVIK_PRINTS_ITS_NAME(DoubleClickRoute)

class DoubleClicks : public Mouse, public testing::WithParamInterface<DoubleClickRoute> {};

// The whole log is compared, so an extra entry, a missing one or a changed order fails the row.
TEST_P(DoubleClicks, ArriveByTheTargetsStyle) {
    const DoubleClickRoute& row = GetParam();
    if (row.disabled) static_cast<TControl*>(form->FindComponent(row.disabled))->SetEnabled(false);
    DoubleClick(Window(row.window), row.x, row.y);
    EXPECT_EQ(ProbeLog(), row.log);
}

// Probes log in their own coordinates: P is at 60,10, so 65,12 in the form becomes 5,2. OnClick
// comes before the first "up" entry, and the second release brings no further click. With P
// disabled, the same point counts as the form's surface.
INSTANTIATE_TEST_SUITE_P(
    Routes, DoubleClicks,
    testing::Values(DoubleClickRoute{"windowed_with_double_clicks",
                                     "W",
                                     5,
                                     6,
                                     {"W down left 5,6", "W OnClick", "W up left 5,6", "W OnDblClick", "W dblclick",
                                      "W down left 5,6 double", "W up left 5,6"}},
                    DoubleClickRoute{"windowed_without_double_clicks",
                                     "V",
                                     5,
                                     6,
                                     {"V down left 5,6", "V up left 5,6", "V down left 5,6", "V up left 5,6"}},
                    DoubleClickRoute{"graphic_child_with_double_clicks",
                                     "F",
                                     65,
                                     12,
                                     {"P down left 5,2", "P OnClick", "P up left 5,2", "P OnDblClick", "P dblclick",
                                      "P down left 5,2 double", "P up left 5,2"}},
                    DoubleClickRoute{"graphic_child_without_double_clicks",
                                     "F",
                                     105,
                                     12,
                                     {"Q down left 5,2", "Q up left 5,2", "Q down left 5,2", "Q up left 5,2"}},
                    DoubleClickRoute{"label_gets_it_not_the_form", "F", 20, 15, {"L OnClick", "L OnDblClick"}},
                    DoubleClickRoute{
                        "disabled_graphic_child_lets_it_through", "F", 65, 12, {"F OnClick", "F OnDblClick"}, "P"},
                    DoubleClickRoute{"free_surface_of_the_form", "F", 200, 150, {"F OnClick", "F OnDblClick"}}),
    RowName());

struct ClickCase {
    const char* name;
    const char* window;
    int pressX, pressY, releaseX, releaseY;
    std::vector<std::string> clicks;
};
TAVIK_PRINTS_ITS_NAME(ClickCase)

class Clicks : public Mouse, public testing::WithParamInterface<ClickCase> {};

// The move to the release point comes first, with the button still down, as in a real drag.
TEST_P(Clicks, FireOnlyForAReleaseInside) {
    const ClickCase& row = GetParam();
    Send(Window(row.window), WM_LBUTTONDOWN, row.pressX, row.pressY, MK_LBUTTON);
    Send(Window(row.window), WM_MOUSEMOVE, row.releaseX, row.releaseY, MK_LBUTTON);
    Send(Window(row.window), WM_LBUTTONUP, row.releaseX, row.releaseY);
    // The qualifier is needed: inside this test a bare Clicks names the fixture class, which hides
    // the function inherited from Mouse.
    EXPECT_EQ(Mouse::Clicks(), row.clicks);
}

// P covers x 60 to 89 and y 10 to 29 in the form, so 89,29 is its last pixel and 90,12 the first
// column beyond it. The release at 5,-1 is one row above W's client area.
INSTANTIATE_TEST_SUITE_P(Releases, Clicks,
                         testing::Values(ClickCase{"graphic_child_release_inside", "F", 65, 12, 89, 29, {"P OnClick"}},
                                         ClickCase{"graphic_child_release_outside", "F", 65, 12, 90, 12, {}},
                                         ClickCase{"windowed_release_inside", "W", 5, 5, 39, 29, {"W OnClick"}},
                                         ClickCase{"windowed_release_outside", "W", 5, 5, 5, -1, {}},
                                         ClickCase{"form_surface", "F", 200, 150, 201, 151, {"F OnClick"}}),
                         RowName());

// While P holds the capture, 105,12 reaches it as 45,2 although Q lies there. The right button's
// release does not end the capture, since the left release still goes to P; after that the same
// point goes to Q as 5,2.
TEST_F(Mouse, AGraphicChildHoldingTheCaptureGetsEveryMessageUntilTheRelease) {
    TWinControl* f = form.get();
    Send(f, WM_LBUTTONDOWN, 65, 12, MK_LBUTTON);
    EXPECT_EQ(GetCaptureControl(), form->FindComponent("P"));
    Send(f, WM_MOUSEMOVE, 105, 12, MK_LBUTTON);  // over Q
    Send(f, WM_RBUTTONDOWN, 105, 12, MK_LBUTTON | MK_RBUTTON);
    Send(f, WM_RBUTTONUP, 105, 12, MK_LBUTTON);
    Send(f, WM_LBUTTONUP, 105, 12);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Send(f, WM_MOUSEMOVE, 105, 12);
    EXPECT_THAT(ProbeLog(), ElementsAre("P down left 5,2", "P move 45,2", "P down right 45,2", "P up right 45,2",
                                        "P up left 45,2", "Q move 5,2"));
}

struct CancelCase {
    const char* name;
    const char* window;  // gets the press and WM_CANCELMODE
    int x, y;
    std::vector<std::string> log;
};
TAVIK_PRINTS_ITS_NAME(CancelCase)

class CancelMode : public Mouse, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelMode, ReleasesTheCaptureWithALeftReleaseOutside) {
    const CancelCase& row = GetParam();
    Send(Window(row.window), WM_LBUTTONDOWN, row.x, row.y, MK_LBUTTON);
    // Without a capture at this point, the check for nullptr after the cancel would pass without
    // proving anything.
    ASSERT_NE(GetCaptureControl(), nullptr);
    TMessage cancel{WM_CANCELMODE, 0, 0, 0};
    DeliverMessage(Window(row.window), cancel);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(ProbeLog(), row.log);
}

// The release is reported at -1,-1 in the holder's own coordinates, whatever the press point or
// the child's place in the form. Being outside, it fires no click, so neither log has an OnClick
// entry.
INSTANTIATE_TEST_SUITE_P(
    Holders, CancelMode,
    testing::Values(CancelCase{"graphic_child", "F", 65, 12, {"P down left 5,2", "P up left -1,-1"}},
                    CancelCase{"windowed_control", "W", 5, 6, {"W down left 5,6", "W up left -1,-1"}}),
    RowName());

// The empty log shows that no release is made up for a control that was never pressed.
TEST_F(Mouse, CancelModeWithoutACaptureDoesNothing) {
    TMessage cancel{WM_CANCELMODE, 0, 0, 0};
    DeliverMessage(form.get(), cancel);
    EXPECT_THAT(ProbeLog(), IsEmpty());
}

// A wheel handler that destroys its window and leaves the turn unused: the turn goes no further
// (the window it would go on from is gone), and nothing touches the destroyed window (the
// sanitizer build checks).
TEST_F(Mouse, AWheelHandlerThatDestroysItsWindowEndsTheTurn) {
    TWinControl* w = Window("W");
    // Taken while W still exists, because w dangles once the handler has run and only the guard
    // can then tell whether the window is gone.
    const TLiveGuard life(w);
    int turnsOfTheForm = 0;
    w->OnMouseWheel = [w](TObject*, TShiftState, int, int16_t, int16_t, bool&) { delete w; };
    // The form is W's parent, where an unused turn would go next; the counter must stay at 0.
    form->OnMouseWheel = [&turnsOfTheForm](TObject*, TShiftState, int, int16_t, int16_t, bool&) { ++turnsOfTheForm; };
    WheelAt(TopLevelWindowOf(*w), WindowPointOf(*w, 5, 5), -120);
    EXPECT_FALSE(life.Alive());
    EXPECT_EQ(turnsOfTheForm, 0);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
