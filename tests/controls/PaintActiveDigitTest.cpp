// The mark of the active digit: a blue box with the digit in white while focused, a one-pixel
// underline while not.
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Compares sets of pixels by colour. Each test shows the control in a known state, then checks
// which pixels of the band have the colour of the box, the pen, the font or the active digit,
// inside and outside the active cell.
class PaintActiveDigit : public SpinEditFormTest {
protected:
    // The cell of the active character, right and bottom exclusive.
    TRect Cell() const {
        // ActiveRect names the last column and row of the cell, so one is added to each for the
        // exclusive form that Contains, Width and Height work with here.
        const TRect& a = Probe(E).ActiveRect();
        return Rect(a.left, a.top, a.right + 1, a.bottom + 1);
    }
    PixelSet OutsideCell(uint32_t color) const {
        PixelSet rest = BandPixelsOf(color);
        const TRect c = Cell();
        // The loop header does not advance the iterator: erase invalidates the one it is given and
        // returns the next, so the step is made in the body.
        for (auto it = rest.begin(); it != rest.end();)
            it = c.Contains(it->first, it->second) ? rest.erase(it) : std::next(it);
        return rest;
    }
    PixelSet InCell(const PixelSet& pixels) const {
        PixelSet in;
        for (const auto& p : pixels)
            if (Cell().Contains(p.first, p.second)) in.insert(p);
        return in;
    }
    void ExpectUnderlineOnly() {
        const TRect& a = Probe(E).ActiveRect();
        EXPECT_TRUE(BandPixelsOf(kBox).empty()) << "no blue box without the focus";
        PixelSet underline;
        // Stops before a.right, as a GDI line leaves out its end point. Comparing whole sets also
        // rules out pen pixels anywhere else in the band.
        for (int x = a.left; x < a.right; ++x) underline.insert({x, a.bottom});
        EXPECT_EQ(BandPixelsOf(kPen), underline)
            << "the underline runs from ActiveRect.left to right - 1 on the last row";
    }
};

TEST_F(PaintActiveDigit, FocusedDigitIsWhiteInABlueCell) {
    Show(2, ',', 1234.56, 0);
    ASSERT_TRUE(E->Focused());
    const TRect c = Cell();
    // ActiveIndex counts from 1. In "1,234.56" the units digit is character 5, at offset 4.
    ASSERT_EQ(E->Text()[size_t(Probe(E).ActiveIndex() - 1)], '4');
    EXPECT_TRUE(PixelsOf(kInk, c.left, c.top, c.right, c.bottom).empty()) << "no glyph pixel of the font's colour";
    EXPECT_EQ(PixelsOf(kActiveInk, c.left, c.top, c.right, c.bottom), InkOf("4", c.left, c.top));
    // The two colours cannot share a pixel, so their counts add up to the area of the cell only if
    // no third colour occurs in it.
    EXPECT_EQ(PixelsOf(kBox, c.left, c.top, c.right, c.bottom).size() + InkOf("4", c.left, c.top).size(),
              size_t(c.Width() * c.Height()))
        << "the rest of the cell is blue";
    EXPECT_TRUE(OutsideCell(kBox).empty());
    PixelSet othersInk;
    // Glyph pixels of the whole text less those in the cell: what must remain in the font's
    // colour.
    for (const auto& p : InkOf(E->Text(), Probe(E).TextLeft(), Probe(E).TextTop()))
        if (!c.Contains(p.first, p.second)) othersInk.insert(p);
    EXPECT_EQ(OutsideCell(kInk), othersInk) << "the other characters in the font's colour";
    EXPECT_TRUE(BandPixelsOf(kPen).empty()) << "no underline while focused";
}

TEST_F(PaintActiveDigit, FocusedPlaceholderIsABlueCellHoldingABlackBox) {
    // Exponent 2 with the value 5 gives two placeholders before the 5, the first of them active.
    Show(2, '\0', 5, 2);
    ASSERT_EQ(Probe(E).ActiveIndex(), 1);
    const TRect& a = Probe(E).ActiveRect();
    const int w = Probe(E).DigitWidth(), h = Probe(E).DigitHeight(), top = Probe(E).TextTop();
    // r and b lie one past the small box, so its last column is r - 1 and its last row b - 1.
    const int l = a.left + Third(w), r = a.left + 2 * Third(w) + 2, t = top + Third(h), b = top + 2 * Third(h) + 2;
    // Both loops include the last column and row, where the fill does not reach and the ground
    // must still show.
    for (int py = a.top; py <= a.bottom; ++py)
        for (int px = a.left; px <= a.right; ++px) {
            const bool inBox = px >= l && px < r && py >= t && py < b;
            const bool outline = inBox && (px == l || px == r - 1 || py == t || py == b - 1);
            // The fill follows GDI: it leaves out the rectangle's right column and bottom row.
            const bool filled = px < a.right && py < a.bottom;
            // The order matters: the outline is drawn over the fill, and inside the outline the
            // blue remains, so the box is a frame and not a solid block.
            const uint32_t expected = outline ? kPen : filled ? kBox : kGround;
            EXPECT_EQ(Pixel(px, py), expected) << "at (" << px << "," << py << ")";
        }
    EXPECT_TRUE(OutsideCell(kBox).empty());
}

TEST_F(PaintActiveDigit, UnfocusedDigitIsUnderlinedInTheFontColour) {
    Show(2, ',', 1234.56, 0);
    G->SetFocus();
    ASSERT_FALSE(E->Focused());
    ExpectUnderlineOnly();
    // The full text is compared, the active digit included: the underline is its only mark.
    EXPECT_EQ(BandPixelsOf(kInk), InkOf(E->Text(), Probe(E).TextLeft(), Probe(E).TextTop()));
}

TEST_F(PaintActiveDigit, LosingTheFocusReplacesTheBoxByTheUnderline) {
    Show(2, ',', 1234.56, -1);
    // Makes sure the box was there, so that finding none afterwards proves it was removed.
    ASSERT_FALSE(InCell(BandPixelsOf(kBox)).empty());
    G->SetFocus();
    ExpectUnderlineOnly();
    EXPECT_TRUE(BandPixelsOf(kActiveInk).empty());
    EXPECT_EQ(InCell(BandPixelsOf(kInk)), InCell(InkOf(E->Text(), Probe(E).TextLeft(), Probe(E).TextTop())))
        << "the active digit is drawn again in the font's colour";
    // No repaint is requested in this test; the change of focus alone has to bring the right mark.
    E->SetFocus();
    EXPECT_TRUE(BandPixelsOf(kPen).empty()) << "the focus back: the underline goes";
    EXPECT_FALSE(InCell(BandPixelsOf(kBox)).empty());
}

// An increment below the last decimal puts the active digit past the end of the text.
TEST_F(PaintActiveDigit, ActiveDigitPastTheTextIsAnEmptyBlueBoxOrNothing) {
    Show(2, '\0', 1.5, -2);
    // 0.001 lies one place below the last decimal of "1.50", so the index becomes 5 in a text of
    // four characters.
    E->SetIncrement(0.001);
    ASSERT_GT(Probe(E).ActiveIndex(), int(E->Text().size()));
    const TRect& a = Probe(E).ActiveRect();
    // The cell is one digit wide, but the up button begins half a digit right of the text, so only
    // the part before the button is counted.
    const int right = std::min<int>(a.right, UpLeft());
    // As with the placeholder, the fill leaves out the last row, hence a.bottom as the exclusive
    // limit. The checks after it add one to cover the row of the underline too.
    EXPECT_EQ(PixelsOf(kBox, a.left, a.top, right, a.bottom).size(), size_t((right - a.left) * (a.bottom - a.top)))
        << "the box at ActiveRect is filled";
    EXPECT_TRUE(PixelsOf(kPen, a.left, a.top, right, a.bottom + 1).empty()) << "nothing drawn in it";
    EXPECT_TRUE(PixelsOf(kActiveInk, a.left, a.top, right, a.bottom + 1).empty()) << "nothing drawn in it";
    EXPECT_EQ(BandPixelsOf(kInk), InkOf(E->Text(), Probe(E).TextLeft(), Probe(E).TextTop()));
    G->SetFocus();
    EXPECT_TRUE(BandPixelsOf(kBox).empty());
    EXPECT_TRUE(BandPixelsOf(kPen).empty()) << "no underline past the text";
}

}  // namespace
