// The sunken frame that a parent draws one pixel outside a framed child: it follows the child
// wherever the child comes and goes, and none is left behind.
#include <gtest/gtest.h>

#include <functional>

#include "Probes.h"
#include "TApplication.h"
#include "TestSupport.h"
#include "RowName.h"

namespace {

// Puts a framed child through hiding, moving, resizing or destruction and then reads one pixel on
// the form and one in P to see where a frame is drawn. With the child at (20, 20) its frame has a
// corner at (19, 19), which is button shadow where there is a frame and silver where there is
// none. Each row is checked twice, after the repaint that the action itself caused and after a
// full one, so both leftover pixels and wrong painting show up.
uint32_t Rgb(TColor color) { return ColorRefToPixel(ColorToRGB(color)) & 0xFFFFFF; }

// C is framed, at (20, 20) on the form; P is a second parent, at (100, 10).
const char* const FrameForm =
    "object F: TTestForm\n"
    "  ClientWidth = 200\n"
    "  ClientHeight = 100\n"
    "  Color = clSilver\n"
    "  object C: TProbeControl\n    Left = 20\n    Top = 20\n    Framed = True\n  end\n"
    "  object P: TProbeControl\n    Left = 100\n    Top = 10\n    Width = 90\n    Height = 80\n"
    "    Color = clSilver\n  end\n"
    "end\n";

// C keeps its Left and Top when it changes parents, so the same point (19, 19), counted from each
// parent's own client area, serves for both flags.
struct FrameRow {
    const char* name;
    std::function<void(TProbeControl& c, TProbeControl& p)> act;
    bool frameOnTheForm;  // at the top-left corner of where C first was
    bool frameInP;        // at the top-left corner of C, moved into P at (20, 20)
};
TAVIK_PRINTS_ITS_NAME(FrameRow)

class ChildFrame : public ProbeTest, public testing::WithParamInterface<FrameRow> {};

TEST_P(ChildFrame, IsDrawnWhereTheChildIsAndNowhereElse) {
    auto form = ShowTestForm(FrameForm);
    auto* c = form->Find<TProbeControl>("C");
    auto* p = form->Find<TProbeControl>("P");
    // The form has to be painted before the frame can be read. The assertion then proves that
    // there was a frame to lose; without it the rows that expect none could pass on a form that
    // never drew one.
    ProcessEvents();
    ASSERT_EQ(ClientPixel(*form, 19, 19), Rgb(clBtnShadow)) << "the frame as the form opens";
    // The action may delete C, so c must not be used after this call.
    GetParam().act(*c, *p);
    ProcessEvents();
    // Nothing but the action has asked for a repaint so far, so a frame that it failed to erase is
    // still visible here.
    EXPECT_EQ(ClientPixel(*form, 19, 19), Rgb(GetParam().frameOnTheForm ? clBtnShadow : clSilver)) << "on the form";
    EXPECT_EQ(ClientPixel(*p, 19, 19), Rgb(GetParam().frameInP ? clBtnShadow : clSilver)) << "in P";
    form->Invalidate();  // a full repaint draws the same
    p->Invalidate();
    ProcessEvents();
    EXPECT_EQ(ClientPixel(*form, 19, 19), Rgb(GetParam().frameOnTheForm ? clBtnShadow : clSilver))
        << "on the form, repainted";
    EXPECT_EQ(ClientPixel(*p, 19, 19), Rgb(GetParam().frameInP ? clBtnShadow : clSilver)) << "in P, repainted";
}

INSTANTIATE_TEST_SUITE_P(Comings, ChildFrame,
                         testing::Values(FrameRow{"hidden", [](auto& c, auto&) { c.SetVisible(false); }, false, false},
                                         FrameRow{"hidden_and_shown_again",
                                                  [](auto& c, auto&) {
                                                      c.SetVisible(false);
                                                      // The hiding is carried out on screen first, so the
                                                      // frame seen at the end must have been drawn anew
                                                      // and is not the old one left standing.
                                                      ProcessEvents();
                                                      c.SetVisible(true);
                                                  },
                                                  true, false},
                                         FrameRow{"moved_into_another_parent",
                                                  [](auto& c, auto& p) { c.SetParent(&p); }, false, true},
                                         FrameRow{"moved_there_and_back",
                                                  [](auto& c, auto& p) {
                                                      c.SetParent(&p);
                                                      // Events run here so that C really appears in P
                                                      // before it leaves; the silver pixel expected in P
                                                      // then proves that the frame there was erased.
                                                      ProcessEvents();
                                                      // P lies directly on the form, so its parent is the
                                                      // form that C came from.
                                                      c.SetParent(p.Parent());
                                                  },
                                                  true, false},
                                         FrameRow{"destroyed", [](auto& c, auto&) { delete &c; }, false, false},
                                         FrameRow{"widened_past_the_16_bit_limit",
                                                  [](auto& c, auto&) {
                                                      c.SetVisible(false);
                                                      ProcessEvents();
                                                      // The right edge is at 20 + 32767 = 32787, which
                                                      // would wrap to -32749 in 16 bits and put it left of
                                                      // the child. The frame must appear all the same.
                                                      c.SetBounds(c.Left(), c.Top(), 32767, c.Height());
                                                      c.SetVisible(true);
                                                  },
                                                  true, false},
                                         FrameRow{"given_a_negative_width",
                                                  [](auto& c, auto&) {
                                                      c.SetVisible(false);
                                                      ProcessEvents();
                                                      // A negative width leaves no area to put a frame
                                                      // around, so showing the child again must draw none.
                                                      c.SetBounds(c.Left(), c.Top(), INT16_MIN, c.Height());
                                                      c.SetVisible(true);
                                                  },
                                                  false, false}),
                         RowName());

}  // namespace
