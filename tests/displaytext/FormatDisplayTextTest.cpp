/*
 * Checks the fixed-point text of FormatDisplayText and the range limit behind it. Tables of rows
 * run through one parameterised test that compares whole strings, so sign, rounding, padding and
 * separators are checked together. Separate tests cover NaN and the magnitudes at which the text
 * reaches MaxTextLength, and a second table compares the results of ClampToDisplayRange by their
 * bits.
 */
#include "DisplayText.h"
#include "DoubleBits.h"
#include "RowName.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

// The name becomes part of a GoogleTest test name, so it must use only letters, digits and
// underscores and be unique within its table.
struct DisplayRow {
    const char* name;
    double value;
    int decimals;
    char separator;
    const char* text;
};

// GoogleTest prints parameters through this operator; without it a failing row would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const DisplayRow& row) { return os << row.name; }

class FormatDisplayTextRows : public testing::TestWithParam<DisplayRow> {};

TEST_P(FormatDisplayTextRows, GivesTheText) {
    const DisplayRow& row = GetParam();
    // The old content makes the test fail if FormatDisplayText appends to the string instead of
    // replacing it.
    std::string out = "left over from an earlier call";
    FormatDisplayText(row.value, row.decimals, row.separator, out);
    EXPECT_EQ(out, row.text) << row.value << " with " << row.decimals << " decimals";
}

// Groups are counted away from the point on both sides, so eight decimals end in a group of two,
// and three decimals need no separator at all.
const DisplayRow DocumentedExamples[] = {
    {"zero_eight_decimals_comma", 0, 8, ',', "0.000,000,00"},
    {"thousandth_eight_decimals_comma", 0.001, 8, ',', "0.001,000,00"},
    {"four_integer_digits_comma", 1234.5, 8, ',', "1,234.500,000,00"},
    {"negative_three_integer_digits_no_separator_after_minus", -123.5, 8, ',', "-123.500,000,00"},
    {"negative_five_integer_digits", -10000, 8, ',', "-10,000.000,000,00"},
    {"all_eight_decimals_shown", 9999.12345678, 8, ',', "9,999.123,456,78"},
    {"blank_separator_negative", -10000, 3, ' ', "-10 000.000"},
    {"blank_separator_rounds_up", 1234.5678, 3, ' ', "1 234.568"},
    {"no_decimals_no_point", 1234567, 0, ',', "1,234,567"},
    {"no_decimals_negative_three_digits", -100, 0, ',', "-100"},
    {"four_decimals_one_fraction_separator", 0.12345, 4, ',', "0.123,5"},
    {"no_separator", 2145.23, 2, '\0', "2145.23"},
    {"negative_below_one", -0.5, 2, '\0', "-0.50"},
};
INSTANTIATE_TEST_SUITE_P(Examples, FormatDisplayTextRows, testing::ValuesIn(DocumentedExamples), RowName());

// Several rows turn on the stored value rather than the literal. 0.1 is stored as
// 0.10000000000000000555..., whose 18th significant digit rounds up to 6. 12345.6789 spends five
// of its 18 digits on the integer part, so the last five of 18 decimals are zero. 2.675 stays
// below the tie after 18 digits and rounds down, but 1000.005 reaches it and rounds up.
// 1.000003814697265625 is an exact tie at its 19th digit, so the even 2 before it stays.
const DisplayRow Digits[] = {
    {"constructor_default", 0, 2, '\0', "0.00"},
    {"tenth_shows_its_18_significant_digits", 0.1, 18, '\0', "0.100000000000000006"},
    {"digits_past_the_18th_are_zero", 12345.6789, 18, '\0', "12345.678900000000800000"},
    {"smallest_subnormal_is_zero", 5e-324, 18, '\0', "0.000000000000000000"},
    {"large_magnitude_stays_fixed_point", 1e36, 0, '\0', "1000000000000000040000000000000000000"},
    {"large_magnitude_with_separators", 1e21, 1, ',', "1,000,000,000,000,000,000,000.0"},
    {"carry_to_a_new_integer_digit", 0.999, 2, '\0', "1.00"},
    {"carry_adds_a_separator", 999999.9995, 3, ',', "1,000,000.000"},
    {"carry_with_no_decimals", 999.5, 0, '\0', "1000"},
    {"tie_rounds_up", 2.5, 0, '\0', "3"},
    {"negative_tie_rounds_away_from_zero", -2.5, 0, '\0', "-3"},
    {"tie_in_the_fraction_rounds_up", 0.125, 2, '\0', "0.13"},
    {"stored_below_the_tie_rounds_down", 2.675, 2, '\0', "2.67"},
    {"eighteen_digits_reaching_the_tie_round_up", 1000.005, 2, '\0', "1000.01"},
    {"exact_tie_at_the_18th_digit_rounds_to_even", 1.000003814697265625, 18, '\0', "1.000003814697265620"},
    {"half_a_unit_of_the_last_decimal_rounds_up", 0.005, 2, '\0', "0.01"},
    {"negative_below_half_a_unit_keeps_minus", -0.004, 2, '\0', "-0.00"},
    {"negative_zero_keeps_minus", -0.0, 2, '\0', "-0.00"},
    {"negative_residue_keeps_minus", 0.3 - 0.1 - 0.1 - 0.1, 2, '\0', "-0.00"},
    {"three_decimals_no_fraction_separator", 0.123, 3, ',', "0.123"},
    {"six_decimals_one_fraction_separator", 0.123456, 6, ',', "0.123,456"},
    {"eighteen_decimals_five_fraction_separators", 0, 18, ',', "0.000,000,000,000,000,000"},
    {"negative_four_integer_digits_gets_a_separator", -1234.5, 8, ',', "-1,234.500,000,00"},
    {"negative_six_integer_digits", -123456, 0, ',', "-123,456"},
    {"point_as_separator", 1234.5, 4, '.', "1.234.500.0"},
    {"decimals_above_18_taken_as_18", 0.1, 25, '\0', "0.100000000000000006"},
    {"negative_decimals_taken_as_0", 2.5, -3, '\0', "3"},
};
INSTANTIATE_TEST_SUITE_P(Digits, FormatDisplayTextRows, testing::ValuesIn(Digits), RowName());

// The worst configuration: every value, however large, gives a text of at most 255 characters,
// and the largest shown magnitude fills them exactly.
TEST(FormatDisplayText, NeverLongerThanMaxTextLength) {
    const double inf = std::numeric_limits<double>::infinity();
    std::string largest;
    // The full length adds up as 1 minus, 173 integer digits, 57 integer separators, the point, 18
    // decimals and 5 fraction separators, which is 255. Since 173 = 2 + 57 * 3, the first group
    // has two digits.
    FormatDisplayText(-MaxDisplayMagnitude(), 18, ',', largest);
    EXPECT_EQ(largest.size(), size_t{MaxTextLength});
    EXPECT_EQ(largest.substr(0, 8), "-99,999,");

    // Includes the first double beyond the limit as well as far larger ones and the infinities.
    for (double v : {MaxDisplayMagnitude(), -DBL_MAX, DBL_MAX, -inf, inf, std::nextafter(-MaxDisplayMagnitude(), -inf),
                     1e173, -1e200}) {
        std::string text;
        FormatDisplayText(v, 18, ',', text);
        EXPECT_LE(text.size(), size_t{MaxTextLength}) << v;
        std::string clamped;
        // Equal texts show that FormatDisplayText limits the value by itself, so callers need not
        // clamp first.
        FormatDisplayText(ClampToDisplayRange(v), 18, ',', clamped);
        EXPECT_EQ(text, clamped) << v;
    }
}

TEST(FormatDisplayText, NaNShowsAsZero) {
    std::string text;
    FormatDisplayText(std::numeric_limits<double>::quiet_NaN(), 2, ',', text);
    EXPECT_EQ(text, "0.00");
}

struct ClampRow {
    const char* name;
    double value;
    double clamped;
};

std::ostream& operator<<(std::ostream& os, const ClampRow& row) { return os << row.name; }

class ClampToDisplayRangeRows : public testing::TestWithParam<ClampRow> {};

TEST_P(ClampToDisplayRangeRows, HoldsTheMagnitude) {
    const ClampRow& row = GetParam();
    // Comparing bits catches a clamp that loses the sign of -0.0, which an ordinary comparison
    // would accept.
    EXPECT_EQ(Bits(ClampToDisplayRange(row.value)), Bits(row.clamped))
        << ClampToDisplayRange(row.value) << " instead of " << row.clamped;
}

// The rows take the limit from the library and check only behaviour around it; the last test pins
// its size.
const double Max = MaxDisplayMagnitude();
const double Inf = std::numeric_limits<double>::infinity();

// The neighbouring doubles Max and nextafter(Max, Inf) show that the limit itself is inside the
// range. NaN of either sign must give positive zero.
INSTANTIATE_TEST_SUITE_P(
    Range, ClampToDisplayRangeRows,
    testing::Values(
        ClampRow{"nan_gives_zero", std::numeric_limits<double>::quiet_NaN(), 0.0},
        ClampRow{"negative_nan_gives_zero", -std::numeric_limits<double>::quiet_NaN(), 0.0},
        ClampRow{"infinity_gives_max", Inf, Max}, ClampRow{"negative_infinity_gives_negative_max", -Inf, -Max},
        ClampRow{"dbl_max_gives_max", DBL_MAX, Max}, ClampRow{"negative_dbl_max_gives_negative_max", -DBL_MAX, -Max},
        ClampRow{"just_above_max_gives_max", std::nextafter(Max, Inf), Max}, ClampRow{"max_is_kept", Max, Max},
        ClampRow{"ordinary_value_is_kept", -1234.5, -1234.5}, ClampRow{"negative_zero_is_kept", -0.0, -0.0}),
    RowName());

// A value of 1e173 would have 174 integer digits and make the longest text 256 characters. The
// lower bound keeps the limit within about one part in 10^15 of that power.
TEST(MaxDisplayMagnitude, IsJustBelowTenToThe173) {
    EXPECT_LT(Max, 1e173);
    EXPECT_GT(Max, 9.99999999999999e172);
}

}  // namespace
