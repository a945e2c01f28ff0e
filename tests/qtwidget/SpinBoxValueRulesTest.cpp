// QDoubleSpinBox's value rules, checked on the widget and on QDoubleSpinBox alike: the value
// rounded to the decimals at setValue() and at setDecimals(), the limits rounded too (from the
// limits as given) and reported as given beyond what the text can show, wrapping at the limits,
// and a size hint that measures at most 18 characters of a limit.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <Tavik/SpinBox>
#include <cfloat>
#include <functional>

#include "ReportCatcher.h"
#include "RowName.h"

namespace {

// What a row does and reads, the same calls on either spin box.
struct Reading {
    double value, minimum, maximum;
    int valueChanges;
};

// Shown: before its first show the widget holds a value asked for through later changes of the
// range and the decimals, as a form needs (SpinBoxHeldValue).
template <class Box>
Reading ReadAfter(const std::function<void(Box&)>& steps) {
    Box box;
    box.show();
    QSignalSpy changed(&box, &Box::valueChanged);
    steps(box);
    return Reading{box.value(), box.minimum(), box.maximum(), int(changed.count())};
}

struct RuleRow {
    const char* name;
    // The same calls, written once for both (BOTH).
    std::function<void(Tavik::SpinBox&)> ours;
    std::function<void(QDoubleSpinBox&)> qts;
    Reading expected;
};

TAVIK_PRINTS_ITS_NAME(RuleRow)

#define BOTH(body) [](Tavik::SpinBox& box) { body; }, [](QDoubleSpinBox& box) { body; }

class SpinBoxValueRules : public testing::TestWithParam<RuleRow> {
protected:
    void TearDown() override {
        for (const std::string& report : TakeLibraryReports()) ADD_FAILURE() << "unexpected report: " << report;
    }
};

TEST_P(SpinBoxValueRules, AreQDoubleSpinBoxs) {
    const RuleRow& row = GetParam();
    for (const auto& [who, reading] : {std::pair{"Tavik::SpinBox", ReadAfter<Tavik::SpinBox>(row.ours)},
                                       std::pair{"QDoubleSpinBox", ReadAfter<QDoubleSpinBox>(row.qts)}}) {
        SCOPED_TRACE(who);
        EXPECT_EQ(reading.value, row.expected.value);
        EXPECT_EQ(reading.minimum, row.expected.minimum);
        EXPECT_EQ(reading.maximum, row.expected.maximum);
        EXPECT_EQ(reading.valueChanges, row.expected.valueChanges);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, SpinBoxValueRules,
    testing::Values(
        RuleRow{"set_value_rounds_to_the_decimals", BOTH(box.setValue(1.234)), {1.23, 0, 99.99, 1}},
        RuleRow{"a_tie_rounds_away_from_zero", BOTH(box.setValue(0.125)), {0.13, 0, 99.99, 1}},
        RuleRow{"a_double_below_the_tie_rounds_down", BOTH(box.setValue(2.675)), {2.67, 0, 99.99, 1}},
        RuleRow {
            "a_negative_value_rounds_as_its_magnitude", BOTH(box.setRange(-10, 10); box.setValue(-1.235)), {
                -1.24, -10, 10, 1
            }
        },
        RuleRow {
            "what_rounds_to_the_value_changes_nothing", BOTH(box.setValue(1.23); box.setValue(1.2301)), {
                1.23, 0, 99.99, 1
            }
        },
        RuleRow {
            "fewer_decimals_round_the_value_with_a_change", BOTH(box.setValue(2.67); box.setDecimals(1)), {
                2.7, 0, 100, 2
            }
        },
        RuleRow {
            "more_decimals_keep_the_rounded_value", BOTH(box.setValue(2.67); box.setDecimals(1); box.setDecimals(3)), {
                2.7, 0, 99.99, 2
            }
        },
        RuleRow{"limits_are_rounded_when_set", BOTH(box.setRange(0.004, 99.996)), {0, 0, 100, 0}},
        RuleRow {
            "limits_are_rounded_again_from_the_limits_as_given",
                BOTH(box.setMaximum(999.99); box.setDecimals(1); box.setDecimals(2)), {
                0, 0, 999.99, 0
            }
        },
        RuleRow{"the_largest_limits_are_reported_as_given",
                BOTH(box.setRange(-DBL_MAX, DBL_MAX)),
                {0, -DBL_MAX, DBL_MAX, 0}},
        RuleRow {
            "a_value_beyond_one_limit_with_wrapping_is_the_other",
                BOTH(box.setRange(0, 100); box.setWrapping(true); box.setValue(-5)), {
                100, 0, 100, 1
            }
        }),
    RowName());

INSTANTIATE_TEST_SUITE_P(Wrapping, SpinBoxValueRules,
                         testing::Values(
                             RuleRow {
                                 "a_step_over_the_maximum_from_it_wraps",
                                     BOTH(box.setRange(0, 100); box.setWrapping(true); box.setValue(100);
                                          box.stepBy(1)),
                                 {
                                     0, 0, 100, 2
                                 }
                             },
                             RuleRow {
                                 "a_step_over_the_maximum_from_below_stops_at_it",
                                     BOTH(box.setRange(0, 100); box.setWrapping(true); box.setValue(95);
                                          box.stepBy(10)),
                                 {
                                     100, 0, 100, 2
                                 }
                             },
                             RuleRow {
                                 "a_step_under_the_minimum_from_it_wraps",
                                     BOTH(box.setRange(0, 100); box.setWrapping(true); box.stepBy(-1)), {
                                     100, 0, 100, 1
                                 }
                             },
                             RuleRow {
                                 "without_wrapping_a_step_stops_at_the_limit",
                                     BOTH(box.setRange(0, 100); box.setValue(100); box.stepBy(1)), {
                                     100, 0, 100, 1
                                 }
                             }),
                         RowName());

#undef BOTH

// Before the first show, as a form is built in any order, the value and the active digit asked
// for are set again when the range or the decimals change under them; from the first show on a
// value is clamped and rounded once, as QDoubleSpinBox's always is.
TEST(SpinBoxHeldValue, IsSetAgainUntilTheFirstShow) {
    Tavik::SpinBox spin;
    spin.setValue(1.2345);
    spin.setActiveDigit(-4);
    EXPECT_EQ(spin.value(), 1.23);
    EXPECT_EQ(spin.activeDigit(), -2);
    spin.setDecimals(4);
    EXPECT_EQ(spin.value(), 1.2345);
    EXPECT_EQ(spin.activeDigit(), -4);
    spin.setValue(500);
    spin.setMaximum(1000);
    EXPECT_EQ(spin.value(), 500);
    spin.show();
    spin.setValue(2000);
    spin.setMaximum(5000);
    EXPECT_EQ(spin.value(), 1000) << "shown: clamped once";
}

TEST(SpinBoxHeldValue, GivesWayToTheUsersInput) {
    Tavik::SpinBox spin;
    spin.setValue(500);
    QTest::keyClick(&spin, Qt::Key_Down);  // sent to the widget before it is shown
    EXPECT_EQ(spin.value(), 98.99);
    spin.setMaximum(1000);
    EXPECT_EQ(spin.value(), 98.99) << "the user's value stays";
}

template <class Box>
int HintWidth(double minimum, double maximum) {
    Box box;
    box.setRange(minimum, maximum);
    return box.sizeHint().width();
}

// At most 18 characters of each limit are measured: a range the text could never show still
// leaves a dialog its width. (Digits are of one width in the widget's fonts, so 17 digits and a
// sign measure alike whatever the digits.)
TEST(SpinBoxHintOfHugeLimits, MeasuresAtMostEighteenCharacters) {
    EXPECT_EQ(HintWidth<Tavik::SpinBox>(-DBL_MAX, DBL_MAX), HintWidth<Tavik::SpinBox>(-1e20, 1e20));
    EXPECT_EQ(HintWidth<QDoubleSpinBox>(-DBL_MAX, DBL_MAX), HintWidth<QDoubleSpinBox>(-1e20, 1e20));
    EXPECT_LT(HintWidth<Tavik::SpinBox>(-DBL_MAX, DBL_MAX), 2 * HintWidth<Tavik::SpinBox>(-1e9, 1e9));
    EXPECT_GT(HintWidth<Tavik::SpinBox>(-1e9, 1e9), HintWidth<Tavik::SpinBox>(-1e3, 1e3)) << "below 18 it grows";
}

// The value stays what the text can show even where the limits go beyond it.
TEST(SpinBoxHugeLimits, HoldTheValueWithinWhatTheTextShows) {
    Tavik::SpinBox spin;
    spin.setRange(-DBL_MAX, DBL_MAX);
    spin.setValue(1e300);
    EXPECT_LT(spin.value(), 1e174);
    EXPECT_GT(spin.value(), 1e172);
    EXPECT_EQ(spin.maximum(), DBL_MAX);
}

}  // namespace
