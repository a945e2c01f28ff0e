// The layout over the control's life: without a window only the text, then measuring, sizing
// and placing once the window exists, and again after a font, bounds or border change.
#include <memory>

#include "LayoutFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// The worked example's control, configured in code.
void ConfigureWorkedExample(TTavikSpinEdit& e) {
    // These settings are what the expected numbers below rest on. The lower limit, displayed as
    // -10,000.000,000,00, is the text that sizes the control.
    e.SetDecimals(8);
    e.SetThousandSeparator(',');
    e.SetMinValue(-10000);
    e.SetMaxValue(10000);
    // The increment also chooses the active digit: 0.001 is 10^-3, the third decimal, which is
    // character 5 of "0.000,000,00".
    e.SetIncrement(0.001);
}

}  // namespace

TEST(LayoutLifecycle, WithoutAWindowOnlyTheTextWorkHappensUntilTheWindowIsCreated) {
    auto form = ShowTestForm(SpinEditForm({"Width = 400"}));
    // Declared after the form, so the control is destroyed before the form it was constructed
    // with.
    auto e = std::make_unique<TTavikSpinEdit>(form.get());  // no parent: no window
    e->Font()->SetName("Arial");
    e->Font()->SetHeight(-17);  // the estimate takes the magnitude
    ConfigureWorkedExample(*e);
    ASSERT_FALSE(e->HandleAllocated());
    // 19 x 17 = 323, an estimate from the character count alone, since without a window nothing
    // has been measured.
    EXPECT_EQ(e->Width(), (18 + 1) * 17) << "(length of -10,000.000,000,00 + 1) x |font height|";
    EXPECT_EQ(e->Height(), 1) << "no digit height yet";
    EXPECT_EQ(Probe(e).DigitWidth(), 0);
    EXPECT_EQ(Probe(e).ActiveIndex(), 5);
    // Exponent 5 needs six integer digits, so five placeholders and one separator go in front of
    // the 0 and the active digit becomes character 1.
    e->SetActiveExponent(5);
    EXPECT_EQ(e->Text(), Padded("###,##0.000,000,00")) << "the text work happens";
    EXPECT_EQ(Probe(e).ActiveIndex(), 1);
    EXPECT_FALSE(Probe(e).LayoutValid());
    EXPECT_EQ(Probe(e).TextLeft(), 0);
    EXPECT_EQ(Probe(e).ActiveRect(), TRect{});

    // A positive height is the height of the whole cell, a negative one that of the characters
    // without the internal leading. The digit height of 17 expected below depends on this sign.
    e->Font()->SetHeight(17);
    e->SetParent(form.get());  // creates the window
    ASSERT_TRUE(e->HandleAllocated());
    EXPECT_EQ(Probe(e).DigitWidth(), 8) << "the font is measured";
    EXPECT_EQ(Probe(e).DigitHeight(), 17);
    EXPECT_EQ(e->Width(), 148) << "and the control sized";
    EXPECT_EQ(e->Height(), 23);
    // The border takes one pixel on each side, leaving a client area of 146 x 21. A button is 8 +
    // 8 / 2 = 12 wide, so it runs from 146 - 12 + 1 = 135 to 147, and the two overlap in row 10.
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(135, -1, 147, 11)) << "the buttons placed";
    EXPECT_EQ(Probe(e).DownButton()->BoundsRect(), Rect(135, 10, 147, 22));
    EXPECT_TRUE(Probe(e).LayoutValid()) << "the layout completed";
    EXPECT_EQ(e->Text(), Padded("###,##0.000,000,00"));
    EXPECT_EQ(Probe(e).TextLeft(), 131 - DemoFontWidth("###,##0.000,000,00"));
    // The right and bottom of ActiveRect are the last column and row of the cell, not one past
    // them: a digit 8 wide and 17 high gives + 7 and 2 + 16 = 18.
    EXPECT_EQ(Probe(e).ActiveRect(), Rect(Probe(e).TextLeft(), 2, Probe(e).TextLeft() + 7, 18));
    EXPECT_TRUE(e->PaintPending()) << "and a repaint requested";

    // Off the form again, the layout keeps its values while the text follows the exponent.
    const TRect activeRect = Probe(e).ActiveRect();
    // Both values are copied while the window still exists, to be compared after it is gone.
    const int16_t textLeft = Probe(e).TextLeft();
    e->SetParent(nullptr);
    ASSERT_FALSE(e->HandleAllocated());
    e->SetActiveExponent(2);
    EXPECT_EQ(e->Text(), Padded("##0.000,000,00"));
    EXPECT_EQ(Probe(e).ActiveIndex(), 1);
    EXPECT_FALSE(Probe(e).LayoutValid());
    // The text has lost four characters, so this position no longer fits it; LayoutValid being
    // false is what tells that the geometry is stale.
    EXPECT_EQ(Probe(e).TextLeft(), textLeft);
    EXPECT_EQ(Probe(e).ActiveRect(), activeRect);
}

class LayoutChangeTest : public ::testing::Test {
protected:
    // The parent is set before the properties, so every setter runs with a window and the width
    // comes from measuring: 125 for the text plus 23 for the height.
    void SetUp() override {
        form = ShowTestForm(SpinEditForm({"Width = 400"}));
        e = new TTavikSpinEdit(form.get());
        e->SetParent(form.get());
        ConfigureWorkedExample(*e);
        ASSERT_EQ(e->Width(), 148);
        e->SetFocus();
        // Pending paints are worked off here. A PaintPending that is true later therefore comes
        // from the change under test and not from the setup.
        ProcessEvents();
        ASSERT_FALSE(e->PaintPending());
    }

    std::unique_ptr<TTestForm> form;
    // Not deleted here: the form it was constructed with owns it.
    TTavikSpinEdit* e = nullptr;
};

TEST_F(LayoutChangeTest, FontChangeMeasuresAndSizesAgain) {
    e->Font()->SetHeight(12);
    EXPECT_EQ(Probe(e).DigitHeight(), 12);
    EXPECT_EQ(e->Height(), 17) << "12 + 12 div 3 = 16, made odd";
    EXPECT_LT(e->Width(), 148);
    EXPECT_EQ(Probe(e).UpButton()->Width(), Probe(e).DigitWidth() + Probe(e).DigitWidth() / 2);
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect().right, e->ClientWidth() + 1);
    EXPECT_EQ(Probe(e).DownButton()->BoundsRect().bottom, e->ClientHeight() + 1);
    // The height of 17 less two border pixels leaves a client height of 15, so the text starts at
    // row 1.
    EXPECT_EQ(Probe(e).TextTop(), (15 - 12) / 2);
    EXPECT_EQ(Probe(e).ActiveRect().bottom, Probe(e).TextTop() + 11);
    EXPECT_TRUE(Probe(e).LayoutValid());
    EXPECT_TRUE(e->PaintPending());
}

TEST_F(LayoutChangeTest, FontChangeWithoutAutoSizeKeepsTheSizeAndPlacesAgain) {
    // Must come before the font change, which would otherwise resize the control at once.
    e->SetAutoSize(false);
    e->Font()->SetHeight(12);
    EXPECT_EQ(e->Width(), 148);
    EXPECT_EQ(e->Height(), 23);
    EXPECT_EQ(Probe(e).UpButton()->Width(), Probe(e).DigitWidth() + Probe(e).DigitWidth() / 2)
        << "the buttons follow the font";
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect().right, 147);
    EXPECT_EQ(Probe(e).TextTop(), (21 - 12) / 2);
    EXPECT_TRUE(e->PaintPending());
}

TEST_F(LayoutChangeTest, BoundsChangePlacesTheButtonsAndTheTextAgain) {
    // The client area becomes 198 x 29. AutoSize is not switched off here, yet the given bounds
    // stay, as the button positions below show.
    e->SetBounds(e->Left(), e->Top(), 200, 31);
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(187, -1, 199, 15));
    EXPECT_EQ(Probe(e).DownButton()->BoundsRect(), Rect(187, 14, 199, 30));
    EXPECT_EQ(Probe(e).TextRight(), 183);
    EXPECT_EQ(Probe(e).TextTop(), 6);
    // 84 is the width of "0.000,000,00": nine digits of 8 and three separators of 4.
    EXPECT_EQ(Probe(e).TextLeft(), 183 - 84);
    // The characters before the active one, "0.00", take 8 + 4 + 8 + 8 = 28 pixels.
    EXPECT_EQ(Probe(e).ActiveRect(), Rect(183 - 84 + 28, 6, 183 - 84 + 35, 22));
    EXPECT_TRUE(e->PaintPending());
}

TEST_F(LayoutChangeTest, BorderStyleChangeRecreatesTheWindowWithOrWithoutTheBorder) {
    e->SetBorderStyle(bsNone);
    ASSERT_TRUE(e->HandleAllocated());
    EXPECT_FALSE(e->HasBorder());
    EXPECT_EQ(e->Width(), 148);
    EXPECT_EQ(e->Height(), 23);
    EXPECT_EQ(e->ClientWidth(), 148) << "the client area equals the bounds";
    EXPECT_EQ(e->ClientHeight(), 23);
    // The buttons reach one pixel outside the control at the top, the right and the bottom.
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(137, -1, 149, 12));
    // The same rule with a client area of 148 x 23: 148 - 12 + 1 = 137 on the left, 23 / 2 = 11 at
    // the top, and one pixel beyond the area on the right and at the bottom.
    EXPECT_EQ(Probe(e).DownButton()->BoundsRect(), Rect(137, 11, 149, 24));
    EXPECT_EQ(Probe(e).TextRight(), 133);
    EXPECT_EQ(Probe(e).TextTop(), 3);
    EXPECT_TRUE(Probe(e).LayoutValid());
    EXPECT_TRUE(e->Focused()) << "the new window keeps the focus";

    e->SetBorderStyle(bsSingle);
    EXPECT_TRUE(e->HasBorder());
    EXPECT_EQ(e->ClientWidth(), 146);
    EXPECT_EQ(Probe(e).UpButton()->BoundsRect(), Rect(135, -1, 147, 11));
    // Back to the starting layout: 131 - 84.
    EXPECT_EQ(Probe(e).TextLeft(), 47);
}
