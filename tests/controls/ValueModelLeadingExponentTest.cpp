// LeadingExponent: max(1, floor(log10 |x|)), plus one for x < 0, taken from the double's exact
// value (an exact power of ten keeps its exponent, a double just below one does not).
#include <cfloat>

#include "RowName.h"
#include "ValueModelFixture.h"

namespace {

struct LeadingRow {
    const char* name;
    double x;
    int16_t exponent;
};
TAVIK_PRINTS_ITS_NAME(LeadingRow)

class LeadingExponentOf : public testing::TestWithParam<LeadingRow> {};

TEST_P(LeadingExponentOf, IsThePowerOfTheLeadingDigit) {
    EXPECT_EQ(LeadingExponent(GetParam().x), GetParam().exponent) << "LeadingExponent(" << GetParam().x << ")";
}

const LeadingRow kRows[] = {
    {"five_digits", 65535, 4},
    {"exact_power_keeps_its_exponent", 10000, 4},
    {"just_below_a_power", 9999, 3},
    {"thousand", 1000, 3},
    {"hundred", 100, 2},
    {"two_digits_with_a_fraction", 99.5, 1},
    {"one_digit_counts_as_one", 5, 1},
    {"below_one_counts_as_one", 0.5, 1},
    {"zero_counts_as_one", 0, 1},
    {"minus_adds_one", -100, 3},
    {"minus_adds_one_to_the_least", -5, 2},
    {"minus_zero_is_not_negative", -0.0, 1},
    // The doubles nearest 1e23 and 1e24 lie below them (99999999999999991611392 has 23 digits);
    // pow(10, 24) gives that same double, so a comparison with it would not tell.
    {"double_just_below_its_power_of_ten", 1e23, 22},
    {"double_just_below_its_power_of_ten_as_pow_gives_it", 1e24, 23},
    {"large_power_of_ten", 1e300, 300},
    {"largest_double", DBL_MAX, 308},
    {"largest_double_negative", -DBL_MAX, 309},
};
INSTANTIATE_TEST_SUITE_P(Values, LeadingExponentOf, testing::ValuesIn(kRows), RowName());

}  // namespace
