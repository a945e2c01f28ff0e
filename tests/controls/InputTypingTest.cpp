// Typed digits overwrite the active position and the value becomes what the edited text shows.
#include <cmath>

#include "Exceptions.h"
#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Types characters into a spin edit and compares the value that results. A digit replaces the
// character at the active position, the whole text is converted, and the active position then
// moves one place right unless it is at the last decimal. Because the displayed text is what
// counts, placeholders have to read as zeros, separators have to drop out and digits beyond the
// shown decimals are lost. The later tests cover what can stop or bend this path: range limits,
// text that is no number, a disabled editor, key handlers and extreme positions.
struct TypingRow {
    const char* name;
    int16_t decimals;
    char separator;
    double value;
    int16_t exponent;
    char typed;
    double expectedValue;
    int16_t expectedExponent;
};

TAVIK_PRINTS_ITS_NAME(TypingRow)

class InputTyping : public SpinEditFormTest, public testing::WithParamInterface<TypingRow> {};

TEST_P(InputTyping, GivesTheValueOfTheEditedText) {
    const TypingRow& row = GetParam();
    Show(row.decimals, row.separator, row.value, row.exponent);
    // Kept for the failure message, since typing changes the text.
    const std::string before = E->Text();
    Type(row.typed);
    EXPECT_TRUE(Reports().empty()) << (Reports().empty() ? "" : Reports().back().Text);
    // The exact comparison suits a value converted from the full text; adding 0.04 to 1.23 instead
    // could miss 1.27 in the last bit.
    EXPECT_EQ(E->Value(), row.expectedValue) << "typed '" << row.typed << "' into " << before;
    EXPECT_EQ(E->ActiveExponent(), row.expectedExponent);
}

// Value 5 at exponent 2 shows two placeholders; a 3 in the first leaves the second to read as 0,
// giving 305. 1.23456 with two decimals shows 1.23, and a 4 over the 1 gives 4.23. With a dot as
// separator the last dot is the decimal point, except that without decimals there is none, so
// 1.234.567 becomes 1234597.
INSTANTIATE_TEST_SUITE_P(
    Digits, InputTyping,
    testing::Values(TypingRow{"into_the_leftmost_of_two_placeholders", 2, '\0', 5, 2, '3', 305, 1},
                    TypingRow{"into_the_inner_placeholder", 2, '\0', 5, 1, '3', 35, 0},
                    TypingRow{"a_zero", 2, '\0', 1234.56, 2, '0', 1034.56, 1},
                    TypingRow{"at_the_last_decimal_the_digit_stays", 2, '\0', 1.23, -2, '7', 1.27, -2},
                    TypingRow{"over_the_minus_sign", 2, '\0', -5, 1, '3', 35, 0},
                    TypingRow{"drops_what_lies_beyond_the_decimals", 2, '\0', 1.23456, 0, '4', 4.23, -1},
                    TypingRow{"with_comma_separators", 2, ',', 1234.56, 3, '9', 9234.56, 2},
                    TypingRow{"with_comma_separators_in_the_fraction", 5, ',', 0.12345, -4, '9', 0.12395, -5},
                    TypingRow{"dot_separator_keeps_the_decimal_point", 2, '.', 1234.5, 0, '9', 1239.5, -1},
                    TypingRow{"dot_separator_in_the_fraction", 4, '.', 1234.5678, -4, '9', 1234.5679, -4},
                    TypingRow{"dot_separator_in_the_padding", 2, '.', 5, 3, '3', 3005, 2},
                    TypingRow{"dot_separator_without_decimals", 0, '.', 1234567, 1, '9', 1234597, 0},
                    TypingRow{"blank_separator", 3, ' ', -1234.5, 0, '7', -1237.5, -1},
                    TypingRow{"long_text_read_whole", 2, '\0', 0, 70, '3', 3e70, 69},
                    TypingRow{"long_text_with_separators_read_whole", 2, ',', 0, 70, '3', 3e70, 69}),
    RowName());

TEST_F(SpinEditFormTest, PastTheTextAnIncrementBelowTheLastDecimalStaysPut) {
    Show(2, '\0', 1.23456, 0);
    // An increment of 0.001 makes exponent -3 active, one place beyond the two decimals shown, so
    // the text has no character to overwrite.
    E->SetIncrement(0.001);
    ASSERT_EQ(E->ActiveExponent(), -3);
    Type('4');
    // The 4 goes nowhere, yet the value is still taken from the text and loses its hidden digits.
    EXPECT_EQ(E->Value(), 1.23);
    EXPECT_EQ(E->Text(), "1.23");
    EXPECT_EQ(E->ActiveExponent(), -3);
}

TEST_F(SpinEditFormTest, TypedValueIsClampedToTheRange) {
    E->SetMinValue(0);
    E->SetMaxValue(500);
    Show(2, '\0', 250, 2);
    // The edited text reads 950, which the upper limit cuts to 500.
    Type('9');
    EXPECT_EQ(E->Value(), 500);
}

TEST_F(SpinEditFormTest, ADigitLeftOfTheMinusSignIsReportedAndChangesNothing) {
    // Exponent 2 puts a placeholder in front of the minus sign, and a digit typed there makes 3-5,
    // which cannot be converted.
    Show(0, '\0', -5, 2);
    ASSERT_EQ(E->Text(), "\x01-5");
    int changes = 0;
    E->OnChange = [&](TObject*) { ++changes; };
    Type('3');
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "'3-5' is not a valid floating point value.");
    // The failed conversion has to leave value, text and active digit as they were together, with
    // no OnChange.
    EXPECT_EQ(E->Value(), -5);
    EXPECT_EQ(E->Text(), "\x01-5");
    EXPECT_EQ(E->ActiveExponent(), 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(SpinEditFormTest, WithTheEditorDisabledOnlyTypingIsIgnored) {
    Show(2, '\0', 1234.56, 1);
    E->SetEditorEnabled(false);
    Type('7');
    EXPECT_EQ(E->Value(), 1234.56);
    EXPECT_EQ(E->ActiveExponent(), 1);
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    EXPECT_EQ(E->Value(), 1244.56);
    // Works on the 1244.56 left by Up; exponent 1 is still active, so the result is 1240.
    KeyDown('0', KF_CTRLDOWN);
    EXPECT_EQ(E->Value(), 1240);
    KeyDown(VK_RIGHT);
    EXPECT_EQ(E->ActiveExponent(), 0);
}

TEST_F(SpinEditFormTest, AnOnKeyPressHandlerThatTurnsTheDigitIntoANonDigitStopsTheTyping) {
    Show(2, '\0', 5, 0);
    E->OnKeyPress = [](TObject*, char& key) {
        // The control acts on the character the handler leaves behind and not on the one typed.
        if (key == '3') key = 'x';
        if (key == '4') key = '8';
    };
    Type('3');
    EXPECT_EQ(E->Value(), 5);
    EXPECT_EQ(E->ActiveExponent(), 0);
    Type('4');
    EXPECT_EQ(E->Value(), 8) << "a digit changed into another digit types that one";
}

TEST_F(SpinEditFormTest, NonDigitCharactersTypeNothing) {
    Show(2, '\0', 5, 0);
    // A std::string leaves out the terminating zero that a loop over the bare literal would
    // include. Its last character is the one that stands for a placeholder in the text.
    for (char ch : std::string("-+.,a \x01")) Type(ch);
    EXPECT_EQ(E->Value(), 5);
    EXPECT_EQ(E->ActiveExponent(), 0);
    EXPECT_TRUE(Reports().empty());
}

// With no limit the active digit can be sent far left; it stops where the text still fits.
TEST_F(SpinEditFormTest, TheActiveDigitStaysWithinTheLongestText) {
    Show(2, ',', 0, 0);
    E->SetActiveExponent(INT16_MAX);
    EXPECT_LE(E->Text().size(), size_t(MaxTextLength));
    EXPECT_EQ(Probe(E).ActiveIndex(), 1);
    Type('7');
    EXPECT_TRUE(Reports().empty()) << (Reports().empty() ? "" : Reports().back().Text);
    EXPECT_LE(E->Text().size(), size_t(MaxTextLength));
    EXPECT_TRUE(std::isfinite(E->Value()));
    // A value above 1e100 shows that the digit landed more than a hundred places from the decimal
    // point and that so long a text was read in full.
    EXPECT_GT(E->Value(), 1e100);
    // Typing moved the active digit one place right; going back and typing again must not push the
    // text past its limit.
    KeyDown(VK_LEFT);
    Type('7');
    EXPECT_LE(E->Text().size(), size_t(MaxTextLength));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpinEditFormTest, TheCharacterOfAPlaceholderIsNoSeparator) {
    E->SetThousandSeparator(',');
    // Sharing one character would make placeholders and separators indistinguishable in the text.
    // The refused call must leave the comma in place.
    EXPECT_THROW(E->SetThousandSeparator(PlaceholderDigit), ERangeError);
    EXPECT_EQ(E->ThousandSeparator(), ',');
}

}  // namespace
