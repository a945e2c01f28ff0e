// Where the control's own painting stops: column 0 belongs to the full paint only, the spin
// buttons' column to the buttons, and the background erase draws nothing at all.
#include <functional>

#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Marks pixels before a paint: those that still have this colour afterwards were not touched. This
// works only with a colour that the control does not paint with itself.
constexpr uint32_t kSmear = 0x00FF00;

class PaintBounds : public SpinEditFormTest {};

TEST_F(PaintBounds, OnlyTheFullPaintFillsColumnZero) {
    Show(2, '\0', 5, 3);  // a placeholder at the far left
    Smear(Rect(0, 0, 1, E->ClientHeight()), kSmear);
    // Called directly, without invalidating, so only the digits are redrawn and not the whole
    // control.
    E->PaintDigits();
    // The smeared strip is one pixel wide, so an untouched strip has as many pixels as the client
    // area has rows.
    EXPECT_EQ(PixelsOf(kSmear, 0, 0, 1, E->ClientHeight()).size(), size_t(E->ClientHeight()))
        << "the digits' redraw leaves column 0 alone";
    EXPECT_EQ(Pixel(1, BandTop()), kGround) << "the band starts at column 1";
    // Invalidate only requests the paint; Update carries it out before the pixels are read.
    E->Invalidate();
    E->Update();
    EXPECT_TRUE(PixelsOf(kSmear, 0, 0, 1, E->ClientHeight()).empty()) << "the paint fills column 0";
}

struct ButtonColumnRow {
    const char* name;
    // Receives the fixture, the control under test and a second control that can take the focus
    // away from it.
    std::function<void(SpinEditFormTest&, TTavikSpinEdit&, TTavikSpinEdit&)> act;
};

TAVIK_PRINTS_ITS_NAME(ButtonColumnRow)

class PaintBoundsAtTheButtons : public PaintBounds, public testing::WithParamInterface<ButtonColumnRow> {};

// The buttons are hidden so that the paint cycle leaves their column as it finds it.
TEST_P(PaintBoundsAtTheButtons, NothingIsDrawnAtOrRightOfTheUpButton) {
    Show(2, ',', 1234.56, -2);  // the active digit is the rightmost one
    Probe(E).UpButton()->SetVisible(false);
    Probe(E).DownButton()->SetVisible(false);
    // Works off the paint that hiding the buttons requested, so that it does not run after the
    // smear and mix with the effect of act.
    E->Update();
    const int right = E->ClientWidth(), bottom = E->ClientHeight();
    // Covers everything from the up button's left edge to the end of the client area, over the
    // full height.
    Smear(Rect(UpLeft(), 0, right, bottom), kSmear);
    GetParam().act(*this, *E, *G);
    // Every smeared pixel must survive; a single one drawn over makes the count too small.
    EXPECT_EQ(PixelsOf(kSmear, UpLeft(), 0, right, bottom).size(), size_t((right - UpLeft()) * bottom));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PaintBoundsAtTheButtons,
    testing::Values(ButtonColumnRow{"focused_redraw", [](auto&, auto& e, auto&) { e.PaintDigits(); }},
                    ButtonColumnRow{"unfocused_redraw", [](auto&, auto&, auto& g) { g.SetFocus(); }},
                    ButtonColumnRow{"full_paint",
                                    [](auto&, auto& e, auto&) {
                                        e.Invalidate();
                                        e.Update();
                                    }},
                    ButtonColumnRow{"value_change", [](auto&, auto& e, auto&) { e.SetValue(-9876.54); }},
                    ButtonColumnRow{"active_digit_past_the_text",
                                    [](auto&, auto& e, auto&) { e.SetIncrement(0.0001); }},
                    ButtonColumnRow{"active_digit_past_the_text_full_paint",
                                    [](auto&, auto& e, auto&) {
                                        // Moves the active digit past "1,234.56". Its cell is a
                                        // whole digit wide, while the buttons begin half a digit
                                        // after the text, so the box would run into their column
                                        // if it were not cut off there.
                                        e.SetIncrement(0.0001);
                                        e.Invalidate();
                                        e.Update();
                                    }}),
    RowName());

TEST_F(PaintBounds, EraseBackgroundAnswersZeroAndDrawsNothing) {
    TSurface scratch;
    scratch.Resize(E->Width(), E->Height(), 0xFF00FF00);
    TDeviceContext dc;
    dc.Surface = &scratch;
    // The clip covers the whole surface; a smaller one could hide drawing from the check.
    dc.Clip = Rect(0, 0, scratch.Width(), scratch.Height());
    // The message carries the device context in wParam. An answer of zero tells Windows that the
    // background was not erased.
    EXPECT_EQ(E->Perform(WM_ERASEBKGND, uintptr_t(&dc)), 0);
    // ASSERT ends the test at the first changed pixel instead of reporting each one.
    for (int y = 0; y < scratch.Height(); ++y)
        for (int x = 0; x < scratch.Width(); ++x) ASSERT_EQ(scratch.Pixel(x, y), 0xFF00FF00u) << x << "," << y;
}

}  // namespace
