// What a screen reader learns of the QML SpinBox, with Qt's accessibility layer switched on as a
// screen reader switches it on: its place in Qt Quick's accessible tree, its role, name, value
// and description, the value interface and the actions, and the announcements of its changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

#include "AccessibilitySwitch.h"
#include "QuickScene.h"

namespace {

// The first spin box sets its upper limit, value, separator and accessible name, and most of the
// tests work on it. The second sets none of these, so the test of a late screen reader sees the
// defaults, shown as "0.00". Both are found by objectName, so a rename here must be made in the
// findChild calls too.
constexpr const char* kScene = R"(
import QtQuick
import Tavik as Tavik
Window {
    width: 300; height: 120; visible: true
    Column {
        x: 10; y: 10
        Text { text: "Amount" }
        Tavik.SpinBox {
            objectName: "amount"
            width: implicitWidth; height: implicitHeight
            to: 10000; value: 1234.5; thousandSeparator: ","
            Accessible.name: "Amount"
        }
        Tavik.SpinBox { objectName: "unnamed"; width: implicitWidth; height: implicitHeight }
    }
}
)";

// The engine owns the window and the item, so the two raw pointers are never deleted here and are
// valid only while FEngine lives. A failed assertion in SetUp keeps the test body from running
// with a null pointer.
class QuickSpinBoxAccessible : public testing::Test {
protected:
    void SetUp() override {
        FWindow = LoadQuickScene(FEngine, kScene);
        ASSERT_TRUE(FWindow);
        // Active focus and key events need a window that is on screen, so the tests wait for it
        // here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FWindow));
        FSpin = FWindow->findChild<QQuickItem*>("amount");
        ASSERT_TRUE(FSpin);
    }

    // Qt keeps the interface in its own cache and owns it, so callers must not delete it. Asking
    // again for the same object gives the same pointer, which lets the tests compare interfaces by
    // address.
    QAccessibleInterface* Interface(QObject* object) const { return QAccessible::queryAccessibleInterface(object); }

    // Declared before the engine, so accessibility is on before the scene is loaded, and the
    // switch outlives the engine when the members are destroyed in reverse order.
    AccessibilitySwitch FSwitch;
    QQmlApplicationEngine FEngine;
    QQuickWindow* FWindow = nullptr;
    QQuickItem* FSpin = nullptr;
};

// Whether the interface is found walking down from `from`.
bool Reaches(QAccessibleInterface* from, QAccessibleInterface* target, int depth = 0) {
    // The depth limit ends the walk even if a faulty tree has a cycle; a null child counts as not
    // found.
    if (!from || depth > 20) return false;
    if (from == target) return true;
    for (int i = 0; i < from->childCount(); ++i)
        if (Reaches(from->child(i), target, depth + 1)) return true;
    return false;
}

TEST_F(QuickSpinBoxAccessible, IsASpinBoxWithItsNameValueAndDescription) {
    QAccessibleInterface* iface = Interface(FSpin);
    ASSERT_TRUE(iface && iface->isValid());
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->text(QAccessible::Name), "Amount") << "Accessible.name";
    EXPECT_EQ(iface->text(QAccessible::Value), "1,234.50") << "the value as shown";
    // The active digit starts at the units, which in 1,234.50 is the 4.
    EXPECT_EQ(iface->text(QAccessible::Description), "units, 4") << "the active digit";
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_FALSE(iface->rect().isEmpty());
}

TEST_F(QuickSpinBoxAccessible, StandsInQtQuicksAccessibleTree) {
    QAccessibleInterface* iface = Interface(FSpin);
    QAccessibleInterface* window = Interface(FWindow);
    ASSERT_TRUE(iface && window);
    EXPECT_TRUE(Reaches(window, iface)) << "a screen reader walking the window's tree finds it";
    QAccessibleInterface* up = iface;
    // Ten steps at most, so a loop among the parents cannot hang the test. If the chain ends
    // early, `up` is null and the comparison below fails.
    for (int i = 0; up && up != window && i < 10; ++i) up = up->parent();
    EXPECT_EQ(up, window) << "and its parents lead back to the window";
}

TEST_F(QuickSpinBoxAccessible, ItsValueInterfaceHasTheValueRangeAndStep) {
    QAccessibleValueInterface* value = Interface(FSpin)->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 10000);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 1);
    value->setCurrentValue(42.25);
    EXPECT_DOUBLE_EQ(FSpin->property("value").toDouble(), 42.25);
    // A value above `to` is brought down to 10000, not refused, so the 42.25 set before does not
    // stay.
    value->setCurrentValue(20000);
    EXPECT_DOUBLE_EQ(FSpin->property("value").toDouble(), 10000) << "held in the range";
}

TEST_F(QuickSpinBoxAccessible, IncreaseAndDecreaseStepIt) {
    QAccessibleActionInterface* actions = Interface(FSpin)->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(FSpin->property("value").toDouble(), 1235.5);
    // Two steps down from 1235.5 end one below the starting 1234.5, so a decrease that did nothing
    // could not pass.
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_DOUBLE_EQ(FSpin->property("value").toDouble(), 1233.5);
}

TEST_F(QuickSpinBoxAccessible, ItsFocusIsItsState) {
    QAccessibleInterface* iface = Interface(FSpin);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_FALSE(iface->state().focused);
    FSpin->forceActiveFocus();
    EXPECT_TRUE(iface->state().focused);
    // Disabling comes last because a disabled item gives up the active focus, which would spoil
    // the check of `focused`.
    FSpin->setEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
}

TEST_F(QuickSpinBoxAccessible, ItsTextIsTheTextShownWithTheCaretAtTheActiveDigit) {
    QAccessibleTextInterface* text = Interface(FSpin)->textInterface();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(0, text->characterCount()), "1,234.50");
    // Offsets count the separator: in "1,234.50" the 1 is at 0, the comma at 1 and the units digit
    // at 4.
    EXPECT_EQ(text->cursorPosition(), 4) << "on the units digit";
    // A braille display's routing key puts the caret on the thousands.
    text->setCursorPosition(0);
    // Digits are numbered as powers of ten, units being 0, so the thousands are 3.
    EXPECT_EQ(FSpin->property("activeDigit").toInt(), 3);
    EXPECT_EQ(text->cursorPosition(), 0);
}

TEST_F(QuickSpinBoxAccessible, AValueWrittenIsRefusedWhileTheItemIsNotEditable) {
    FSpin->setProperty("editable", false);
    Interface(FSpin)->valueInterface()->setCurrentValue(42);
    EXPECT_DOUBLE_EQ(FSpin->property("value").toDouble(), 1234.5);
    Interface(FSpin)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(FSpin->property("value").toDouble(), 1235.5) << "the steps still work";
}

// Looks only at what was recorded since the last Clear, and tells whether the event came, not how
// often.
bool Announced(const AccessibilitySwitch& s, QObject* object, QAccessible::Event type) {
    for (const AccessibilitySwitch::Recorded& r : s.For(object))
        if (r.Type == type) return true;
    return false;
}

TEST_F(QuickSpinBoxAccessible, AnnouncesItsChanges) {
    FSpin->forceActiveFocus();
    EXPECT_TRUE(Announced(FSwitch, FSpin, QAccessible::Focus)) << "the focus";
    // Cleared before each step, so that an event from an earlier one cannot satisfy the next
    // check.
    FSwitch.Clear();
    FSpin->setProperty("activeDigit", 1);
    EXPECT_TRUE(Announced(FSwitch, FSpin, QAccessible::DescriptionChanged)) << "a move of the active digit";
    FSwitch.Clear();
    QTest::keyClick(FWindow, Qt::Key_Up);
    // With the active digit moved to the tens, one Up adds 10: 1234.5 becomes 1244.5. The key is
    // sent to the window and reaches the item through its active focus.
    ASSERT_DOUBLE_EQ(FSpin->property("value").toDouble(), 1244.5);
    EXPECT_TRUE(Announced(FSwitch, FSpin, QAccessible::TextUpdated)) << "the text shown, as a line edit tells it";
    EXPECT_TRUE(Announced(FSwitch, FSpin, QAccessible::ValueChanged)) << "a change of the value";
    int valueChanges = 0;
    for (const AccessibilitySwitch::Recorded& r : FSwitch.For(FSpin))
        valueChanges += r.Type == QAccessible::ValueChanged;
    EXPECT_EQ(valueChanges, 1) << "told once";
    FSwitch.Clear();
    QTest::keyClick(FWindow, Qt::Key_Right);
    EXPECT_TRUE(Announced(FSwitch, FSpin, QAccessible::TextCaretMoved)) << "the caret to the new active digit";
}

// Without a screen reader the items stay out of the accessible tree (they cost nothing there); a
// screen reader that starts later finds them.
TEST(QuickSpinBoxAccessibleLater, AScreenReaderStartingLaterFindsTheItems) {
    // Needs accessibility to be off at the start, so this is a plain test: the fixture's switch
    // would turn it on before the scene exists.
    ASSERT_FALSE(QAccessible::isActive());
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TAVIK_QML_IMPORT_DIR));
    engine.loadData(kScene);
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    auto* unnamed = window->findChild<QQuickItem*>("unnamed");
    ASSERT_TRUE(unnamed);
    // Made only after the scene is loaded and exposed, which is the order under test; moving it up
    // would turn this into the ordinary case.
    const AccessibilitySwitch screenReader;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(unnamed);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_TRUE(Reaches(QAccessible::queryAccessibleInterface(window), iface));
    EXPECT_EQ(iface->text(QAccessible::Value), "0.00");
}

}  // namespace
