// Separators whose glyphs reach beyond their character cell (an accent above it, a cedilla or a
// bar below it): the digits are drawn clipped to the band that their redraw clears, so no ink
// lands where a later redraw would not erase it.
#include <functional>
#include <tuple>

#include "FullRepaint.h"
#include "RowName.h"
#include "SpinEditFormFixture.h"

namespace {

struct WideGlyphRow {
    const char* name;
    char separator;
};

TAVIK_PRINTS_ITS_NAME(WideGlyphRow)

// E's font height: the demo's 17, and its small 12, in which more glyphs overhang.
struct FontHeightRow {
    const char* name;
    int height;
};

TAVIK_PRINTS_ITS_NAME(FontHeightRow)

class PaintWideGlyph : public SpinEditFormTest,
                       public testing::WithParamInterface<std::tuple<WideGlyphRow, FontHeightRow>> {
protected:
    // Pixels off the ground where only the ground belongs: above and below the band, and in
    // column 0, left of the buttons.
    PixelSet InkOutsideTheBand() const {
        PixelSet ink;
        for (int y = 0; y < E->ClientHeight(); ++y)
            for (int x = 0; x < UpLeft(); ++x) {
                const bool inBand = y >= BandTop() && y < BandBottom() && x >= 1;
                if (!inBand && Pixel(x, y) != kGround) ink.insert({x, y});
            }
        return ink;
    }
};

TEST_P(PaintWideGlyph, LeavesNoInkOutsideTheBand) {
    const auto& [glyph, font] = GetParam();
    E->Font()->SetHeight(font.height);
    Show(2, glyph.separator, 1234567.89, 0);
    E->Invalidate();
    E->Update();
    EXPECT_TRUE(InkOutsideTheBand().empty()) << "full paint: " << Describe(InkOutsideTheBand());
    const std::pair<const char*, std::function<void()>> redraws[] = {
        {"value", [this] { E->SetValue(-76543.21); }},
        {"active digit", [this] { E->SetActiveExponent(7); }},
        {"focus lost", [this] { G->SetFocus(); }},
    };
    for (const auto& [what, redraw] : redraws) {
        redraw();
        ProcessEvents();
        EXPECT_TRUE(InkOutsideTheBand().empty()) << what << ": " << Describe(InkOutsideTheBand());
        EXPECT_TRUE(ShowsAFullRepaint(*E)) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Separators, PaintWideGlyph,
    testing::Combine(testing::Values(WideGlyphRow{"c_cedilla_199", char(199)}, WideGlyphRow{"bar", '|'},
                                     WideGlyphRow{"a_acute_193", char(193)}),
                     testing::Values(FontHeightRow{"height_17", 17}, FontHeightRow{"height_12", 12})),
    RowName());

}  // namespace
