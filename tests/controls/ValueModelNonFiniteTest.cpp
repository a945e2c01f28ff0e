// Infinities and NaN are refused by every double property with an error that names it, and
// nothing changes.
#include <cmath>
#include <functional>
#include <limits>

#include "Exceptions.h"
#include "RowName.h"
#include "ValueModelFixture.h"

namespace {

struct NonFiniteRow {
    const char* name;
    // A member pointer lets one test body drive the setters of all four properties.
    void (TTavikSpinEdit::*set)(double);
    double value;
    const char* message;
};
TAVIK_PRINTS_ITS_NAME(NonFiniteRow)

class NonFinite : public ShownSpinEdit, public testing::WithParamInterface<NonFiniteRow> {};

TEST_P(NonFinite, IsRefusedAndChangesNothing) {
    const NonFiniteRow& row = GetParam();
    // The limits, value and increment all get values other than their initial ones, so a setter
    // that reset a property before raising would be noticed.
    edit->SetMaxValue(100);
    edit->SetMinValue(-100);
    edit->SetValue(12.5);
    edit->SetIncrement(0.1);
    // Taken after SetIncrement, which moves the active digit to the tenths and lays the text out
    // again.
    const std::string text = edit->Text();
    // Logging starts after the preparation, whose own changes fire events that must not count.
    LogEvents();
    try {
        std::invoke(row.set, edit, row.value);
        // Does not end the test, so the state checks below still show what an accepted value did.
        ADD_FAILURE() << "no ERangeError";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message, row.message);
    }
    EXPECT_EQ(edit->Value(), 12.5);
    EXPECT_EQ(edit->MinValue(), -100.0);
    EXPECT_EQ(edit->MaxValue(), 100.0);
    EXPECT_EQ(edit->Increment(), 0.1);
    EXPECT_EQ(edit->ActiveExponent(), -1);
    EXPECT_EQ(edit->Text(), text);
    // Covers OnChange and OnSetIncrement alike.
    EXPECT_TRUE(events.empty());
}

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN compares false with every limit, so clamping alone would let it through.
const double nan = std::nan("");

// Each setter meets both infinities and NaN. The refusal has to come before clamping: with
// MaxValue 100, an infinite Value would otherwise quietly become 100 and raise nothing.
const NonFiniteRow kRows[] = {
    {"value_infinite", &TTavikSpinEdit::SetValue, inf, "Value must be a finite number"},
    {"value_minus_infinite", &TTavikSpinEdit::SetValue, -inf, "Value must be a finite number"},
    {"value_nan", &TTavikSpinEdit::SetValue, nan, "Value must be a finite number"},
    {"minimum_infinite", &TTavikSpinEdit::SetMinValue, inf, "MinValue must be a finite number"},
    {"minimum_minus_infinite", &TTavikSpinEdit::SetMinValue, -inf, "MinValue must be a finite number"},
    {"minimum_nan", &TTavikSpinEdit::SetMinValue, nan, "MinValue must be a finite number"},
    {"maximum_infinite", &TTavikSpinEdit::SetMaxValue, inf, "MaxValue must be a finite number"},
    {"maximum_minus_infinite", &TTavikSpinEdit::SetMaxValue, -inf, "MaxValue must be a finite number"},
    {"maximum_nan", &TTavikSpinEdit::SetMaxValue, nan, "MaxValue must be a finite number"},
    {"increment_infinite", &TTavikSpinEdit::SetIncrement, inf, "Increment must be a finite number"},
    {"increment_minus_infinite", &TTavikSpinEdit::SetIncrement, -inf, "Increment must be a finite number"},
    {"increment_nan", &TTavikSpinEdit::SetIncrement, nan, "Increment must be a finite number"},
};
INSTANTIATE_TEST_SUITE_P(Properties, NonFinite, testing::ValuesIn(kRows), RowName());

}  // namespace
