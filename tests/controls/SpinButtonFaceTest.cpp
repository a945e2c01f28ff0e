// The spin buttons' glyphs and how a button draws its face on the spin edit.
#include <string>
#include <vector>

#include "SpinButtonFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

using Picture = std::vector<std::string>;  // '#' black, '.' olive ground

// Indexed as [y][x] with the top row first. The arrow has 1 + 3 + 5 + 7 = 16 black pixels, and its
// blank row lies at the bottom here but at the top in the down glyph.
const Picture kUpGlyph = {
    "...#...", "..###..", ".#####.", "#######", ".......",
};
const Picture kDownGlyph = {
    ".......", "#######", ".#####.", "..###..", "...#...",
};

// Client pixels are compared as 0xRRGGBB, whereas the bitmap's own pixels are compared with RGB()
// values, which hold red in the low byte. Olive is therefore 0x808000 here and RGB(128, 128, 0)
// there, and the two forms must not be mixed.
constexpr uint32_t kBlack = 0x000000, kOlive = 0x808000, kSilver = 0xC0C0C0, kWhite = 0xFFFFFF, kGrey = 0x808080;

}  // namespace

TEST_F(SpinButtonTest, GlyphsHoldTheArrowsOnAnOliveGround) {
    const struct {
        const char* name;
        TTimerSpdBtn* button;
        const Picture& picture;
    } rows[] = {{"SPUP", Probe(edit).UpButton(), kUpGlyph}, {"SPDOWN", Probe(edit).DownButton(), kDownGlyph}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TBitmap& glyph = *row.button->Glyph();
        ASSERT_EQ(glyph.Width(), 7);
        ASSERT_EQ(glyph.Height(), 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(glyph.Pixel(x, y), row.picture[y][x] == '#' ? RGB(0, 0, 0) : RGB(128, 128, 0))
                    << "pixel " << x << "," << y;
        // The transparent colour has to equal the ground colour exactly, or the ground would be
        // drawn on the face along with the arrow.
        EXPECT_EQ(glyph.TransparentColor(), RGB(128, 128, 0));
    }
}

class SpinButtonFaceTest : public SpinButtonTest {
protected:
    // A pixel of the button, in the button's own coordinates, as the spin edit shows it.
    uint32_t At(const TTimerSpdBtn* button, int x, int y) const {
        // The button has no surface of its own to read here: its position is added to reach the
        // spin edit's client coordinates.
        return ClientPixel(*edit, button->Left() + x, button->Top() + y);
    }
    // The glyph is drawn at `origin` with its ground left out, and no olive shows anywhere.
    void ExpectGlyph(const TTimerSpdBtn* button, const Picture& picture, TPoint origin) const {
        // Where the picture has ground, the silver of the face must show through.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(At(button, origin.x + x, origin.y + y), picture[y][x] == '#' ? kBlack : kSilver)
                    << "glyph pixel " << x << "," << y;
        const int w = button->Width(), h = button->Height();
        int blackInFace = 0;
        // Starts two pixels in on each side, because column and row 0 hold the black frame and 1
        // the bevel. The frame would otherwise be counted as arrow pixels.
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x) {
                // A button row above or below the client area has no pixel to read, so it is
                // skipped. The arrow must still lie wholly inside for the count of 16 to hold.
                if (button->Top() + y < 0 || button->Top() + y >= edit->ClientHeight()) continue;
                EXPECT_NE(At(button, x, y), kOlive) << "the olive ground is transparent, at " << x << "," << y;
                blackInFace += At(button, x, y) == kBlack;
            }
        EXPECT_EQ(blackInFace, 16) << "the arrow's sixteen pixels and nothing else on the face";
    }
};

TEST_F(SpinButtonFaceTest, UpButtonIsRaisedWithTheGlyphCentred) {
    for (const TTimerSpdBtn* button : {Probe(edit).UpButton(), Probe(edit).DownButton()}) {
        SCOPED_TRACE(button == up ? "up" : "down");
        const int w = button->Width(), h = button->Height();
        ASSERT_EQ(w, 12);
        ASSERT_EQ(h, 12);
        // Carries out any pending paint first, so the pixels read below are current.
        edit->Update();
        EXPECT_EQ(At(button, 0, 5), kBlack) << "frame";
        EXPECT_EQ(At(button, 1, 5), kWhite) << "lit left edge";
        EXPECT_EQ(At(button, 5, 1), kWhite) << "lit top edge";
        EXPECT_EQ(At(button, w - 2, 5), kGrey) << "shaded right edge";
        EXPECT_EQ(At(button, 5, h - 2), kGrey) << "shaded bottom edge";
        // For a 12 x 12 button the integer halves give origin (2, 3), so the glyph covers columns
        // 2 to 8 and rows 3 to 7.
        ExpectGlyph(button, button == up ? kUpGlyph : kDownGlyph, TPoint{int16_t((w - 7) / 2), int16_t((h - 5) / 2)});
    }
}

TEST_F(SpinButtonFaceTest, PressedButtonIsSunkenWithTheGlyphOnePixelDownRight) {
    // The button is left held here, since the sunken look lasts only while it is pressed with the
    // pointer over it.
    Press(up);
    edit->Update();
    const int w = up->Width(), h = up->Height();
    EXPECT_EQ(At(up, 0, 5), kBlack) << "frame";
    EXPECT_EQ(At(up, 1, 5), kGrey) << "shaded left edge";
    EXPECT_EQ(At(up, w - 2, 5), kSilver) << "no shade at the right";
    EXPECT_EQ(At(up, 5, h - 2), kSilver) << "nor at the bottom";
    // One pixel further each way than the raised glyph: (3, 4) on a 12 x 12 button.
    ExpectGlyph(up, kUpGlyph, TPoint{int16_t((w - 7) / 2 + 1), int16_t((h - 5) / 2 + 1)});
    // The move keeps MK_LBUTTON, so the press goes on while the face turns raised and the glyph
    // returns to its centred origin.
    Send(WM_MOUSEMOVE, Outside(), MK_LBUTTON);
    edit->Update();
    EXPECT_EQ(At(up, 1, 5), kWhite) << "raised again while the pointer is outside";
    ExpectGlyph(up, kUpGlyph, TPoint{int16_t((w - 7) / 2), int16_t((h - 5) / 2)});
    // Ends the press that is still held, so that none is left over when the form is destroyed.
    Release(Outside());
}
