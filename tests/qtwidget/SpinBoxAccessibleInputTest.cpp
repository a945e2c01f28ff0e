// The widget's accessible text, value and actions, beside QDoubleSpinBox's where it has them, each
// used as Qt's AT-SPI bridge uses them: the text as the widget shows it (the locale's point and
// separators), a value written (the widget's setValue: clamped to the range), and Increase and
// Decrease by the increment.
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <private/qaccessiblebridgeutils_p.h>

#include "AccessibilitySwitch.h"
#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

// Compares the project's spin box with a QDoubleSpinBox as a screen reader meets them: through
// QAccessible's interfaces for text, value and actions, not through the widgets' own methods. The
// fixture brings both to the same state, range -10000 to 10000 with group separators and the value
// 1234.5, so that one expected text, "1,234.50", serves for both. The parameterised test runs the
// same checks on each; the tests of steps and caret look at the project's widget alone. The
// accessibility switch has to exist before the dialog is built and to go after it.
class SpinBoxesForAReader : public FormDialogTest {
protected:
    // The range is set before the value on both widgets, or 1234.5 would be clamped to the default
    // maximum.
    void SetUp() override {
        on = std::make_unique<AccessibilitySwitch>();
        FormDialogTest::SetUp();
        spin->setRange(-10000, 10000);
        spin->setGroupSeparatorShown(true);
        spin->setValue(1234.5);
        peer->setRange(-10000, 10000);
        peer->setGroupSeparatorShown(true);
        peer->setValue(1234.5);
    }
    void TearDown() override {
        FormDialogTest::TearDown();
        on.reset();
    }
    // The cast gives both branches the common type QWidget*; the two classes are otherwise
    // unrelated pointers to the conditional operator.
    QWidget* Subject(bool ours) const { return ours ? static_cast<QWidget*>(spin) : peer; }
    // Asks for the range from 0 to the character count, so prefix, sign and separators would come
    // too. A widget without a text interface yields a text that equals no number, so the
    // comparison fails with a readable message.
    static QString TextOf(QWidget* w) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w)->textInterface();
        return text ? text->text(0, text->characterCount()) : QString("(no text interface)");
    }
    std::unique_ptr<AccessibilitySwitch> on;
};

struct SubjectRow {
    const char* name;
    bool ours;
};

TAVIK_PRINTS_ITS_NAME(SubjectRow)

class SpinBoxReadAndSet : public SpinBoxesForAReader, public testing::WithParamInterface<SubjectRow> {};

// The subject is known only as a QWidget here, so the value is read through the Qt property and
// the signal is named by string: both work for either class.
TEST_P(SpinBoxReadAndSet, ReadsAsShownAndTakesAValue) {
    QWidget* subject = Subject(GetParam().ours);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(subject);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(TextOf(subject), "1,234.50");

    QSignalSpy changed(subject, SIGNAL(valueChanged(double)));
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(5.5);
    EXPECT_EQ(subject->property("value").toDouble(), 5.5);
    EXPECT_EQ(TextOf(subject), "5.50");
    // Counted before the second write: 5.5 lies within the range, so one write gives one signal.
    EXPECT_EQ(changed.count(), 1);
    value->setCurrentValue(20000);
    EXPECT_EQ(subject->property("value").toDouble(), 10000) << "clamped to the range";
    EXPECT_NE(QApplication::focusWidget(), subject) << "no focus taken";
}

INSTANTIATE_TEST_SUITE_P(Widgets, SpinBoxReadAndSet,
                         testing::Values(SubjectRow{"ours", true}, SubjectRow{"as_qdoublespinbox", false}), RowName());

// QDoubleSpinBox's steps here are a tenth of its range: Qt's bridge finds no "stepSize" property
// on it and falls back to that.
TEST_F(SpinBoxesForAReader, IncreaseAndDecreaseStepByTheIncrementWithoutTakingTheFocus) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    spin->setValue(5.5);
    spin->setIncrement(0.1);
    // Created after the value and the increment are set, so it counts the three actions alone:
    // 5.50 to 5.60, then back through 5.50 to 5.40.
    QSignalSpy changed(spin, &Tavik::SpinBox::valueChanged);
    ASSERT_TRUE(QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::increaseAction()));
    EXPECT_EQ(TextOf(spin), "5.60");
    QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::decreaseAction());
    QAccessibleBridgeUtils::performEffectiveAction(iface, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(TextOf(spin), "5.40");
    EXPECT_EQ(changed.count(), 3);
    EXPECT_NE(QApplication::focusWidget(), spin);
}

TEST_F(SpinBoxesForAReader, ReadsTheLocalesPointAndSeparators) {
    // The locale changes while 1234.5 is shown. 0.85 then tests the decimal comma alone, and
    // 1234.5 the point as group separator beside it.
    for (QWidget* w : {static_cast<QWidget*>(spin), static_cast<QWidget*>(peer)}) w->setLocale(QLocale::German);
    spin->setValue(0.85);
    peer->setValue(0.85);
    EXPECT_EQ(TextOf(spin), "0,85");
    EXPECT_EQ(TextOf(peer), "0,85");
    spin->setValue(1234.5);
    peer->setValue(1234.5);
    EXPECT_EQ(TextOf(spin), "1.234,50");
    EXPECT_EQ(TextOf(peer), "1.234,50");
}

// Digits are numbered by their power of ten: -2 is the hundredths, 3 the thousands. In "1,234.50"
// the separator and the point take up positions 1 and 5, so the hundredths stand at 7 and the
// thousands at 0.
TEST_F(SpinBoxesForAReader, PutsTheCaretOnTheActiveDigit) {
    spin->setActiveDigit(-2);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(spin)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->cursorPosition(), 7) << "the 0 of 1,234.50";
    spin->setActiveDigit(3);
    EXPECT_EQ(text->cursorPosition(), 0);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::CharBoundary, &start, &end), "1");
}

TEST_F(SpinBoxesForAReader, TakesTheCaretPutOnADigitAsTheActiveDigit) {
    QSignalSpy moved(spin, &Tavik::SpinBox::activeDigitChanged);
    QAccessible::queryAccessibleInterface(spin)->textInterface()->setCursorPosition(7);
    EXPECT_EQ(spin->activeDigit(), -2);
    EXPECT_EQ(moved.count(), 1);
    // Position 1 holds no digit, so the active digit stays where the call before put it.
    QAccessible::queryAccessibleInterface(spin)->textInterface()->setCursorPosition(1);  // the separator
    EXPECT_EQ(spin->activeDigit(), -2);
}

TEST_F(SpinBoxesForAReader, KeepsTheFocusActionBesideTheSteps) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(spin)->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList names = actions->actionNames();
    EXPECT_TRUE(names.contains(QAccessibleActionInterface::setFocusAction()));
    EXPECT_TRUE(names.contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(names.contains(QAccessibleActionInterface::decreaseAction()));
    // Unlike the steps and the written value, this action is expected to move the focus.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(QApplication::focusWidget(), spin);
}

}  // namespace
