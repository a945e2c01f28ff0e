// What assistive technology does to the spin edit, the way Qt's AT-SPI bridge does it: a value
// written is taken as a typed one (the shown decimals, clamped to the range), and Increase and
// Decrease step by the increment, as the spin buttons do, without taking the focus.
#include <QAccessible>
#include <private/qaccessiblebridgeutils_p.h>

#include <cmath>
#include <limits>

#include "AccessibleOf.h"
#include "EmbeddedWindowFixture.h"
#include "RowName.h"

namespace {

// The number written through the accessible interface, then what must come of it: the value, the
// text shown and the number of OnChange calls.
struct WriteRow {
    const char* name;
    double written;
    double value;
    const char* text;
    int changes;
};

TAVIK_PRINTS_ITS_NAME(WriteRow)

class AccessibleValueWrite : public EmbeddedWindowTest, public testing::WithParamInterface<WriteRow> {};

// The control starts at 12.5 with two decimals and a range of 0 to 10000, so a refused write is
// one that leaves 12.50 and calls OnChange zero times.
TEST_P(AccessibleValueWrite, IsTakenAsATypedValue) {
    const WriteRow& row = GetParam();
    int changes = 0;
    spin->OnChange = [&](TObject*) { ++changes; };
    QAccessibleValueInterface* value = AccessibleOf(*spin)->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(row.written);
    EXPECT_EQ(spin->Value(), row.value);
    EXPECT_EQ(spin->ShownText(), row.text);
    // Read back through the same interface, so that a reader hears the rounded or clamped value
    // and not the one it wrote.
    EXPECT_EQ(value->currentValue().toDouble(), row.value);
    EXPECT_EQ(changes, row.changes);
    EXPECT_FALSE(spin->Focused()) << "writing a value takes no focus";
}

// 5.556 rounds to 5.56, and 20000 is cut to 10000. The last two rows need a check apart from the
// clamping: a NaN compares false with both limits and would slip between them, and infinity would
// otherwise end up as the maximum.
INSTANTIATE_TEST_SUITE_P(
    Writes, AccessibleValueWrite,
    testing::Values(WriteRow{"as_given", 5.5, 5.5, "5.50", 1},
                    WriteRow{"rounded_to_the_shown_decimals", 5.556, 5.56, "5.56", 1},
                    WriteRow{"clamped_to_the_maximum", 20000, 10000, "10,000.00", 1},
                    WriteRow{"clamped_to_the_minimum", -5, 0, "0.00", 1},
                    WriteRow{"the_same_value_changes_nothing", 12.5, 12.5, "12.50", 0},
                    WriteRow{"not_a_number_is_refused", std::numeric_limits<double>::quiet_NaN(), 12.5, "12.50", 0},
                    WriteRow{"infinity_is_refused", std::numeric_limits<double>::infinity(), 12.5, "12.50", 0}),
    RowName());

using AccessibleValueRefused = EmbeddedWindowTest;

TEST_F(AccessibleValueRefused, WhileTypingIsOffAsAPasteIs) {
    spin->SetEditorEnabled(false);
    AccessibleOf(*spin)->valueInterface()->setCurrentValue(5.5);
    EXPECT_EQ(spin->Value(), 12.5);
    // Where an interface offers no such action, Qt's helper writes the value plus the step
    // instead. That write would be refused here, so 12.5 + 1 = 13.5 shows that the control's own
    // action ran.
    QAccessibleBridgeUtils::performEffectiveAction(AccessibleOf(*spin), QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(spin->Value(), 13.5) << "the steps still work, as the arrows do";
}

using AccessibleActions = EmbeddedWindowTest;

TEST_F(AccessibleActions, IncreaseAndDecreaseStepByTheIncrementWithoutTakingTheFocus) {
    spin->SetActiveExponent(-1);  // the tenths: an increment of 0.1
    QAccessibleInterface* iface = AccessibleOf(*spin);
    ASSERT_NE(iface, nullptr);
    // The helper adds both names for whatever has a value interface, so this shows what the bridge
    // offers, not what the control itself lists.
    const QStringList names = QAccessibleBridgeUtils::effectiveActionNames(iface);
    EXPECT_TRUE(names.contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(names.contains(QAccessibleActionInterface::decreaseAction()));
    // As Qt's AT-SPI bridge runs an action.
    EXPECT_TRUE(QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::increaseAction()));
    EXPECT_EQ(spin->ShownText(), "12.60");
    // Two steps down from 12.60 pass the starting 12.50 and reach 12.40, so a decrease that only
    // undid the increase would fail.
    QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::decreaseAction());
    QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(spin->ShownText(), "12.40");
    EXPECT_FALSE(spin->Focused());
    spin->SetValue(10000);
    QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(spin->Value(), 10000) << "held to the range";
}

// Unlike the steps, this action is meant to take the focus. Its name is checked first because
// doAction returns nothing that would tell an unknown action from one that ran.
TEST_F(AccessibleActions, SetFocusGivesTheControlTheFocus) {
    QAccessibleActionInterface* actions = AccessibleOf(*spin)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(spin->Focused());
}

}  // namespace
