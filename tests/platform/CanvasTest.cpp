// The canvas and the device context, pixel by pixel: which pixels fills, rectangles, lines and
// text cover, the current position, the background mode the brush selects, the brush and pen
// rules, and a bordered window's client area.
#include <gtest/gtest.h>

#include <functional>

#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

// A system colour such as clWindowFrame is resolved to its actual colour first. The mask then
// drops the top byte, so that the result compares directly with the 0xRRGGBB constants below.
uint32_t Rgb(TColor color) { return ColorRefToPixel(ColorToRGB(color)) & 0xFFFFFF; }

const uint32_t White = 0xFFFFFF, Black = 0x000000, Red = 0xFF0000;

// G is white, 60 x 60; B has a one-pixel window border.
const char* const CanvasForm =
    "object F: TTestForm\n"
    "  ClientWidth = 200\n"
    "  ClientHeight = 100\n"
    "  object G: TProbeControl\n    Width = 60\n    Height = 60\n    Color = clWhite\n    Opaque = True\n  end\n"
    "  object B: TProbeControl\n    Left = 100\n    Width = 30\n    Height = 20\n    Color = clWhite\n"
    "    Border = True\n  end\n"
    "end\n";

// Each test gets a new form, so brush, pen and current position start from their defaults and
// nothing drawn by one test is seen by the next.
class Canvas : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(CanvasForm);
        g = form->Find<TProbeControl>("G");
        b = form->Find<TProbeControl>("B");
        // Pending painting is done here, before a test draws: the white ground is then in place,
        // and no late paint covers what the test drew.
        g->Update();
        b->Update();
        // The text tests count on the widths of this font: 8 pixels for a digit, 4 for a space or
        // a comma, in a cell 17 high.
        TFont& font = *g->Canvas()->Font();
        font.SetName("Arial");
        font.SetHeight(17);
    }

    TCanvas& C() const { return *g->Canvas(); }

    // The form holds both controls, so g and b are good only as long as it lives.
    std::unique_ptr<TTestForm> form;
    TProbeControl* g = nullptr;
    TProbeControl* b = nullptr;
};

struct PixelCheck {
    int x, y;
    uint32_t rgb;
};

// A row needs pixels on both sides of an edge: those just inside show that the shape reaches it,
// those just outside that it stops there.
struct Drawing {
    const char* name;
    std::function<void(TCanvas&)> draw;
    std::vector<PixelCheck> pixels;
};
TAVIK_PRINTS_ITS_NAME(Drawing)

class Drawings : public Canvas, public testing::WithParamInterface<Drawing> {};

TEST_P(Drawings, CoverExactlyTheirPixels) {
    GetParam().draw(C());
    for (const PixelCheck& p : GetParam().pixels)
        EXPECT_EQ(ClientPixel(*g, p.x, p.y), p.rgb) << "pixel (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, Drawings,
    testing::Values(
        Drawing{"fill_rect_leaves_out_the_right_column_and_bottom_row",
                [](TCanvas& c) {
                    c.Brush()->SetColor(clRed);
                    // Right and bottom are exclusive: columns 2 to 5 and rows 3 to 7 are filled,
                    // so (5, 7) is red while (6, 7) and (5, 8) stay white.
                    c.FillRect(Rect(2, 3, 6, 8));
                },
                {{2, 3, Red}, {5, 7, Red}, {6, 7, White}, {5, 8, White}, {1, 3, White}, {2, 2, White}}},
        Drawing{"rectangle_outlines_with_the_pen_inside_its_bounds",
                [](TCanvas& c) {
                    c.Brush()->SetColor(clRed);
                    // The same bounds as the fill above: the outline takes columns 2 and 5 and
                    // rows 3 and 7, which leaves columns 3 to 4 and rows 4 to 6 to the brush.
                    c.Rectangle(2, 3, 6, 8);
                },
                {{2, 3, Black},
                 {5, 3, Black},
                 {2, 7, Black},
                 {5, 7, Black},
                 {3, 4, Red},
                 {4, 6, Red},
                 {6, 5, White},
                 {4, 8, White}}},
        Drawing{"rectangle_with_a_clear_brush_draws_only_the_outline",
                [](TCanvas& c) {
                    c.Brush()->SetStyle(bsClear);
                    c.Rectangle(2, 3, 6, 8);
                },
                {{2, 3, Black}, {5, 7, Black}, {3, 4, White}}},
        Drawing{"line_leaves_out_its_end_point_with_the_default_pen",
                [](TCanvas& c) {
                    c.MoveTo(1, 10);
                    // Five pixels, x from 1 to 5; the end point at 6 is left for a following line
                    // to start on.
                    c.LineTo(6, 10);
                },
                {{1, 10, Black}, {5, 10, Black}, {6, 10, White}, {0, 10, White}, {3, 9, White}, {3, 11, White}}},
        Drawing{"vertical_line_leaves_out_its_end_point",
                [](TCanvas& c) {
                    c.MoveTo(20, 1);
                    c.LineTo(20, 5);
                },
                {{20, 1, Black}, {20, 4, Black}, {20, 5, White}}},
        Drawing{"line_drawn_leftwards_leaves_out_its_end_point",
                [](TCanvas& c) {
                    c.MoveTo(6, 12);
                    // The pixel left out is the one the line ends on, not the one with the larger
                    // coordinate: 6 down to 2 are drawn, 1 is not.
                    c.LineTo(1, 12);
                },
                {{6, 12, Black}, {2, 12, Black}, {1, 12, White}, {7, 12, White}}},
        Drawing{"line_drawn_upwards_leaves_out_its_end_point",
                [](TCanvas& c) {
                    c.MoveTo(22, 5);
                    c.LineTo(22, 1);
                },
                {{22, 5, Black}, {22, 2, Black}, {22, 1, White}, {22, 6, White}}},
        Drawing{"diagonal_line_leaves_out_its_end_point",
                [](TCanvas& c) {
                    c.MoveTo(30, 1);
                    c.LineTo(34, 5);
                },
                {{30, 1, Black}, {33, 4, Black}, {34, 5, White}}},
        Drawing{"opaque_text_fills_its_cell_with_the_brush_colour",
                [](TCanvas& c) {
                    c.Brush()->SetColor(clRed);
                    // A space has no ink, so only its cell shows: 4 by 17 pixels from (10, 2),
                    // that is columns 10 to 13 and rows 2 to 18.
                    c.TextOut(10, 2, " ");
                },
                {{10, 2, Red}, {13, 18, Red}, {14, 2, White}, {10, 19, White}, {9, 2, White}}},
        Drawing{"transparent_text_leaves_the_background",
                [](TCanvas& c) {
                    c.Brush()->SetColor(clRed);
                    // The style has to come after the colour, since setting a colour makes a clear
                    // brush solid again.
                    c.Brush()->SetStyle(bsClear);
                    c.TextOut(10, 2, " ");
                },
                {{10, 2, White}, {13, 18, White}}}),
    RowName());

TEST_F(Canvas, TextOutUnderUpdateCPDrawsAtTheCurrentPositionAndAdvancesIt) {
    HDC dc = C().Handle();
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 20, 2, nullptr);
    // The point (0, 30) differs from the current position on purpose, so that text drawn at the
    // wrong one of the two is noticed.
    TextOut(dc, 0, 30, "00", 2);
    TPoint p;
    GetCurrentPositionEx(dc, &p);
    // Two digits of 8 pixels move x from 20 to 36, and the third digit below moves it to 44; y
    // stays at 2.
    EXPECT_EQ(p, (TPoint{36, 2}));
    TextOut(dc, 0, 30, "0", 1);
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p, (TPoint{44, 2}));

    int ink = 0;
    // Rows 2 to 18 and columns 20 to 43 are the cells of the three digits. Some ink is enough
    // here; the shapes are not compared.
    for (int y = 2; y < 19; ++y)
        for (int x = 20; x < 44; ++x) ink += ClientPixel(*g, x, y) == Black;
    EXPECT_GT(ink, 0) << "no digit drawn at the current position";
    for (int y = 30; y < 47; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(ClientPixel(*g, x, y), White) << "drawn at the ignored point " << x << ", " << y;

    SetTextAlign(dc, TA_NOUPDATECP);
    TextOut(dc, 0, 30, "0", 1);
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p, (TPoint{44, 2})) << "TextOut without TA_UPDATECP moved the current position";
}

TEST_F(Canvas, CanvasTextOutMovesThePenToTheEndOfTheText) {
    C().TextOut(5, 20, "0,0");
    // The pen starts at 5 and passes a digit, a comma and a digit, ending at x = 25 on the same
    // row.
    EXPECT_EQ(C().PenPos(), (TPoint{5 + 8 + 4 + 8, 20}));
}

struct BrushSelection {
    const char* name;
    void (*set)(TBrush&);
    int bkMode;
    TColorRef bkColor;  // checked for OPAQUE only
};
TAVIK_PRINTS_ITS_NAME(BrushSelection)

class BrushSelections : public Canvas, public testing::WithParamInterface<BrushSelection> {};

TEST_P(BrushSelections, SetTheBackgroundMode) {
    // The brush is changed before the handle is asked for, so the mode and colour read from the
    // context belong to the new brush.
    GetParam().set(*C().Brush());
    HDC dc = C().Handle();
    EXPECT_EQ(dc->BkMode, GetParam().bkMode);
    if (GetParam().bkMode == OPAQUE) {
        EXPECT_EQ(dc->BkColor, GetParam().bkColor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, BrushSelections,
    testing::Values(BrushSelection{"solid_is_opaque_in_its_colour", [](TBrush& b) { b.SetColor(clRed); }, OPAQUE,
                                   RGB(255, 0, 0)},
                    BrushSelection{"solid_system_colour_resolves", [](TBrush& b) { b.SetColor(clBtnFace); }, OPAQUE,
                                   RGB(192, 192, 192)},
                    BrushSelection{"clear_is_transparent", [](TBrush& b) { b.SetStyle(bsClear); }, TRANSPARENT, 0},
                    BrushSelection{"colour_after_clear_is_solid_again",
                                   [](TBrush& b) {
                                       b.SetStyle(bsClear);
                                       b.SetColor(clBlue);
                                   },
                                   OPAQUE, RGB(0, 0, 255)}),
    RowName());

TEST(Brush, ClearMakesItWhiteAndAColourMakesItSolid) {
    TBrush brush;
    brush.SetColor(clRed);
    brush.SetStyle(bsClear);
    // Clearing discards the red, so the colour set next is a real change from white.
    EXPECT_EQ(brush.Color(), clWhite);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), bsSolid);
    EXPECT_EQ(brush.Color(), clRed);
    brush.SetStyle(bsClear);
    // White is what the clear brush already holds. A setter that returned early on an equal colour
    // would leave the brush clear.
    brush.SetColor(clWhite);
    EXPECT_EQ(brush.Style(), bsSolid) << "the colour it already has makes a clear brush solid too";
}

// The drawing rows above rely on these defaults: they expect black lines one pixel wide without
// setting the pen.
TEST(Pen, DefaultsToBlackOnePixelSolid) {
    TPen pen;
    EXPECT_EQ(pen.Color(), clBlack);
    EXPECT_EQ(pen.Width(), 1);
    EXPECT_EQ(pen.Style(), psSolid);
}

TEST_F(Canvas, ABorderedWindowsClientAreaLiesInsideAFrameColouredBorder) {
    // The border takes one pixel on each side: 30 - 2 = 28 and 20 - 2 = 18.
    EXPECT_EQ(b->ClientWidth(), 28);
    EXPECT_EQ(b->ClientHeight(), 18);
    b->Canvas()->Brush()->SetColor(clRed);
    // The rectangle reaches past the client area on all four sides, so the border keeps its colour
    // only if drawing is clipped to that area.
    b->Canvas()->FillRect(Rect(-5, -5, 100, 100));
    // The four corners and a point on each side, counted from the window's corner, not the client
    // area's.
    for (const TPoint p : {TPoint{0, 0}, TPoint{29, 0}, TPoint{0, 19}, TPoint{29, 19}, TPoint{15, 0}, TPoint{0, 10},
                           TPoint{29, 10}, TPoint{15, 19}})
        EXPECT_EQ(WindowPixel(*b, p.x, p.y), Rgb(clWindowFrame)) << "border pixel " << p.x << ", " << p.y;
    EXPECT_EQ(ClientPixel(*b, 0, 0), Red);
    // The last client pixel, (28, 18) in window coordinates, lies directly inside the border's
    // corner at (29, 19).
    EXPECT_EQ(ClientPixel(*b, 27, 17), Red);
}

}  // namespace
