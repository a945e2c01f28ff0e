// SetDecimals: held within 0..18, and every assignment, even of the current count, reformats,
// resizes, lays out and repaints the whole control.
#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "ValueModelFixture.h"

namespace {

struct DecimalsRow {
    const char* name;
    int16_t requested;
    int16_t stored;
    const char* text;
};
TAVIK_PRINTS_ITS_NAME(DecimalsRow)

class SetDecimalsTo : public ShownSpinEdit, public testing::WithParamInterface<DecimalsRow> {};

TEST_P(SetDecimalsTo, HoldsTheCountWithinZeroToEighteen) {
    edit->SetValue(1.5);
    edit->SetDecimals(GetParam().requested);
    EXPECT_EQ(edit->Decimals(), GetParam().stored);
    EXPECT_EQ(edit->Text(), GetParam().text);
}

const DecimalsRow kRows[] = {
    {"negative_gives_zero", -3, 0, "2"},
    {"most_negative_gives_zero", INT16_MIN, 0, "2"},
    {"zero", 0, 0, "2"},
    {"eighteen", 18, 18, "1.500000000000000000"},
    {"above_eighteen_gives_eighteen", 25, 18, "1.500000000000000000"},
};
INSTANTIATE_TEST_SUITE_P(Counts, SetDecimalsTo, testing::ValuesIn(kRows), RowName());

using SetDecimals = ShownSpinEdit;

TEST_F(SetDecimals, TheCurrentCountStillReformatsResizesAndLaysOut) {
    edit->SetMaxValue(100);
    ProcessEvents();
    const TRect bounds = edit->BoundsRect();
    const TRect active = Probe(edit).ActiveRect();
    edit->TControl::SetText("stale");  // past the spin edit's own setter, which would read it
    edit->SetBounds(edit->Left(), edit->Top(), 50, 50);
    edit->SetDecimals(edit->Decimals());
    EXPECT_EQ(edit->Text(), "0.00");
    EXPECT_EQ(edit->BoundsRect(), bounds) << "AutoSize sizes it again";
    EXPECT_EQ(Probe(edit).ActiveRect(), active);
}

TEST_F(SetDecimals, TheCurrentCountStillRepaintsTheWholeControl) {
    edit->SetAutoSize(false);  // so that no change of bounds asks for the repaint
    ProcessEvents();
    ASSERT_FALSE(edit->PaintPending());
    const int cycles = edit->PaintCycleCount();
    edit->SetDecimals(edit->Decimals());
    EXPECT_TRUE(edit->PaintPending());
    ProcessEvents();
    EXPECT_EQ(edit->PaintCycleCount(), cycles + 1);
}

}  // namespace
