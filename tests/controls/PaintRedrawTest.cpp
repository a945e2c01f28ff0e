// Changes of the value, the active digit, the separator and the focus redraw the digits at
// once, without a paint cycle; only a change of decimals asks for one.
#include <functional>
#include <vector>

#include "RowName.h"
#include "SpinEditFormFixture.h"

namespace {

struct RedrawRow {
    const char* name;
    std::function<void(TTavikSpinEdit&, TTavikSpinEdit&)> change;
    // Runs before the baseline picture and the cycle count are taken, so focus_regained can first
    // move the focus to the other control without that counting as the change. The default does
    // nothing.
    std::function<void(TTavikSpinEdit&, TTavikSpinEdit&)> before = [](auto&, auto&) {};
};

TAVIK_PRINTS_ITS_NAME(RedrawRow)

class PaintRedraw : public SpinEditFormTest, public testing::WithParamInterface<RedrawRow> {
protected:
    // Row by row from column 0 up to the up button. Two results are compared as whole vectors, so
    // one differing pixel is enough to tell them apart.
    std::vector<uint32_t> Band() const {
        std::vector<uint32_t> band;
        for (int y = BandTop(); y < BandBottom(); ++y)
            for (int x = 0; x < UpLeft(); ++x) band.push_back(Pixel(x, y));
        return band;
    }
};

TEST_P(PaintRedraw, DrawsAtOnceWithoutAPaintCycle) {
    Show(2, '\0', 1234.56, 0);
    GetParam().before(*E, *G);
    // Drains whatever Show and the row's preparation left pending, so the cycle count read below
    // belongs to the change alone.
    ProcessEvents();
    ASSERT_FALSE(E->PaintPending());
    const int cycles = E->PaintCycleCount();
    const std::vector<uint32_t> before = Band();
    GetParam().change(*E, *G);
    // Must be read before ProcessEvents: a repaint that came only with the event loop would still
    // leave the old band here.
    EXPECT_NE(Band(), before) << "the surface shows the change at once";
    EXPECT_FALSE(E->PaintPending());
    // Running the loop afterwards also catches a paint cycle that was asked for without showing up
    // as pending.
    ProcessEvents();
    EXPECT_EQ(E->PaintCycleCount(), cycles);
}

INSTANTIATE_TEST_SUITE_P(Changes, PaintRedraw,
                         testing::Values(RedrawRow{"value", [](auto& e, auto&) { e.SetValue(98.7); }},
                                         RedrawRow{"active_digit", [](auto& e, auto&) { e.SetActiveExponent(2); }},
                                         RedrawRow{"increment", [](auto& e, auto&) { e.SetIncrement(0.01); }},
                                         RedrawRow{"separator", [](auto& e, auto&) { e.SetThousandSeparator(','); }},
                                         RedrawRow{"focus_lost", [](auto&, auto& g) { g.SetFocus(); }},
                                         RedrawRow{"focus_regained", [](auto& e, auto&) { e.SetFocus(); },
                                                   [](auto&, auto& g) { g.SetFocus(); }}),
                         RowName());

TEST_F(SpinEditFormTest, SetDecimalsRunsOnePaintCycle) {
    Show(2, '\0', 1234.56, 0);
    const int cycles = E->PaintCycleCount();
    E->SetDecimals(3);
    // Here the paint waits for the loop, so the count may rise only after ProcessEvents, and by
    // exactly one.
    EXPECT_TRUE(E->PaintPending());
    ProcessEvents();
    EXPECT_EQ(E->PaintCycleCount(), cycles + 1);
    EXPECT_EQ(E->Text(), "1234.560");
}

}  // namespace
