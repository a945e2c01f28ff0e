// The control's text is its display text. Writing it, through the spin edit or through its base
// class, sets Value to the number the text reads as; a text that is not a number raises
// EConvertError and changes nothing. The text shown then always agrees with Value.
#include <string>

#include "DisplayText.h"
#include "Exceptions.h"
#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "ValueModelFixture.h"

namespace {

// Uses the control's own formatter without grouping, which suits a control whose separator was
// never set. It proves that text and value agree, not that the format itself is right.
std::string DisplayTextOf(double value, int decimals) {
    std::string text;
    FormatDisplayText(value, decimals, '\0', text);
    return text;
}

struct TextRow {
    const char* name;
    // A std::string rather than a literal, so that a row can build its text, such as the three
    // hundred nines.
    std::string text;
    double value;
    int changes;
};
TAVIK_PRINTS_ITS_NAME(TextRow)

class WrittenText : public ShownSpinEdit, public testing::WithParamInterface<TextRow> {};

TEST_P(WrittenText, SetsTheValueItReadsAs) {
    const TextRow& row = GetParam();
    LogEvents();
    edit->SetText(row.text);
    EXPECT_EQ(edit->Value(), row.value);
    // For 3.14159 the value keeps all its digits while the text shows 3.14, so the text cannot be
    // turned back into the value.
    EXPECT_EQ(edit->Text(), DisplayTextOf(edit->Value(), 2)) << "the text shown is the value's";
    EXPECT_EQ(Count("OnChange"), row.changes);
}

// Three hundred nines still read as a finite double, so they are clamped to the display bound
// instead of refused. "0.000" reads as the current 0: no event fires, and the text returns to
// 0.00.
const TextRow kTexts[] = {
    {"a_number", "12.5", 12.5, 1},
    {"blanks_and_a_sign", " -7 ", -7, 1},
    {"an_exponent", "1.5e3", 1500, 1},
    {"more_decimals_than_shown_kept_in_the_value", "3.14159", 3.14159, 1},
    {"three_hundred_digits_held_to_what_the_text_can_show", std::string(300, '9'), MaxDisplayMagnitude(), 1},
    {"the_current_value_changes_nothing", "0.000", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Texts, WrittenText, testing::ValuesIn(kTexts), RowName());

class RefusedText : public ShownSpinEdit, public testing::WithParamInterface<TextRow> {};

TEST_P(RefusedText, RaisesAndChangesNothing) {
    edit->SetValue(1234.5);
    LogEvents();
    EXPECT_THROW(edit->SetText(GetParam().text), EConvertError);
    EXPECT_EQ(edit->Value(), 1234.5);
    EXPECT_EQ(edit->Text(), "1234.50");
    EXPECT_EQ(Count("OnChange"), 0);
}

// No separator is set here, so a comma makes the text unreadable. The placeholder row splits its
// literal because \x01 followed directly by 5 would be read as one longer hexadecimal escape.
const TextRow kRefused[] = {
    {"empty", "", 0, 0},
    {"words", "twelve", 0, 0},
    {"a_thousand_separator", "1,234.50", 0, 0},
    {"a_placeholder_digit",
     "\x01"
     "5.00",
     0, 0},
};
INSTANTIATE_TEST_SUITE_P(Texts, RefusedText, testing::ValuesIn(kRefused), RowName());

using ControlText = ShownSpinEdit;

// A call through a TControl reference must still reach the spin edit's setter. Only a qualified
// call, edit->TControl::SetText, goes past it.
TEST_F(ControlText, TheBaseClassesSettersGoThroughTheValueToo) {
    TControl& control = *edit;
    control.SetText("8");
    EXPECT_EQ(edit->Value(), 8);
    control.SetCaption("9.25");
    EXPECT_EQ(edit->Value(), 9.25);
    EXPECT_EQ(edit->Text(), "9.25");
}

// Exponent 3 is the thousands digit. The text 5.00 has only units, so three placeholders go in
// front, and the first of them is the active digit at index 1.
TEST_F(ControlText, PaddingFollowsAWrittenValue) {
    edit->SetActiveExponent(3);
    edit->SetText("5");
    EXPECT_EQ(edit->Text(),
              "\x01\x01\x01"
              "5.00")
        << "placeholders up to the active digit";
    EXPECT_EQ(Probe(edit).ActiveIndex(), 1);
}

}  // namespace
