// SetValue and the limits: the value is held within [MinValue, MaxValue] unless the two are
// equal, OnChange fires once for each effective change, after the text is rebuilt, and a
// lowered or raised limit clamps the current value again.
#include <cfloat>
#include <functional>

#include "DisplayText.h"
#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "ValueModelFixture.h"

namespace {

struct ClampRow {
    const char* name;
    double minValue, maxValue;
    double start;
    double requested;
    double stored;
    int changes;
};
TAVIK_PRINTS_ITS_NAME(ClampRow)

class SetValueIn : public ShownSpinEdit, public testing::WithParamInterface<ClampRow> {};

// The current value is compared after clamping, not before: at 10000, a request for 20000 is
// clamped to 10000, equals what is stored and fires nothing.
TEST_P(SetValueIn, HoldsTheValueInTheRange) {
    const ClampRow& row = GetParam();
    edit->SetMinValue(row.minValue);
    edit->SetMaxValue(row.maxValue);
    edit->SetValue(row.start);
    // Guards the row itself, since a start outside the range would be clamped and the count of
    // changes would mean something else.
    ASSERT_EQ(edit->Value(), row.start) << "the row's start lies in its range";
    LogEvents();
    edit->SetValue(row.requested);
    EXPECT_EQ(edit->Value(), row.stored);
    EXPECT_EQ(Count("OnChange"), row.changes);
}

// In the rows with both limits at 7, the range is not the single value 7 but unlimited, so 1e9 and
// -1e9 are stored as given.
const ClampRow kRows[] = {
    {"below_the_range_stores_the_minimum", -10000, 10000, 0, -20000, -10000, 1},
    {"above_the_range_stores_the_maximum", -10000, 10000, 0, 20000, 10000, 1},
    {"clamped_to_the_current_value_fires_nothing", -10000, 10000, 10000, 20000, 10000, 0},
    {"inside_the_range_kept", -10000, 10000, 0, -1234.5, -1234.5, 1},
    {"the_current_value_does_nothing", -10000, 10000, 12.5, 12.5, 12.5, 0},
    {"equal_limits_mean_no_limit_above", 7, 7, 7, 1e9, 1e9, 1},
    {"equal_limits_mean_no_limit_below", 7, 7, 7, -1e9, -1e9, 1},
    {"no_limit_the_current_value_does_nothing", 0, 0, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Ranges, SetValueIn, testing::ValuesIn(kRows), RowName());

using SetValue = ShownSpinEdit;

// Setting the minimum to 10 lifts the value from 0 to 10, then the maximum of 5 lowers it to 5.
TEST_F(SetValue, CrossedLimitsTestTheMinimumFirst) {
    edit->SetMinValue(10);
    edit->SetMaxValue(5);
    ASSERT_EQ(edit->Value(), 5.0);
    // A request below 10 gives 10, any other is above 5 and gives 5, and the result is not tested
    // against the other limit. So 7 gives 10 although it exceeds the maximum, and 10 gives 5.
    const struct { double requested, stored; } steps[] = {{3, 10}, {10, 5}, {7, 10}, {12, 5}, {-1e9, 10}};
    for (const auto& s : steps) {
        edit->SetValue(s.requested);
        EXPECT_EQ(edit->Value(), s.stored) << "MinValue 10, MaxValue 5, SetValue(" << s.requested << ")";
    }
}

TEST_F(SetValue, OnChangeSeesTheRebuiltTextAndLayout) {
    edit->SetThousandSeparator(',');
    std::string textSeen;
    double valueSeen = 0;
    int16_t indexSeen = 0;
    // Copies what the handler sees at the moment of the event, as checks made after SetValue
    // returns could not tell whether the text was rebuilt before or after it.
    edit->OnChange = [&](TObject*) {
        textSeen = edit->Text();
        valueSeen = edit->Value();
        indexSeen = Probe(edit).ActiveIndex();
    };
    edit->SetValue(1234.5);
    EXPECT_EQ(textSeen, "1,234.50");
    EXPECT_EQ(valueSeen, 1234.5);
    // Indexes count from 1 and include the separator: in 1,234.50 the comma is 2 and the digit 4
    // is 5.
    EXPECT_EQ(indexSeen, 5) << "the units digit of the new text";
}

// 1e300 is finite, so it is held to the bound rather than refused. The limits are held to the same
// bound, otherwise they could allow a value whose text does not fit.
TEST_F(SetValue, AValueBeyondTheDisplayIsHeldWhereItsTextFits) {
    edit->SetValue(1e300);
    EXPECT_EQ(edit->Value(), MaxDisplayMagnitude());
    // Decimals and separators lengthen the text, so the length is measured with 18 decimals,
    // grouping and a minus sign together.
    edit->SetDecimals(18);
    edit->SetThousandSeparator(',');
    edit->SetValue(-1e300);
    EXPECT_EQ(edit->Value(), -MaxDisplayMagnitude());
    EXPECT_LE(edit->Text().size(), 255u) << "the longest text: sign, separators, 18 decimals";
    edit->SetMaxValue(1e300);
    EXPECT_EQ(edit->MaxValue(), MaxDisplayMagnitude());
    edit->SetMinValue(-1e300);
    EXPECT_EQ(edit->MinValue(), -MaxDisplayMagnitude());
}

// Neither step overflows: 0 plus DBL_MAX is finite, and so is the bound minus DBL_MAX. Each result
// is then held to the bound, so one step down crosses the whole display range.
TEST_F(SetValue, TheLargestIncrementStepsToTheDisplayBound) {
    edit->SetIncrement(DBL_MAX);
    edit->StepUp(nullptr);
    EXPECT_EQ(edit->Value(), MaxDisplayMagnitude());
    edit->StepDown(nullptr);
    EXPECT_EQ(edit->Value(), -MaxDisplayMagnitude());
}

struct LimitRow {
    const char* name;
    void (TTavikSpinEdit::*setLimit)(double);
    double limit;
    double stored;
    int changes;
};
TAVIK_PRINTS_ITS_NAME(LimitRow)

class NewLimit : public ShownSpinEdit, public testing::WithParamInterface<LimitRow> {};

// The value is 250 in a range of 0..1000 before the limit under test is set, and logging starts
// only then.
TEST_P(NewLimit, ClampsTheCurrentValueAgain) {
    const LimitRow& row = GetParam();
    edit->SetMaxValue(1000);
    edit->SetValue(250);
    LogEvents();
    std::invoke(row.setLimit, edit, row.limit);
    EXPECT_EQ(edit->Value(), row.stored);
    EXPECT_EQ(Count("OnChange"), row.changes);
}

// A limit that leaves 250 inside the range fires nothing. A maximum of 0 equals the minimum and so
// removes the limit, which is why 250 stays instead of dropping to 0.
const LimitRow kLimits[] = {
    {"maximum_lowered_below_the_value", &TTavikSpinEdit::SetMaxValue, 100, 100, 1},
    {"minimum_raised_above_the_value", &TTavikSpinEdit::SetMinValue, 300, 300, 1},
    {"maximum_lowered_above_the_value", &TTavikSpinEdit::SetMaxValue, 500, 250, 0},
    {"maximum_equal_to_the_minimum_lifts_the_limit", &TTavikSpinEdit::SetMaxValue, 0, 250, 0},
};
INSTANTIATE_TEST_SUITE_P(Limits, NewLimit, testing::ValuesIn(kLimits), RowName());

}  // namespace
