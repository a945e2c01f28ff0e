// Digits drawn straight after a change of size, in the same turn of the loop (as from a slot of
// a program that hosts the control, outside any delivery): they land inside the resized window
// and cover the whole band, as a full repaint draws it.
#include <vector>

#include "RowName.h"
#include "SpinEditFormFixture.h"

namespace {

struct ResizeRow {
    const char* name;
    TRect bounds;
};

TAVIK_PRINTS_ITS_NAME(ResizeRow)

class PaintResize : public SpinEditFormTest, public testing::WithParamInterface<ResizeRow> {
protected:
    // The band from column 1 (only a full paint fills column 0) to the up button, within the
    // client area.
    std::vector<uint32_t> Band() const {
        std::vector<uint32_t> band;
        for (int y = std::max(BandTop(), 0); y < std::min(BandBottom(), int(E->ClientHeight())); ++y)
            for (int x = 1; x < UpLeft(); ++x) band.push_back(Pixel(x, y));
        return band;
    }
};

TEST_P(PaintResize, DigitsDrawnRightAfterAResizeFillTheNewBand) {
    const TRect& r = GetParam().bounds;
    E->SetAutoSize(false);
    E->SetValue(1);  // draws at once, on a context taken outside a paint cycle
    E->SetBounds(r.left, r.top, int16_t(r.Width()), int16_t(r.Height()));
    E->SetValue(2);
    const std::vector<uint32_t> drawn = Band();
    ASSERT_FALSE(drawn.empty());

    E->Invalidate();
    E->Update();
    EXPECT_EQ(drawn, Band()) << "the digits drawn at once equal those of a full repaint";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaintResize,
                         testing::Values(ResizeRow{"shrunk", Rect(1, 1, 112, 10)},
                                         ResizeRow{"grown", Rect(8, 8, 308, 38)}),
                         RowName());

}  // namespace
