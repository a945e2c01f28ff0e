// What assistive technology learns of the widget through Qt's accessibility layer: the widget
// itself is the spin box (no filler around an inner child), named as Qt names a field, with its
// value as shown, its range, step and active digit; its changes are announced on it.
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "AccessibilitySwitch.h"
#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

// One way to give the spin box a name, and the name a screen reader should then get.
struct NameRow {
    const char* name;
    // Builds the window around the spin box.
    std::function<void(QWidget& window, Tavik::SpinBox* spin)> build;
    // The plain name without mnemonic marks; empty where nothing in the window names the spin box.
    const char* expected;
};

TAVIK_PRINTS_ITS_NAME(NameRow)

class SpinBoxAccessibleName : public testing::TestWithParam<NameRow> {};

// The row's builder must put the spin box into the window's layout: it is created without a
// parent, and the layout hands it to the window, which then deletes it.
TEST_P(SpinBoxAccessibleName, ComesFromTheWidgetItsBuddyLabelOrTheLabelAbove) {
    // Declared before the window, so accessibility is on before any widget exists and goes off
    // only after they are gone.
    const AccessibilitySwitch on;
    QWidget window;
    auto* spin = new Tavik::SpinBox;
    GetParam().build(window, spin);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxAccessibleName,
    testing::Values(NameRow{"its_accessible_name",
                            [](QWidget& w, Tavik::SpinBox* spin) {
                                // The form layout's row label names the spin box as well, so this
                                // row shows that an explicit accessible name goes before it.
                                auto* form = new QFormLayout(&w);
                                form->addRow("&Amount", spin);
                                spin->setAccessibleName("Total amount");
                            },
                            "Total amount"},
                    NameRow{"the_form_layouts_row_label",
                            [](QWidget& w, Tavik::SpinBox* spin) {
                                auto* form = new QFormLayout(&w);
                                // A first row with another label shows that the name is taken from
                                // the spin box's own row.
                                form->addRow("&Name", new QLineEdit);
                                // The single "&" marks the mnemonic and is dropped, while "&&"
                                // stands for one real ampersand, hence "Amount & tax".
                                form->addRow("&Amount && tax", spin);
                            },
                            "Amount & tax"},
                    NameRow{"a_buddy_label_elsewhere_in_the_window",
                            [](QWidget& w, Tavik::SpinBox* spin) {
                                auto* layout = new QVBoxLayout(&w);
                                // The extra container makes the label no sibling of the spin box,
                                // so only the buddy link can lead to it.
                                auto* inner = new QWidget;
                                (new QVBoxLayout(inner))->addWidget(spin);
                                auto* label = new QLabel("&Price");
                                label->setBuddy(spin);
                                layout->addWidget(label);
                                layout->addWidget(inner);
                            },
                            "Price"},
                    NameRow{"the_caption_above_it",
                            [](QWidget& w, Tavik::SpinBox* spin) {
                                // No label here is a buddy. The nearest one above must be chosen,
                                // neither the farther "Far above" nor the one that follows.
                                auto* layout = new QVBoxLayout(&w);
                                layout->addWidget(new QLabel("Far above"));
                                layout->addWidget(new QLabel("Quantity"));
                                layout->addWidget(spin);
                                layout->addWidget(new QLabel("Below"));
                            },
                            "Quantity"},
                    NameRow{"none", [](QWidget& w, Tavik::SpinBox* spin) { (new QVBoxLayout(&w))->addWidget(spin); },
                            ""}),
    RowName());

class AccessibleSpinBox : public FormDialogTest {
protected:
    // The switch comes on before the base builds the dialog, so the widgets are created with
    // accessibility active. The range is set before the value, as 1234.5 must lie within it to be
    // kept.
    void SetUp() override {
        on = std::make_unique<AccessibilitySwitch>();
        FormDialogTest::SetUp();
        spin->setRange(-10000, 10000);
        spin->setThousandSeparator(u',');
        spin->setValue(1234.5);
    }
    // Runs in the reverse order of SetUp: the base finishes while accessibility is still on.
    void TearDown() override {
        FormDialogTest::TearDown();
        on.reset();
    }
    std::unique_ptr<AccessibilitySwitch> on;
};

TEST_F(AccessibleSpinBox, IsTheSpinBoxItselfWithItsValueRangeAndStep) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->object(), spin);
    EXPECT_EQ(iface->childCount(), 0) << "no filler, no inner child";
    EXPECT_EQ(iface->text(QAccessible::Name), "Amount");
    EXPECT_EQ(iface->text(QAccessible::Value), "1,234.50");
    // The active digit is described by its place and its figure: in 1,234.50 the units digit is 4.
    EXPECT_EQ(iface->text(QAccessible::Description), "units, 4");
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 1234.5);
    EXPECT_EQ(value->minimumValue().toDouble(), -10000);
    EXPECT_EQ(value->maximumValue().toDouble(), 10000);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog.get());
    bool listed = false;
    // Comparing pointers works because Qt keeps one interface per object and hands out the same
    // one at each query.
    for (int i = 0; i < window->childCount(); ++i) listed |= window->child(i) == iface;
    EXPECT_TRUE(listed) << "a child of the dialog, beside its label";
}

TEST_F(AccessibleSpinBox, HasTheFocusAsTheFocusWidget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    // Checked before focusing, so that the later true result is known to come from FocusSpin().
    // The same interface is asked again, as state() is worked out at each call.
    EXPECT_FALSE(iface->state().focused);
    FocusSpin();
    EXPECT_TRUE(iface->state().focused);
    EXPECT_TRUE(iface->state().focusable);
    // The focus must rest on the spin box itself; an inner widget holding it would give another
    // interface.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(QApplication::focusWidget()), iface);
    bool announced = false;
    for (const auto& e : on->For(spin)) announced |= e.Type == QAccessible::Focus;
    EXPECT_TRUE(announced);
}

TEST_F(AccessibleSpinBox, AnnouncesItsChangesOnItself) {
    FocusSpin();
    // Drops the events of the focus change, so that the list below holds only what the two keys
    // caused.
    on->Clear();
    // Up adds the step of 1, from 1234.5 to 1235.5. Left then moves the active digit from the
    // units to the tens, where the figure is 3, and leaves the value alone.
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
    std::vector<QAccessible::Event> types;
    QVariant announcedValue;
    for (const auto& e : on->For(spin)) {
        if (e.Type == QAccessible::ValueChanged) announcedValue = e.Value;
        // Show and location events come from the window's display and layout rather than from the
        // keys, so they are left out. The rest is compared whole: a repeated, extra or reordered
        // announcement fails.
        if (e.Type != QAccessible::ObjectShow && e.Type != QAccessible::LocationChanged) types.push_back(e.Type);
    }
    // Up: the text, then the value a reader speaks; Left: the caret, then the digit's place.
    EXPECT_EQ(types, (std::vector<QAccessible::Event>{QAccessible::TextUpdated, QAccessible::ValueChanged,
                                                      QAccessible::TextCaretMoved, QAccessible::DescriptionChanged}));
    // Holds the value of the last ValueChanged event; had none come, the variant would be empty
    // and convert to 0.
    EXPECT_EQ(announcedValue.toDouble(), 1235.5);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(spin)->text(QAccessible::Description), "tens, 3");
}

}  // namespace
