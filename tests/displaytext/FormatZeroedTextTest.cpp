/*
 * Checks FormatZeroedText together with TextToNumber: each row states the zeroed text and the
 * number that must be read back from it. The value is first rounded to at most twelve significant
 * digits and to the shown decimals, then the digits right of the active one become zero. A final
 * test runs the largest magnitudes through the same pair.
 */
#include "DisplayText.h"
#include "DoubleBits.h"
#include "RowName.h"

#include <cmath>
#include <ostream>

namespace {

struct ZeroingRow {
    const char* name;
    double value;
    int decimals;
    int activeExponent;
    const char* text;
    double newValue;
};

std::ostream& operator<<(std::ostream& os, const ZeroingRow& row) { return os << row.name; }

class FormatZeroedTextRows : public testing::TestWithParam<ZeroingRow> {};

TEST_P(FormatZeroedTextRows, GivesTheTextAndItsNumber) {
    const ZeroingRow& row = GetParam();
    std::string text = "left over from an earlier call";
    FormatZeroedText(row.value, row.decimals, row.activeExponent, text);
    EXPECT_EQ(text, row.text);
    // Bits tell the -0.0 read from "-00" apart from the 0 read from "000".
    EXPECT_EQ(Bits(TextToNumber(text)), Bits(row.newValue)) << TextToNumber(text) << " instead of " << row.newValue;
}

// For -12.5 the fraction goes first, leaving "-12"; exponent 2 zeroes both digits and exponent 3
// also overwrites the minus. 123456789.12345679 has nine integer digits, so twelve significant
// digits leave three decimals.
const ZeroingRow DocumentedExamples[] = {
    {"last_decimal_active_changes_nothing", 1234.5678, 4, -4, "1234.5678", 1234.5678},
    {"hundredths_active", 1234.5678, 4, -2, "1234.5600", 1234.56},
    {"units_active_drops_the_fraction", 1234.5678, 4, 0, "1234", 1234},
    {"hundreds_active", 1234.5678, 4, 2, "1200", 1200},
    {"leading_digit_left_of_the_number", 1234.5678, 4, 4, "0000", 0},
    {"far_left_of_the_number", 1234.5678, 4, 7, "0000", 0},
    {"negative_all_digits_zeroed_keeps_minus", -12.5, 1, 2, "-00", -0.0},
    {"minus_sign_overwritten", -12.5, 1, 3, "000", 0},
    {"snaps_to_the_shown_digits", 1.236, 2, -2, "1.24", 1.24},
    {"twelve_significant_digits_in_the_fraction", 123456789.12345679, 8, -8, "123456789.12300000", 123456789.123},
    {"twelve_significant_digits_in_the_integer_part", 1234567890123.45, 2, 0, "1234567890120", 1234567890120},
    {"ten_to_the_15_unchanged", 1e15, 2, 15, "1000000000000000", 1e15},
};
INSTANTIATE_TEST_SUITE_P(Examples, FormatZeroedTextRows, testing::ValuesIn(DocumentedExamples), RowName());

// A minus survives when zeroing clears the digits, as with -0.05, but not when rounding has
// already given zero, as with -0.004.
const ZeroingRow EdgeCases[] = {
    {"negative_tens_active_gives_negative_zero", -5, 0, 1, "-0", -0.0},
    {"negative_hundreds_active_gives_zero", -5, 0, 2, "00", 0},
    {"negative_first_decimal_active_gives_negative_zero", -0.05, 2, -1, "-0.00", -0.0},
    {"active_left_of_the_decimals_changes_nothing", 0.25, 2, -5, "0.25", 0.25},
    {"rounding_to_zero_drops_the_minus", -0.004, 2, -2, "0.00", 0},
    {"negative_zero_drops_the_minus", -0.0, 2, -1, "0.00", 0},
    {"carry_adds_an_integer_digit", 999999999999.5, 1, -1, "1000000000000.0", 1e12},
    {"ten_to_the_36_stays_fixed_point", 1e36, 0, 30, "1000000000000000000000000000000000000", 1e36},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, FormatZeroedTextRows, testing::ValuesIn(EdgeCases), RowName());

// The largest magnitudes stay fixed-point (no exponent) and convert.
TEST(FormatZeroedText, LargestMagnitudeStaysFixedPointAndConverts) {
    // -1e300 lies outside the display range and would need 301 integer digits, so the length check
    // holds only if it is clamped.
    for (double v : {MaxDisplayMagnitude(), -MaxDisplayMagnitude(), -1e300}) {
        for (int activeExponent : {-18, 0, 100}) {
            std::string text;
            FormatZeroedText(v, 18, activeExponent, text);
            EXPECT_LE(text.size(), size_t{MaxTextLength});
            // Any letter, such as the "e" of an exponent, would be found here.
            EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
            EXPECT_NO_THROW(TextToNumber(text)) << text;
        }
    }
    std::string text;
    // With 18 decimals and exponent -18 no digit is zeroed, so the zeros come from rounding alone.
    FormatZeroedText(-MaxDisplayMagnitude(), 18, -18, text);
    // Twelve significant digits of 9.99999999999999877e172 carry into a 174th digit.
    EXPECT_EQ(text, "-1" + std::string(173, '0') + "." + std::string(18, '0'));
}

}  // namespace
