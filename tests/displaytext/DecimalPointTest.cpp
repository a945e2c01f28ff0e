// A decimal point other than "." (a locale's ","): the display text writes it, and TextToNumber
// reads it and nothing else in its place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DisplayText.h"
#include "Exceptions.h"
#include "RowName.h"

namespace {

// A separator of '\0' stands for no grouping. The value must be fully shown by its decimals, since
// the test reads it back for exact equality.
struct PointRow {
    const char* name;
    double value;
    int decimals;
    char separator;
    char point;
    const char* text;
};

TAVIK_PRINTS_ITS_NAME(PointRow)

class DecimalPointRows : public testing::TestWithParam<PointRow> {};

// Formats the value, strips the separators and parses the rest, since the reader is given bare
// digits: "-10 000,000" becomes "-10000,000" and reads as -10000.
TEST_P(DecimalPointRows, FormatsAndReadsBack) {
    const PointRow& row = GetParam();
    std::string out;
    FormatDisplayText(row.value, row.decimals, row.separator, out, row.point);
    EXPECT_EQ(out, row.text);
    std::string bare;
    for (char c : out)
        if (c != row.separator || row.separator == '\0') bare += c;
    EXPECT_EQ(TextToNumber(bare, row.point), row.value) << bare;
}

// Grouping runs outwards from the point on both sides, as "0,123.4" shows in the fraction.
INSTANTIATE_TEST_SUITE_P(Points, DecimalPointRows,
                         testing::Values(PointRow{"comma_point_dot_separator", 1234.5, 2, '.', ',', "1.234,50"},
                                         PointRow{"comma_point_blank_separator", -10000, 3, ' ', ',', "-10 000,000"},
                                         PointRow{"comma_point_fraction_separators", 0.1234, 4, '.', ',', "0,123.4"},
                                         PointRow{"comma_point_no_decimals", 65535, 0, '.', ',', "65.535"},
                                         PointRow{"dot_point_as_ever", 2145.23, 2, '\0', '.', "2145.23"}),
                         RowName());

TEST(DecimalPoint, AnotherPointMakesTheDotNoNumber) {
    EXPECT_EQ(TextToNumber(" 12,5 ", ','), 12.5);
    EXPECT_EQ(TextToNumber("1e3", ','), 1000);
    EXPECT_THROW(TextToNumber("12.5", ','), EConvertError);
    EXPECT_THROW(TextToNumber("1,2,3", ','), EConvertError);
    // This block would pass silently if nothing were thrown; the EXPECT_THROW on the same input
    // above covers that case.
    try {
        TextToNumber("12.5", ',');
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12.5' is not a valid floating point value") << "names the text as given";
    }
}

TEST(DecimalPoint, OnlyAPrintableNonDigitOtherThanSignsBlanksAndTheExponentCanBeOne) {
    // '\xb7' lies outside ASCII and is negative where char is signed, so the check must cope with
    // such values. Failures print the code because some of these characters are unreadable.
    for (char c : {',', '.', '\'', ';', '\xb7'}) EXPECT_TRUE(IsValidDecimalPoint(c)) << int(c);
    for (char c : {'0', '9', '+', '-', ' ', 'e', 'E', '\0', PlaceholderDigit, '\n'})
        EXPECT_FALSE(IsValidDecimalPoint(c)) << int(c);
}

}  // namespace
