// The spin edit's accessible text: the text it shows, in its own point and separators, with the
// caret on the active digit, so that a screen reader reads (and brailles) the value as shown and
// the digit the caret stands on.
#include <QAccessible>

#include "AccessibleOf.h"
#include "EmbeddedWindowFixture.h"
#include "RowName.h"

namespace {

// The fields up to the exponent set the control up; the last three are expected. The caret is a
// character offset from 0 into the shown text, separators and point included, and atCaret is the
// character that stands there.
struct TextRow {
    const char* name;
    double value;
    int16_t decimals;
    char separator;
    char point;
    int16_t exponent;
    const char* text;
    int caret;
    const char* atCaret;
};

TAVIK_PRINTS_ITS_NAME(TextRow)

class AccessibleText : public EmbeddedWindowTest, public testing::WithParamInterface<TextRow> {};

TEST_P(AccessibleText, IsTheTextShownWithTheCaretOnTheActiveDigit) {
    const TextRow& row = GetParam();
    // The range is widened first, since the fixture's 0 to 10000 would clamp rows such as -5 and
    // 65535.
    spin->SetMinValue(-1e30);
    spin->SetMaxValue(1e30);
    spin->SetThousandSeparator(row.separator);
    spin->SetDecimalPoint(row.point);
    spin->SetDecimals(row.decimals);
    spin->SetValue(row.value);
    spin->SetActiveExponent(row.exponent);
    QAccessibleInterface* iface = AccessibleOf(*spin);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr) << "a reader then formats the value with the step's decimals";
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), row.text);
    EXPECT_EQ(text->text(0, -1).toStdString(), row.text) << "-1: to the end";
    EXPECT_EQ(iface->text(QAccessible::Value).toStdString(), row.text);
    EXPECT_EQ(text->cursorPosition(), row.caret);
    int start = -1, end = -1;
    // The caret's number alone could be right while the text is indexed differently, so the
    // character is fetched at that offset, as a reader does after a caret move.
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::CharBoundary, &start, &end).toStdString(),
              row.atCaret);
    EXPECT_EQ(text->selectionCount(), 0);
}

// In "1,234.56" the thousands stand at 0, the separator at 1 and the hundreds at 2, so the
// exponent 2 gives the caret 2. A placeholder is no part of the accessible text: for 5.00 with the
// hundreds active, the caret falls back to 0, before the 5. In "-5.00" the minus fills the tens
// place, so the exponent 1 also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Shown, AccessibleText,
    testing::Values(TextRow{"the_hundredths", 2.75, 2, '\0', '.', -2, "2.75", 3, "5"},
                    TextRow{"the_units_of_a_fraction", 2.75, 2, '\0', '.', 0, "2.75", 0, "2"},
                    TextRow{"the_thousands_before_a_separator", 1234.56, 2, ',', '.', 3, "1,234.56", 0, "1"},
                    TextRow{"the_hundreds_past_a_separator", 1234.56, 2, ',', '.', 2, "1,234.56", 2, "2"},
                    TextRow{"a_decimal_comma", 0.85, 2, '\0', ',', -1, "0,85", 2, "8"},
                    TextRow{"the_sign_position", -5, 2, '\0', '.', 1, "-5.00", 0, "-"},
                    TextRow{"a_placeholder_puts_the_caret_before_the_number", 5, 2, '\0', '.', 2, "5.00", 0, "5"},
                    TextRow{"placeholders_with_separators", 5, 0, ',', '.', 4, "5", 0, "5"},
                    TextRow{"no_decimals", 65535, 0, '\0', '.', 4, "65535", 0, "6"}),
    RowName());

using AccessibleCaret = EmbeddedWindowTest;

// An increment of 0.001 makes the thousandths active, which two decimals do not show. "12.50" has
// five characters, at 0 to 4, so the caret 5 is the place after the last one.
TEST_F(AccessibleCaret, AnIncrementBelowTheLastDecimalPutsItAtTheEnd) {
    spin->SetValue(12.5);
    spin->SetIncrement(0.001);
    QAccessibleTextInterface* text = AccessibleOf(*spin)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1).toStdString(), "12.50");
    EXPECT_EQ(text->cursorPosition(), 5);
}

// The caret is the offset to put, and the exponent is what must be active afterwards; this is the
// way back from the table above, from a place in the text to a digit.
struct CaretRow {
    const char* name;
    double value;
    int caret;
    int16_t exponent;  // the active digit after it
};

TAVIK_PRINTS_ITS_NAME(CaretRow)

class AccessibleCaretPut : public EmbeddedWindowTest, public testing::WithParamInterface<CaretRow> {};

// As a braille display's routing key puts it (AT-SPI's SetCaretOffset).
TEST_P(AccessibleCaretPut, OnADigitMakesItTheActiveDigit) {
    const CaretRow& row = GetParam();
    // Lets the row with -5 keep its sign; the fixture's minimum of 0 would clamp it.
    spin->SetMinValue(-10000);
    spin->SetValue(row.value);
    // Every row starts on the units, so an expected 0 means that the caret was ignored. The rows
    // that do move expect another exponent.
    spin->SetActiveExponent(0);
    QAccessibleTextInterface* text = AccessibleOf(*spin)->textInterface();
    ASSERT_NE(text, nullptr);
    text->setCursorPosition(row.caret);
    EXPECT_EQ(spin->ActiveExponent(), row.exponent);
    EXPECT_FALSE(spin->Focused()) << "no focus taken";
}

// "1,234.56" has eight characters: 1 is the separator, 5 the point and 8 the first offset past the
// end, and none of them names a digit. Offset 7 is the last 6, the hundredths, hence -2. In
// "-5.00" offset 0 is the minus, which counts as the tens.
INSTANTIATE_TEST_SUITE_P(Put, AccessibleCaretPut,
                         testing::Values(CaretRow{"on_the_thousands", 1234.56, 0, 3},
                                         CaretRow{"on_the_hundreds_past_the_separator", 1234.56, 2, 2},
                                         CaretRow{"on_the_hundredths", 1234.56, 7, -2},
                                         CaretRow{"on_the_separator_moves_nothing", 1234.56, 1, 0},
                                         CaretRow{"on_the_point_moves_nothing", 1234.56, 5, 0},
                                         CaretRow{"beyond_the_text_moves_nothing", 1234.56, 8, 0},
                                         CaretRow{"on_the_sign", -5, 0, 1}),
                         RowName());

using AccessibleAffixes = EmbeddedWindowTest;

// The prefix and suffix are read with the digits; the caret stays on the active digit between them.
TEST_F(AccessibleAffixes, AreReadAroundTheDigitsWithTheCaretOnTheActiveDigit) {
    spin->SetPrefix("$ ");
    spin->SetSuffix(" kg");
    spin->SetValue(2.75);
    spin->SetActiveExponent(-2);
    QAccessibleTextInterface* text = AccessibleOf(*spin)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1).toStdString(), "$ 2.75 kg");
    // The prefix takes the offsets 0 and 1, so the 2 stands at 2, the point at 3, the 7 at 4 and
    // the hundredths at 5.
    EXPECT_EQ(text->cursorPosition(), 5);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::CharBoundary, &start, &end).toStdString(), "5");
    // This one must move the active digit, from the hundredths to the units; the two calls after
    // it must leave it there. Offset 7 is the "k" of the suffix.
    text->setCursorPosition(2);
    EXPECT_EQ(spin->ActiveExponent(), 0) << "the units, right after the prefix";
    text->setCursorPosition(0);
    EXPECT_EQ(spin->ActiveExponent(), 0) << "the prefix holds no digit";
    text->setCursorPosition(7);
    EXPECT_EQ(spin->ActiveExponent(), 0) << "nor does the suffix";
}

}  // namespace
