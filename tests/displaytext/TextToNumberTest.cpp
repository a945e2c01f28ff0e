/*
 * Checks which texts TextToNumber accepts, the exact double each gives, and the error raised for
 * the rest. One table pairs accepted texts with numbers compared by bits; the other lists texts
 * that must raise EConvertError with the whole input in its message. Both contain texts longer
 * than 63 characters, so that cutting the input short would show up as a wrong number or a missed
 * fault.
 */
#include "DisplayText.h"
#include "DoubleBits.h"
#include "Exceptions.h"
#include "RowName.h"

#include <cfloat>
#include <ostream>

namespace {

struct AcceptedRow {
    const char* name;
    std::string text;
    double number;
};

std::ostream& operator<<(std::ostream& os, const AcceptedRow& row) { return os << row.name; }

class TextToNumberAccepts : public testing::TestWithParam<AcceptedRow> {};

TEST_P(TextToNumberAccepts, GivesTheNearestDouble) {
    const AcceptedRow& row = GetParam();
    // Declared outside the macro, which runs its statement in a scope of its own.
    double number = 0;
    ASSERT_NO_THROW(number = TextToNumber(row.text)) << row.text;
    // Demands the nearest double with the right sign of zero, with no tolerance.
    EXPECT_EQ(Bits(number), Bits(row.number)) << number << " instead of " << row.number;
}

// Near the bottom of the range the halfway point is about 2.47e-324: 2.5e-324 rounds up to the
// smallest subnormal, and -2.4e-324 goes to negative zero. Underflow is therefore accepted. The
// exponent must be weighed together with the mantissa: 400 nines with e-800 come to about 1e-400,
// and a zero mantissa stays zero under any exponent.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberAccepts,
    testing::Values(
        AcceptedRow{"trailing_zero", "12.50", 12.5}, AcceptedRow{"between_blanks", " 7 ", 7},
        AcceptedRow{"lone_point_is_zero", ".", 0.0}, AcceptedRow{"negative_lone_point_is_negative_zero", "-.", -0.0},
        AcceptedRow{"negative_zero", "-0", -0.0}, AcceptedRow{"negative_zeros", "-00", -0.0},
        AcceptedRow{"plus_and_exponent", "+1e5", 1e5},
        AcceptedRow{"capital_exponent_negative_then_blank", "1E-3 ", 0.001}, AcceptedRow{"leading_zeros", "00012", 12},
        AcceptedRow{"point_without_fraction", "5.", 5}, AcceptedRow{"point_without_integer", "-.5", -0.5},
        AcceptedRow{"point_then_exponent", "1.e2", 100}, AcceptedRow{"lone_point_with_exponent", ".e7", 0.0},
        AcceptedRow{"explicit_plus_exponent", "2.5e+3", 2500},
        AcceptedRow{"zero_with_huge_exponent", "0e99999999999999999999", 0.0},
        AcceptedRow{"nearest_double_of_a_long_decimal", "0.1000000000000000055511151231257827", 0.1},
        AcceptedRow{"largest_double", "1.7976931348623157e308", DBL_MAX},
        AcceptedRow{"smallest_subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        AcceptedRow{"rounds_up_to_the_smallest_subnormal", "2.5e-324", 4.9406564584124654e-324},
        AcceptedRow{"underflow_gives_zero", "1e-400", 0.0},
        AcceptedRow{"negative_underflow_gives_negative_zero", "-2.4e-324", -0.0},
        AcceptedRow{"underflow_with_huge_exponent", "-5e-99999999999999999999", -0.0},
        AcceptedRow{"underflow_of_a_long_integer_part", std::string(400, '9') + "e-800", 0.0},
        AcceptedRow{"long_integer_read_whole", "1" + std::string(70, '0'), 1e70},
        AcceptedRow{"long_fraction_read_whole", "0." + std::string(70, '0') + "5", 5e-71},
        AcceptedRow{"long_zeroing_text_read_whole", "-1" + std::string(173, '0') + "." + std::string(18, '0'), -1e173},
        AcceptedRow{"blanks_around_a_long_text", std::string(70, ' ') + "3" + std::string(70, ' '), 3}),
    RowName());

struct RejectedRow {
    const char* name;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const RejectedRow& row) { return os << row.name; }

class TextToNumberRejects : public testing::TestWithParam<RejectedRow> {};

// An exception of another type is not caught here and makes GoogleTest fail the row.
TEST_P(TextToNumberRejects, RaisesConvertErrorNamingTheWholeText) {
    const RejectedRow& row = GetParam();
    try {
        TextToNumber(row.text);
        // Reached only when nothing was thrown; without it an accepted text would pass unnoticed.
        ADD_FAILURE() << "accepted '" << row.text << "'";
    } catch (const EConvertError& e) {
        // The text is quoted unchanged, including blanks, so the message shows exactly what was
        // given.
        EXPECT_EQ(e.Message, "'" + row.text + "' is not a valid floating point value");
    }
}

// Overflow is an error, unlike underflow: 1.7976931348623159e308 lies past the point where
// rounding still gives DBL_MAX, and a fraction with 100 zeros before its 1 still reaches 1e399
// under e500. The split literals keep the digits after \x01 and \0 from being read as part of the
// escape, and the explicit length 3 keeps the text from ending at the NUL. Blanks are accepted
// only around the number, and tabs or newlines nowhere.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextToNumberRejects,
    testing::Values(RejectedRow{"thousand_separator", "1,234"},
                    RejectedRow{"placeholder_digit",
                                "\x01"
                                "12"},
                    RejectedRow{"empty", ""}, RejectedRow{"minus_alone", "-"}, RejectedRow{"plus_alone", "+"},
                    RejectedRow{"blank_alone", " "}, RejectedRow{"sign_between_blanks", " - "},
                    RejectedRow{"exponent_without_digits", "1e"}, RejectedRow{"exponent_sign_without_digits", "1e+"},
                    RejectedRow{"exponent_without_mantissa", "e5"}, RejectedRow{"sign_then_exponent", "-e5"},
                    RejectedRow{"two_points", "1.2.3"}, RejectedRow{"fractional_exponent", "1e5.5"},
                    RejectedRow{"overflow", "1e400"}, RejectedRow{"negative_overflow", "-1e400"},
                    RejectedRow{"overflow_just_past_the_largest_double", "1.7976931348623159e308"},
                    RejectedRow{"overflow_with_huge_exponent", "1e99999999999999999999"},
                    RejectedRow{"overflow_of_a_long_fraction", "0." + std::string(100, '0') + "1e500"},
                    RejectedRow{"letter_after_digits", "12a"}, RejectedRow{"tab_is_not_a_blank", "\t1"},
                    RejectedRow{"trailing_tab", "1\t"}, RejectedRow{"trailing_newline", "1\n"},
                    RejectedRow{"blank_inside", "1 2"}, RejectedRow{"blank_after_sign", "- 1"},
                    RejectedRow{"two_signs", "+-1"}, RejectedRow{"infinity_word", "inf"},
                    RejectedRow{"nan_word", "nan"}, RejectedRow{"hexadecimal", "0x1p3"},
                    RejectedRow{"embedded_nul", std::string("1\0"
                                                            "2",
                                                            3)},
                    RejectedRow{"fault_past_the_63rd_character", std::string(70, '1') + "x"},
                    RejectedRow{"separator_past_the_63rd_character", "1" + std::string(63, '0') + ",000"}),
    RowName());

}  // namespace
