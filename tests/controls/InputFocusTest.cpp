// Tabbing moves the focus between spin edits: the one entered shows its blue box at once, the
// one left its underline.
#include "SpinEditFormFixture.h"

namespace {

class InputFocus : public SpinEditFormTest {
protected:
    static bool ShowsBox(const TTavikSpinEdit& c) { return HasColour(c, kBox); }
    static bool ShowsUnderline(const TTavikSpinEdit& c) {
        const TRect& a = c.ActiveRect();
        for (int x = a.left; x < a.right; ++x)
            if (ClientPixel(c, x, a.bottom) != kPen) return false;
        return true;
    }
    static bool HasColour(const TTavikSpinEdit& c, uint32_t rgb) {
        for (int y = c.TextTop(); y < c.TextTop() + c.DigitHeight(); ++y)
            for (int x = 0; x < c.UpButton()->Left(); ++x)
                if (ClientPixel(c, x, y) == rgb) return true;
        return false;
    }
};

TEST_F(InputFocus, TabbingShowsTheBoxInTheControlEnteredAndTheUnderlineInTheOneLeft) {
    Show(2, '\0', 12.5, 0);
    G->Update();
    ASSERT_TRUE(ShowsBox(*E));
    const int cyclesE = E->PaintCycleCount(), cyclesG = G->PaintCycleCount();

    EXPECT_EQ(KeyDown(VK_TAB), 0u) << "the form takes Tab";
    ASSERT_TRUE(G->Focused());
    EXPECT_TRUE(ShowsBox(*G));
    EXPECT_FALSE(ShowsUnderline(*G));
    EXPECT_FALSE(ShowsBox(*E));
    EXPECT_TRUE(ShowsUnderline(*E));

    EXPECT_EQ(KeyDown(VK_TAB, KF_SHIFTDOWN, G), 0u);
    ASSERT_TRUE(E->Focused());
    EXPECT_TRUE(ShowsBox(*E));
    EXPECT_FALSE(ShowsBox(*G));
    EXPECT_TRUE(ShowsUnderline(*G));
    EXPECT_EQ(E->PaintCycleCount(), cyclesE) << "drawn at once, without a paint cycle";
    EXPECT_EQ(G->PaintCycleCount(), cyclesG);
}

TEST_F(InputFocus, ArrowKeysStayWithTheControl) {
    Show(2, '\0', 12.5, 0);
    for (uint16_t key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        KeyDown(key);
        KeyUp(key);
        EXPECT_TRUE(E->Focused()) << "key " << key;
    }
    EXPECT_EQ(E->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

}  // namespace
