// Padding the display text with placeholder digits when the active digit lies left of the
// number, stripping them again, and the active digit's cell, on a control with a window.
#include <memory>

#include "Dispatch.h"
#include "LayoutFixture.h"
#include "TTavikSpinEditProbes.h"

class LayoutPaddingTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = ShowTestForm(SpinEditForm({"Width = 400"}));  // no range: the width stays
        e = form->Find<TTavikSpinEdit>("E");
    }
    // Leaves the increment alone, so the active digit stays where the previous step put it;
    // callers set it themselves.
    void Prepare(int16_t decimals, char separator, double value) {
        e->SetDecimals(decimals);
        e->SetThousandSeparator(separator);
        e->SetValue(value);
    }
    // The text is right-aligned, placeholders measured as "0", and the active cell is that of
    // the character at ActiveIndex.
    void ExpectGeometry() const {
        const std::string& text = e->Text();
        ASSERT_TRUE(Probe(e).LayoutValid());
        // Both bounds guard the substr calls below: with an index of 0 the size minus one would
        // wrap around and substr would throw. A failed ASSERT leaves only this helper, not the
        // calling test.
        ASSERT_GE(Probe(e).ActiveIndex(), 1);
        ASSERT_LE(Probe(e).ActiveIndex(), int(text.size()));
        EXPECT_EQ(Probe(e).TextLeft(), Probe(e).TextRight() - DemoFontWidth(text));
        const std::string_view upToActive = std::string_view(text).substr(0, size_t(Probe(e).ActiveIndex()));
        // The prefix includes the active character, so its width less one gives the last column of
        // the cell. For "##5" with index 1 and digits 8 wide, that is TextLeft + 7.
        const int right = Probe(e).TextLeft() + DemoFontWidth(upToActive) - 1;
        // Measures the active character by itself, because a minus sign is narrower than a digit.
        const int left = right - DemoFontWidth(upToActive.substr(upToActive.size() - 1)) + 1;
        EXPECT_EQ(Probe(e).ActiveRect(), Rect(left, Probe(e).TextTop(), right, Probe(e).TextTop() + 16));
    }

    std::unique_ptr<TTestForm> form;
    TTavikSpinEdit* e = nullptr;
};

TEST_F(LayoutPaddingTest, ActiveDigitLeftOfTheNumberPadsAndMovingBackStrips) {
    struct Step {
        int16_t exponent;
        const char* text;  // '#' is the placeholder digit
        // Counted from 1 over the characters, separators included: exponent -7 in "0.000,000,00"
        // is 2 + 7 digits + 2 separators = 11.
        int16_t activeIndex;
    };
    struct Row {
        const char* name;
        int16_t decimals;
        char separator;
        double value;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"six_padded_then_four_stripped", 0, ',', 5, {{5, "###,##5", 1}, {2, "##5", 1}}},
        {"separator_continues_the_grouping", 2, ',', 5, {{3, "#,##5.00", 1}, {4, "##,##5.00", 1}}},
        {"leading_zero_is_a_digit_and_stays", 2, 0, 0.5, {{1, "#0.50", 1}, {0, "0.50", 1}}},
        {"minus_sign_takes_a_digit_position", 0, 0, -5, {{1, "-5", 1}, {2, "#-5", 1}, {0, "-5", 2}}},
        {"minus_sign_stands_where_the_separator_would", 0, ',', -123, {{3, "#-123", 1}, {4, "##-123", 1}}},
        {"no_separator_only_placeholders", 0, 0, 5, {{5, "#####5", 1}, {0, "5", 1}}},
        {"fraction_separators_count",
         8,
         ',',
         0,
         {{-3, "0.000,000,00", 5}, {-7, "0.000,000,00", 11}, {4, "##,##0.000,000,00", 1}}},
        {"separators_padded_and_stripped_with_the_placeholders",
         0,
         ',',
         5,
         {{9, "#,###,###,##5", 1}, {6, "#,###,##5", 1}, {1, "#5", 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Prepare(row.decimals, row.separator, row.value);
        // The steps of a row build on each other: a higher exponent pads the text left by the step
        // before, a lower one strips it. With -5, exponent 1 falls on the minus sign and pads
        // nothing, while exponent 2 needs one placeholder.
        for (const Step& step : row.steps) {
            SCOPED_TRACE("exponent " + std::to_string(step.exponent));
            e->SetActiveExponent(step.exponent);
            ASSERT_EQ(e->ActiveExponent(), step.exponent);
            EXPECT_EQ(e->Text(), Padded(step.text));
            EXPECT_EQ(Probe(e).ActiveIndex(), step.activeIndex);
            ExpectGeometry();
        }
        // Returns to the units digit, so that the next row starts without padding; otherwise the
        // exponent of the last step would pad the new value at once.
        e->SetActiveExponent(0);
    }
}

TEST_F(LayoutPaddingTest, ActiveIndexPastTheEndTakesTheCellRightOfTheText) {
    // An increment below one unit of the last decimal puts the active digit right of the text.
    struct Row {
        const char* name;
        int16_t decimals;
        char separator;
        double increment;
        // The index goes on counting as if the decimals continued, separators included. For 1e-10
        // that is "0." plus ten decimals plus three separators, 15, although the text ends at 12.
        int16_t activeIndex;
    };
    const Row rows[] = {
        {"one_place_below", 2, 0, 0.001, 5},
        {"three_places_below", 2, 0, 0.00001, 7},
        {"zero_increment", 2, 0, 0, 5},
        {"with_fraction_separators", 8, ',', 1e-10, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Prepare(row.decimals, row.separator, 0);
        // Puts the active digit on the units, so the text taken next holds no placeholders,
        // whatever the row before left behind.
        e->SetIncrement(1);
        const std::string text = e->Text();
        e->SetIncrement(row.increment);
        EXPECT_EQ(e->Text(), text) << "nothing is padded or stripped";
        EXPECT_EQ(Probe(e).ActiveIndex(), row.activeIndex);
        // The cell does not move with the distance: index 5 and index 7 both give the digit cell
        // that starts at TextRight.
        EXPECT_EQ(Probe(e).ActiveRect(),
                  Rect(Probe(e).TextRight(), Probe(e).TextTop(), Probe(e).TextRight() + 7, Probe(e).TextTop() + 16))
            << "one digit cell right of the last character";
        EXPECT_TRUE(Probe(e).LayoutValid());
        // The focus matters here, since past the end of the text the mark is drawn only while the
        // control is focused.
        ASSERT_TRUE(e->Focused());
        e->Invalidate();
        e->Update();  // draws the active mark there without reading past the text
    }
}
