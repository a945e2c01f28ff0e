// Padding never makes the display text longer than 255 characters: the active digit goes no
// further left than the text can hold.
#include <cmath>
#include <memory>

#include "Dispatch.h"
#include "LayoutFixture.h"
#include "TTavikSpinEditProbes.h"

class LayoutTextLengthTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = ShowTestForm(SpinEditForm({"Width = 400", "Decimals = 0", "Value = 5.0"}));  // no limit
        e = form->Find<TTavikSpinEdit>("E");
    }
    // The active digit is the first of a text of exactly 255 characters.
    void ExpectAtTheLimit(int16_t exponent) const {
        EXPECT_EQ(e->ActiveExponent(), exponent);
        EXPECT_EQ(e->Text().size(), 255u);
        EXPECT_EQ(Probe(e).ActiveIndex(), 1);
        EXPECT_EQ(e->Text().front(), PlaceholderDigit);
        EXPECT_TRUE(Probe(e).LayoutValid());
    }

    std::unique_ptr<TTestForm> form;
    TTavikSpinEdit* e = nullptr;
};

TEST_F(LayoutTextLengthTest, ActiveDigitStopsWhereTheTextIsFull) {
    struct Row {
        const char* name;
        void (*act)(TTavikSpinEdit&);
        int16_t exponent;  // the highest that fits
    };
    const Row rows[] = {
        // 255 digit positions: 10^254 is the last.
        {"no_limit_far_left", [](TTavikSpinEdit& e) { e.SetActiveExponent(1000); }, 254},
        // Every fourth position a separator: 192 digits and 63 separators.
        {"with_separators",
         [](TTavikSpinEdit& e) {
             e.SetThousandSeparator(',');
             e.SetActiveExponent(1000);
         },
         191},
        {"long_value",
         [](TTavikSpinEdit& e) {
             e.SetValue(1e100);
             e.SetActiveExponent(300);
         },
         254},
        // "." and two decimals take three positions.
        {"increment_far_beyond_the_text",
         [](TTavikSpinEdit& e) {
             e.SetDecimals(2);
             e.SetIncrement(1e300);
         },
         251},
        // Exponents that fitted until the text grew right of the active digit are lowered.
        {"more_decimals_afterwards",
         [](TTavikSpinEdit& e) {
             e.SetActiveExponent(254);
             e.SetDecimals(18);
         },
         254 - 19},
        {"separator_afterwards",
         [](TTavikSpinEdit& e) {
             e.SetActiveExponent(254);
             e.SetThousandSeparator(',');
         },
         191},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act(*e);
        ExpectAtTheLimit(row.exponent);
        e->SetActiveExponent(int16_t(row.exponent + 1));
        ExpectAtTheLimit(row.exponent);
        const double power = std::pow(10.0, row.exponent);
        EXPECT_NEAR(e->Increment(), power, power * 1e-12) << "one place further left is held at the limit";
        // Back to the start for the next row.
        e->SetDecimals(0);
        e->SetThousandSeparator(0);
        e->SetValue(5);
        e->SetIncrement(1);
        ASSERT_EQ(e->Text(), "5");
    }
}

TEST_F(LayoutTextLengthTest, LeftKeyAndClicksStopWhereTheTextIsFull) {
    // A font so small that 255 characters fit on the screen, so only the text length stops them.
    e->Font()->SetHeight(1);
    e->SetAutoSize(false);
    e->SetBounds(e->Left(), e->Top(), 400, 23);
    ASSERT_LE(Probe(e).DigitWidth(), 1);
    for (int i = 0; i < 300; ++i) {
        TMessage key{WM_KEYDOWN, VK_LEFT, 0, 0};
        DeliverMessage(e, key);
    }
    EXPECT_EQ(e->ActiveExponent(), 254);
    EXPECT_EQ(e->Text().size(), 255u);
    TMessage click{WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(0, 5), 0};  // left of the text
    DeliverMessage(e, click);
    TMessage release{WM_LBUTTONUP, 0, PointToLParam(0, 5), 0};
    DeliverMessage(e, release);
    EXPECT_EQ(e->ActiveExponent(), 254);
    EXPECT_EQ(e->Text().size(), 255u);
    EXPECT_TRUE(Reports().empty());
}
