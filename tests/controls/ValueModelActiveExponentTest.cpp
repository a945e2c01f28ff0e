// SetActiveExponent: the digit at power n becomes active and the increment its power of ten,
// with n held at or above -Decimals, at most one place left of the larger limit's leading
// digit, and within the double range when there is no limit.
#include <cmath>

#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "ValueModelFixture.h"

namespace {

using SetActiveExponent = ShownSpinEdit;

// Two requests that match the present increment, one exactly and one nearly. The second must leave
// the 0.01 as it was set and not write a computed power over it.
TEST_F(SetActiveExponent, TheCurrentExponentFiresNothing) {
    LogEvents();
    edit->SetActiveExponent(0);
    edit->SetIncrement(0.01);
    // 0.1 * 0.1 is not exactly 0.01, but within 1e-7 of it.
    edit->SetActiveExponent(-2);
    EXPECT_EQ(edit->Increment(), 0.01);
    EXPECT_EQ(Count("OnSetIncrement"), 1) << "only SetIncrement(0.01) replaced the increment";
}

// Here exponent 0 is requested while the increment is 2.5. It has to be replaced by 1, so a
// request is skipped only when the increment itself already is that power of ten.
TEST_F(SetActiveExponent, ReplacesAnIncrementThatIsNoPowerOfTen) {
    edit->SetIncrement(2.5);
    LogEvents();
    edit->SetActiveExponent(0);
    EXPECT_EQ(edit->Increment(), 1.0);
    EXPECT_EQ(edit->ActiveExponent(), 0);
    EXPECT_EQ(Count("OnSetIncrement"), 1);
}

TEST_F(SetActiveExponent, FiresBeforeTheLayout) {
    std::string textSeen;
    int16_t indexSeen = 0, exponentSeen = 0;
    double incrementSeen = 0;
    // The handler records what a listener sees: the exponent and the increment are new, while the
    // text and the active index are still those of the old layout.
    edit->OnSetIncrement = [&](TObject*) {
        textSeen = edit->Text();
        indexSeen = Probe(edit).ActiveIndex();
        exponentSeen = edit->ActiveExponent();
        incrementSeen = edit->Increment();
    };
    edit->SetActiveExponent(2);
    EXPECT_EQ(exponentSeen, 2);
    EXPECT_EQ(incrementSeen, 100.0);
    EXPECT_EQ(textSeen, "0.00") << "not yet padded";
    EXPECT_EQ(indexSeen, 1) << "still the units digit";
    // The literal is split because a hex escape takes in every hex digit after it, and the "0" of
    // "0.00" would become part of it.
    EXPECT_EQ(edit->Text(),
              "\x01\x01"
              "0.00");
    // Again index 1, but now it is the first of the two placeholders and no longer the units
    // digit.
    EXPECT_EQ(Probe(edit).ActiveIndex(), 1);
}

struct BoundRow {
    const char* name;
    double minValue, maxValue;
    int16_t decimals;
    int16_t requested;
    int16_t exponent;
};
TAVIK_PRINTS_ITS_NAME(BoundRow)

class ActiveExponentBound : public ShownSpinEdit, public testing::WithParamInterface<BoundRow> {};

// The decimals and both limits are set first, because the exponent is held to them at the moment
// of the call.
TEST_P(ActiveExponentBound, HoldsTheExponentWithinTheDigitsOfTheRange) {
    const BoundRow& row = GetParam();
    edit->SetDecimals(row.decimals);
    edit->SetMaxValue(row.maxValue);
    edit->SetMinValue(row.minValue);
    edit->SetActiveExponent(row.requested);
    EXPECT_EQ(edit->ActiveExponent(), row.exponent);
    EXPECT_NEAR(edit->Increment(), std::pow(10.0, row.exponent), 1e-9 * std::pow(10.0, row.exponent));
}

// For -10000 to 10000 the leading digit has exponent 4, so a request of 9 ends at 5. With eight
// decimals a request of -20 ends at -8, and -5 passes unchanged.
const BoundRow kBounds[] = {
    // LeadingExponent(65535) = 4: one place further left and no more.
    {"five_digit_range_one_place_left_of_the_leading_digit", 0, 65535, 0, 9, 5},
    {"five_digit_range_no_decimals", 0, 65535, 0, -3, 0},
    {"symmetric_range_upper_bound", -10000, 10000, 8, 9, 5},
    {"symmetric_range_lower_bound", -10000, 10000, 8, -20, -8},
    {"symmetric_range_inside", -10000, 10000, 8, -5, -5},
};
INSTANTIATE_TEST_SUITE_P(Ranges, ActiveExponentBound, testing::ValuesIn(kBounds), RowName());

// The longest text also limits the padding, so the exponent is checked against a range and not one
// number. Increment and exponent must still agree after the cut.
TEST_F(SetActiveExponent, WithNoLimitStaysWithinTheDoubleRange) {
    edit->SetActiveExponent(400);
    EXPECT_GT(edit->ActiveExponent(), 0);
    EXPECT_LE(edit->ActiveExponent(), 308);
    EXPECT_TRUE(std::isfinite(edit->Increment()));
    EXPECT_NEAR(std::log10(edit->Increment()), edit->ActiveExponent(), 1e-9);
    EXPECT_LE(edit->Text().size(), 255u);
    EXPECT_EQ(Probe(edit).ActiveIndex(), 1) << "the active digit has a character of its own";
}

// Lowering the decimals touches neither the exponent nor the increment. The bound applies at the
// next call, so asking for the same -5 again is not a no-op but gives -2.
TEST_F(SetActiveExponent, LoweredDecimalsLeaveTheExponentUntilTheNextCall) {
    edit->SetDecimals(8);
    edit->SetActiveExponent(-5);
    const double increment = edit->Increment();
    EXPECT_NEAR(increment, 1e-5, 1e-15);
    edit->SetDecimals(2);
    EXPECT_EQ(edit->ActiveExponent(), -5);
    EXPECT_EQ(edit->Increment(), increment);
    edit->SetActiveExponent(-5);
    EXPECT_EQ(edit->ActiveExponent(), -2);
    EXPECT_NEAR(edit->Increment(), 0.01, 1e-15);
}

}  // namespace
