// SetThousandSeparator: a sign, a digit or the placeholder digit would make the text unreadable
// and is refused before anything changes; every other character is taken.
#include "Exceptions.h"
#include "RowName.h"
#include "ValueModelFixture.h"

namespace {

struct RefusedRow {
    const char* name;
    char separator;
};
TAVIK_PRINTS_ITS_NAME(RefusedRow)

class RefusedSeparator : public ShownSpinEdit, public testing::WithParamInterface<RefusedRow> {};

// Starts from a separator in use and a value long enough to be grouped, so that both a lost
// separator and a rebuilt text would show.
TEST_P(RefusedSeparator, RaisesAndLeavesEverythingAsItWas) {
    edit->SetThousandSeparator(',');
    edit->SetValue(1234.5);
    ASSERT_EQ(edit->Text(), "1,234.50");
    // The earlier SetValue is a real change, so logging begins only after it.
    LogEvents();
    try {
        edit->SetThousandSeparator(GetParam().separator);
        // Lets the checks after the handler run even when the character was accepted.
        ADD_FAILURE() << "no ERangeError";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message, "Invalid thousand separator");
    }
    EXPECT_EQ(edit->ThousandSeparator(), ',');
    EXPECT_EQ(edit->Text(), "1,234.50");
    EXPECT_EQ(edit->Value(), 1234.5);
    EXPECT_TRUE(events.empty());
}

// A digit would merge with the number: grouping 1234.50 with '5' would show 15234.50. A sign or
// the placeholder digit would likewise be taken for a part of the text that has its own meaning.
const RefusedRow kRefused[] = {
    {"digit_0", '0'},
    {"digit_1", '1'},
    {"digit_2", '2'},
    {"digit_3", '3'},
    {"digit_4", '4'},
    {"digit_5", '5'},
    {"digit_6", '6'},
    {"digit_7", '7'},
    {"digit_8", '8'},
    {"digit_9", '9'},
    {"plus", '+'},
    {"minus", '-'},
    {"placeholder_digit", '\x01'},
};
INSTANTIATE_TEST_SUITE_P(Characters, RefusedSeparator, testing::ValuesIn(kRefused), RowName());

struct AcceptedRow {
    const char* name;
    char separator;
    const char* text;
};
TAVIK_PRINTS_ITS_NAME(AcceptedRow)

class AcceptedSeparator : public ShownSpinEdit, public testing::WithParamInterface<AcceptedRow> {};

TEST_P(AcceptedSeparator, RegroupsTheText) {
    edit->SetValue(1234567.5);
    // A comma goes in first so that every row is a real change, including '\0', which is what a
    // new control already has.
    edit->SetThousandSeparator(',');
    edit->SetThousandSeparator(GetParam().separator);
    EXPECT_EQ(edit->ThousandSeparator(), GetParam().separator);
    EXPECT_EQ(edit->Text(), GetParam().text);
    // Grouping belongs to the text only and leaves the number alone.
    EXPECT_EQ(edit->Value(), 1234567.5);
}

const AcceptedRow kAccepted[] = {
    {"point", '.', "1.234.567.50"},
    {"blank", ' ', "1 234 567.50"},
    {"apostrophe", '\'', "1'234'567.50"},
    {"none", '\0', "1234567.50"},
};
INSTANTIATE_TEST_SUITE_P(Characters, AcceptedSeparator, testing::ValuesIn(kAccepted), RowName());

using SetThousandSeparator = ShownSpinEdit;

TEST_F(SetThousandSeparator, TheCurrentOneAgainDoesNothing) {
    edit->SetThousandSeparator('.');
    edit->TControl::SetText("untouched");  // past the spin edit's setter; any reformatting shows
    edit->SetThousandSeparator('.');
    EXPECT_EQ(edit->Text(), "untouched");
}

}  // namespace
