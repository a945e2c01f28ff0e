// Drawing at once versus the paint cycle: what runs a cycle, when the background is erased, how
// graphic children are painted on their parent's context, and contexts whose window is resized.
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

using testing::ElementsAre;

uint32_t Rgb(TColor color) { return ColorRefToPixel(ColorToRGB(color)) & 0xFFFFFF; }

// W is opaque and holds the graphic child K; N is not opaque.
const char* const PaintForm =
    "object F: TTestForm\n"
    "  ClientWidth = 200\n"
    "  ClientHeight = 100\n"
    "  object W: TProbeControl\n    Left = 10\n    Top = 10\n    Width = 80\n    Height = 60\n"
    "    Color = clWhite\n    Opaque = True\n"
    "    object K: TProbeGraphic\n      Left = 30\n      Top = 20\n      Width = 10\n      Height = 10\n"
    "      Color = clRed\n    end\n"
    "  end\n"
    "  object N: TProbeControl\n    Left = 100\n    Top = 10\n    Color = clWhite\n  end\n"
    "end\n";

class PaintCycle : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(PaintForm);
        w = form->Find<TProbeControl>("W");
        n = form->Find<TProbeControl>("N");
        k = form->Find<TProbeGraphic>("K");
        w->Update();
        n->Update();
        ProbeLog().clear();
    }

    std::unique_ptr<TTestForm> form;
    TProbeControl* w = nullptr;
    TProbeControl* n = nullptr;
    TProbeGraphic* k = nullptr;
};

TEST_F(PaintCycle, DrawingThroughTheCanvasOutsideACycleChangesTheSurfaceAtOnce) {
    const int cycles = w->PaintCycleCount();
    w->Canvas()->Brush()->SetColor(clBlue);
    w->Canvas()->FillRect(Rect(0, 0, 5, 5));
    EXPECT_EQ(ClientPixel(*w, 2, 2), Rgb(clBlue));
    EXPECT_FALSE(w->PaintPending());
    ProcessEvents();
    EXPECT_EQ(w->PaintCycleCount(), cycles) << "drawing at once ran a paint cycle";
    EXPECT_EQ(ClientPixel(*w, 2, 2), Rgb(clBlue));
}

struct CycleTrigger {
    const char* name;
    void (*run)(TWinControl&);
};
TAVIK_PRINTS_ITS_NAME(CycleTrigger)

class Invalidation : public PaintCycle, public testing::WithParamInterface<CycleTrigger> {};

TEST_P(Invalidation, RunsExactlyOneCycle) {
    const int cycles = w->PaintCycleCount();
    w->Invalidate();
    w->Invalidate();
    k->Invalidate();
    EXPECT_EQ(w->PaintCycleCount(), cycles) << "the cycle ran before it was due";
    GetParam().run(*w);
    EXPECT_EQ(w->PaintCycleCount(), cycles + 1);
    ProcessEvents();
    EXPECT_EQ(w->PaintCycleCount(), cycles + 1);
}

INSTANTIATE_TEST_SUITE_P(PaintCycle, Invalidation,
                         testing::Values(CycleTrigger{"at_update", [](TWinControl& c) { c.Update(); }},
                                         CycleTrigger{"when_the_loop_runs", [](TWinControl&) { ProcessEvents(); }}),
                         RowName());

TEST_F(PaintCycle, OnlyANonOpaqueControlIsErased) {
    w->Invalidate();
    n->Invalidate();
    w->Update();
    n->Update();
    EXPECT_THAT(ProbeLog(), ElementsAre("W paint", "K paint", "N erase", "N paint"));
}

// The parent leaves its context in another state; the child starts from the one the cycle began
// with, moved and clipped to its own bounds.
TEST_F(PaintCycle, GraphicChildrenPaintAfterTheParentOnTheRestoredContext) {
    w->PaintHook = [](TCanvas& canvas) {
        HDC dc = canvas.Handle();
        SetTextAlign(dc, TA_UPDATECP);
        MoveToEx(dc, 7, 7, nullptr);
        canvas.Brush()->SetColor(clBlue);
        canvas.FillRect(Rect(0, 0, 80, 60));
    };
    w->Invalidate();
    w->Update();
    EXPECT_THAT(ProbeLog(), ElementsAre("W paint", "K paint"));
    EXPECT_EQ(k->PaintTextAlign, TA_NOUPDATECP);
    EXPECT_EQ(k->PaintPenPos, (TPoint{0, 0}));
    EXPECT_EQ(ClientPixel(*w, 30, 20), Rgb(clRed)) << "the child's top-left corner";
    EXPECT_EQ(ClientPixel(*w, 39, 29), Rgb(clRed)) << "the child's bottom-right corner";
    EXPECT_EQ(ClientPixel(*w, 40, 29), Rgb(clBlue)) << "right of the child";
    EXPECT_EQ(ClientPixel(*w, 39, 30), Rgb(clBlue)) << "below the child";
}

// A context taken before the window's size changes, inside or outside a paint cycle, and a fill
// larger than either size drawn on it afterwards.
struct ResizeUnderAContext {
    const char* name;
    int16_t width, height;  // the new size; W's is 80 x 60
    bool inCycle;
};
TAVIK_PRINTS_ITS_NAME(ResizeUnderAContext)

class ResizedSurface : public PaintCycle, public testing::WithParamInterface<ResizeUnderAContext> {};

TEST_P(ResizedSurface, DrawingStaysInsideTheNewSizeAndCoversIt) {
    const ResizeUnderAContext& row = GetParam();
    const std::function<void(TCanvas&)> resizeAndFill = [this, &row](TCanvas& canvas) {
        canvas.Brush()->SetColor(clBlack);
        canvas.FillRect(Rect(0, 0, 1, 1));  // the context is in use before the resize
        w->SetBounds(w->Left(), w->Top(), row.width, row.height);
        canvas.Brush()->SetColor(clBlue);
        canvas.FillRect(Rect(0, 0, 200, 200));
    };
    if (row.inCycle) {
        w->PaintHook = [&](TCanvas& canvas) {
            w->PaintHook = nullptr;
            resizeAndFill(canvas);
        };
        w->Invalidate();
        w->Update();
    } else {
        resizeAndFill(*w->Canvas());  // in the test's own turn of the loop, outside any delivery
    }
    ASSERT_EQ(w->Width(), row.width);
    int notBlue = 0;
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x) notBlue += ClientPixel(*w, x, y) != Rgb(clBlue);
    EXPECT_EQ(notBlue, 0) << "the fill covers the whole new client area";
}

INSTANTIATE_TEST_SUITE_P(PaintCycle, ResizedSurface,
                         testing::Values(ResizeUnderAContext{"shrunk_outside_a_cycle", 30, 20, false},
                                         ResizeUnderAContext{"grown_outside_a_cycle", 85, 85, false},
                                         ResizeUnderAContext{"shrunk_inside_a_cycle", 30, 20, true}),
                         RowName());

}  // namespace
