// The display text on one line, each placeholder digit as a small hollow box.
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// The points of a that are not in b. Calling it both ways round lets a failure name stray ink and
// missing ink separately.
PixelSet Minus(const PixelSet& a, const PixelSet& b) {
    PixelSet rest;
    for (const auto& p : a)
        if (!b.count(p)) rest.insert(p);
    return rest;
}

class PaintText : public SpinEditFormTest {};

TEST_F(PaintText, TextWithoutPlaceholdersIsOneRunFromTextLeft) {
    Show(2, ',', 1234.56, 0);
    // Without the focus the active cell is marked by an underline in the pen colour instead of the
    // blue box, so the ink colour belongs to the glyphs alone.
    G->SetFocus();
    ASSERT_EQ(E->Text(), "1,234.56");
    const PixelSet expected = InkOf(E->Text(), Probe(E).TextLeft(), Probe(E).TextTop());
    const PixelSet drawn = BandPixelsOf(kInk);
    EXPECT_FALSE(drawn.empty());
    EXPECT_TRUE(Minus(drawn, expected).empty()) << "ink outside the text's cells: " << Describe(Minus(drawn, expected));
    EXPECT_TRUE(Minus(expected, drawn).empty()) << "glyph ink missing: " << Describe(Minus(expected, drawn));
}

TEST_F(PaintText, PlaceholdersAreSmallBoxesOneDigitWideBeforeTheNumber) {
    Show(2, '\0', 5, 2);
    G->SetFocus();
    ASSERT_EQ(E->Text(),
              "\x01\x01"
              "5.00");
    const int w = Probe(E).DigitWidth(), h = Probe(E).DigitHeight(), top = Probe(E).TextTop();
    for (int k = 0; k < 2; ++k) {
        const int x = Probe(E).TextLeft() + k * w;
        // Products 2*t(n), not t(2*n): for 8 x 17, columns x+2..x+5 and rows top+5..top+11.
        const int l = x + Third(w), r = x + 2 * Third(w) + 2, t = top + Third(h), b = top + 2 * Third(h) + 2;
        // The last row is the underline's (the first placeholder is active).
        for (int py = top; py < top + h - 1; ++py)
            for (int px = x; px < x + w; ++px) {
                // r and b are exclusive. With 8 x 17 cells, Third gives 2 and 5, so l = x + 2, r =
                // x + 6, t = top + 5 and b = top + 12: a box 4 wide and 7 high.
                const bool inside = px >= l && px < r && py >= t && py < b;
                // Only the box's border is pen. Its interior is expected in the ground colour, so
                // a filled box fails as surely as a missing one.
                const bool outline = inside && (px == l || px == r - 1 || py == t || py == b - 1);
                EXPECT_EQ(Pixel(px, py), outline ? kPen : kGround)
                    << "placeholder " << k << " at (" << px << "," << py << ")";
            }
    }
    // Two placeholders take two full cells, so with 8-pixel digits the 5 starts 16 pixels right of
    // TextLeft.
    const PixelSet expected = InkOf("5.00", Probe(E).TextLeft() + 2 * w, top);
    EXPECT_EQ(BandPixelsOf(kInk), expected) << "the characters start two digit cells right of TextLeft";
}

}  // namespace
