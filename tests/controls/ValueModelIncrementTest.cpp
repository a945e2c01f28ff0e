// SetIncrement: the magnitude is stored as given, the active digit goes to the largest power of
// ten not above 1.0001 times it (one place right of the last decimal for 0), and OnSetIncrement
// fires once, after the layout, whenever the increment is replaced.
#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "ValueModelFixture.h"

namespace {

struct IncrementRow {
    const char* name;
    double increment;
    int16_t exponent;
    double stored;
    int fired;
};
TAVIK_PRINTS_ITS_NAME(IncrementRow)

class SetIncrementTo : public ShownSpinEdit, public testing::WithParamInterface<IncrementRow> {};

TEST_P(SetIncrementTo, StoresItsMagnitudeAndMovesTheActiveDigit) {
    const IncrementRow& row = GetParam();
    ASSERT_EQ(edit->Decimals(), 2);
    LogEvents();
    edit->SetIncrement(row.increment);
    EXPECT_EQ(edit->ActiveExponent(), row.exponent);
    EXPECT_EQ(edit->Increment(), row.stored);
    EXPECT_EQ(Count("OnSetIncrement"), row.fired);
    EXPECT_EQ(Count("OnChange"), 0);
}

const IncrementRow kRows[] = {
    {"thousandth_goes_below_the_decimals_shown", 0.001, -3, 0.001, 1},
    {"two_and_a_half_kept_as_given", 2.5, 0, 2.5, 1},
    {"five_takes_the_units_not_the_tens", 5, 0, 5, 1},
    {"five_hundredths", 0.05, -2, 0.05, 1},
    {"just_under_a_tenth_takes_the_tenths", 0.0999999, -1, 0.0999999, 1},
    {"negative_stored_as_its_magnitude", -0.01, -2, 0.01, 1},
    {"hundred", 100, 2, 100, 1},
    {"zero_one_place_right_of_the_last_decimal", 0, -3, 0, 1},
    {"at_most_1e_minus_20_counts_as_zero", 1e-20, -3, 1e-20, 1},
    {"just_above_1e_minus_20", 1.1e-20, -20, 1.1e-20, 1},
    {"within_a_relative_1e_minus_7_does_nothing", 1.00000001, 0, 1.0, 0},
};
INSTANTIATE_TEST_SUITE_P(Increments, SetIncrementTo, testing::ValuesIn(kRows), RowName());

using SetIncrement = ShownSpinEdit;

TEST_F(SetIncrement, ZeroAgainDoesNothingAndOneAfterwardsReplacesIt) {
    LogEvents();
    edit->SetIncrement(0);
    edit->SetIncrement(0);
    EXPECT_EQ(Count("OnSetIncrement"), 1) << "0 against 0 counts as no difference";
    edit->SetIncrement(1);
    EXPECT_EQ(edit->Increment(), 1.0);
    EXPECT_EQ(edit->ActiveExponent(), 0);
    EXPECT_EQ(Count("OnSetIncrement"), 2) << "anything against 0 counts as a difference";
}

TEST_F(SetIncrement, StepsByTheIncrementAsGiven) {
    edit->SetIncrement(2.5);
    edit->StepUp(nullptr);
    edit->StepUp(nullptr);
    EXPECT_EQ(edit->Value(), 5.0);
    edit->StepDown(nullptr);
    EXPECT_EQ(edit->Value(), 2.5);
}

TEST_F(SetIncrement, FiresAfterTheLayoutWithTheNewIncrement) {
    std::string textSeen;
    int16_t indexSeen = 0;
    double incrementSeen = 0;
    edit->OnSetIncrement = [&](TObject*) {
        textSeen = edit->Text();
        indexSeen = Probe(edit).ActiveIndex();
        incrementSeen = edit->Increment();
    };
    edit->SetIncrement(100);
    // The hundreds lie left of 0.00: the layout has padded two placeholder digits already.
    EXPECT_EQ(textSeen,
              "\x01\x01"
              "0.00");
    EXPECT_EQ(indexSeen, 1);
    EXPECT_EQ(incrementSeen, 100.0);
}

}  // namespace
