// A disabled spin edit looks like a disabled text field: its digits, placeholder boxes and
// underline are drawn in the platform's disabled text colour, and enabled again it takes back
// its own colours. Either change repaints the control at once.
#include <functional>

#include "FullRepaint.h"
#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

class PaintDisabled : public SpinEditFormTest {
protected:
    void SetUp() override {
        SpinEditFormTest::SetUp();
        Show(2, '\0', 5, 3);  // three placeholder boxes before 5.00, the leftmost one active
        G->SetFocus();        // a control that cannot have the focus shows the underline
        ProcessEvents();
    }

    static uint32_t GrayText() { return ColorRefToPixel(ColorToRGB(clGrayText)) & 0xFFFFFF; }

    // What the unfocused digits draw with the pen and the font: the glyphs, the placeholders'
    // outlines and the underline of the active cell.
    PixelSet Marks() const {
        PixelSet marks;
        const std::string& text = E->Text();
        const int w = Probe(E).DigitWidth(), h = Probe(E).DigitHeight(), top = Probe(E).TextTop();
        for (size_t i = 0; i < text.size(); ++i) {
            const int x = CharLeft(i);
            if (text[i] != PlaceholderDigit) {
                const PixelSet glyph = InkOf(text.substr(i, 1), x, top);
                marks.insert(glyph.begin(), glyph.end());
                continue;
            }
            const int l = x + Third(w), r = x + 2 * Third(w) + 2, t = top + Third(h), b = top + 2 * Third(h) + 2;
            for (int py = t; py < b; ++py)
                for (int px = l; px < r; ++px)
                    if (px == l || px == r - 1 || py == t || py == b - 1) marks.insert({px, py});
        }
        for (int px = Probe(E).ActiveRect().left; px < Probe(E).ActiveRect().right; ++px)
            marks.insert({px, Probe(E).ActiveRect().bottom});
        return marks;
    }

    void ExpectDrawnIn(uint32_t ink, uint32_t pen) const {
        const PixelSet marks = Marks();
        PixelSet drawn = BandPixelsOf(ink);
        const PixelSet penned = BandPixelsOf(pen);
        drawn.insert(penned.begin(), penned.end());
        EXPECT_EQ(drawn, marks) << "drawn: " << Describe(drawn) << "; expected: " << Describe(marks);
    }
};

TEST_F(PaintDisabled, DigitsBoxesAndUnderlineTurnGrayAtOnce) {
    E->SetEnabled(false);
    EXPECT_FALSE(E->PaintPending()) << "the change is drawn at once";
    EXPECT_TRUE(BandPixelsOf(kInk).empty()) << Describe(BandPixelsOf(kInk));
    EXPECT_TRUE(BandPixelsOf(kPen).empty()) << Describe(BandPixelsOf(kPen));
    ExpectDrawnIn(GrayText(), GrayText());
    EXPECT_TRUE(ShowsAFullRepaint(*E));
}

TEST_F(PaintDisabled, TheFocusedControlLosesItsBlueBoxAtOnce) {
    E->SetFocus();
    ProcessEvents();
    ASSERT_FALSE(BandPixelsOf(kBox).empty());
    E->SetEnabled(false);
    EXPECT_FALSE(E->Focused());
    EXPECT_TRUE(BandPixelsOf(kBox).empty()) << "no half-drawn focus mark";
    ExpectDrawnIn(GrayText(), GrayText());
    EXPECT_TRUE(ShowsAFullRepaint(*E));
}

TEST_F(PaintDisabled, EnabledAgainItTakesBackItsColoursAtOnce) {
    const std::vector<uint32_t> enabled = ClientPicture(*E);
    E->SetEnabled(false);
    E->SetEnabled(true);
    EXPECT_FALSE(E->PaintPending());
    ExpectDrawnIn(kInk, kPen);
    EXPECT_EQ(ClientPicture(*E), enabled);
}

struct DisabledRedrawRow {
    const char* name;
    std::function<void(TTavikSpinEdit&)> change;
};

TAVIK_PRINTS_ITS_NAME(DisabledRedrawRow)

class PaintDisabledRedraw : public PaintDisabled, public testing::WithParamInterface<DisabledRedrawRow> {};

// The digits' own redraw, without a paint cycle, keeps the disabled look.
TEST_P(PaintDisabledRedraw, StaysGray) {
    E->SetEnabled(false);
    ProcessEvents();
    GetParam().change(*E);
    ExpectDrawnIn(GrayText(), GrayText());
    EXPECT_TRUE(ShowsAFullRepaint(*E));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PaintDisabledRedraw,
    testing::Values(DisabledRedrawRow{"value", [](auto& e) { e.SetValue(-7.25); }},
                    DisabledRedrawRow{"active_digit_to_a_placeholder", [](auto& e) { e.SetActiveExponent(2); }},
                    DisabledRedrawRow{"active_digit_to_a_decimal", [](auto& e) { e.SetActiveExponent(-2); }},
                    DisabledRedrawRow{"separator", [](auto& e) { e.SetThousandSeparator(' '); }}),
    RowName());

}  // namespace
