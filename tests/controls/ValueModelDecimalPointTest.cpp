// The decimal point a locale asks for (","): the display text shows it, typed digits and texts
// written to the control are read with it, and a separator that is the same character is refused
// (except the "." with "." that stored forms may hold).
#include "Dispatch.h"
#include "Exceptions.h"
#include "ValueModelFixture.h"

namespace {

using DecimalPoint = ShownSpinEdit;

TEST_F(DecimalPoint, TheTextShowsItAndTypedDigitsAreReadWithIt) {
    edit->SetDecimals(2);
    edit->SetThousandSeparator('.');
    edit->SetDecimalPoint(',');
    edit->SetValue(1234.5);
    EXPECT_EQ(edit->Text(), "1.234,50");
    edit->SetActiveExponent(-1);
    TMessage seven{WM_CHAR, '7', 1, 0};
    DeliverMessage(edit, seven);
    EXPECT_EQ(edit->Value(), 1234.7);
    EXPECT_EQ(edit->Text(), "1.234,70");
    edit->SetText("-2,25");
    EXPECT_EQ(edit->Value(), -2.25);
    EXPECT_THROW(edit->SetText("2.25"), EConvertError) << "a dot is no point now";
    EXPECT_EQ(edit->Value(), -2.25);
}

TEST_F(DecimalPoint, ASeparatorEqualToThePointIsRefusedAndChangesNothing) {
    edit->SetDecimalPoint(',');
    edit->SetThousandSeparator(' ');
    try {
        edit->SetThousandSeparator(',');
        FAIL() << "accepted";
    } catch (const ERangeError& e) {
        EXPECT_STREQ(e.what(), "The thousand separator cannot be the decimal point");
    }
    EXPECT_EQ(edit->ThousandSeparator(), ' ');
    EXPECT_THROW(edit->SetDecimalPoint(' '), ERangeError) << "a blank is no point";
    edit->SetThousandSeparator('.');
    EXPECT_THROW(edit->SetDecimalPoint('.'), ERangeError);
    EXPECT_EQ(edit->DecimalPoint(), ',');
    for (char c : {'5', '+', '-', 'e', '\0'}) EXPECT_THROW(edit->SetDecimalPoint(c), ERangeError) << int(c);
}

TEST_F(DecimalPoint, TheDotWithTheDotSeparatorStaysAsStoredFormsHaveIt) {
    edit->SetDecimals(4);
    edit->SetThousandSeparator('.');
    edit->SetValue(1234.5678);
    EXPECT_EQ(edit->DecimalPoint(), '.');
    EXPECT_EQ(edit->Text(), "1.234.567.8");
}

}  // namespace
