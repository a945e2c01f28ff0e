// The steps of Qt's spin boxes, checked on the widget and on the QDoubleSpinBox beside it in the
// dialog: Up and Down, ten steps with the style's step modifier (Ctrl) and with PageUp and
// PageDown, wheel turns; typed at the focused window or sent to the unfocused widget, which
// acts on them without taking the focus.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

struct StepKeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double value;  // from 500
};

TAVIK_PRINTS_ITS_NAME(StepKeyRow)

struct Route {
    const char* name;
    bool focused;  // typed at the window with the spin box focused, else sent to it unfocused
};

TAVIK_PRINTS_ITS_NAME(Route)

class StepKeys : public FormDialogTest, public testing::WithParamInterface<std::tuple<StepKeyRow, Route>> {
protected:
    void SetUp() override {
        FormDialogTest::SetUp();
        peer->setRange(0, 1000);
        peer->setValue(500);
        spin->setRange(0, 1000);
        spin->setValue(500);
    }
    // The key to `target`, the way the row's route takes.
    void Press(QWidget* target, const StepKeyRow& row, bool focused) {
        if (focused) {
            target->setFocus();
            QApplication::processEvents();
            Key(row.key, row.modifiers);
        } else {
            QTest::keyClick(target, row.key, row.modifiers);
        }
    }
};

TEST_P(StepKeys, StepAsQtsSpinBoxStepsFocusedOrNot) {
    const auto& [row, route] = GetParam();
    for (QWidget* target : {static_cast<QWidget*>(spin), static_cast<QWidget*>(peer)}) {
        SCOPED_TRACE(target == spin ? "Tavik::SpinBox" : "QDoubleSpinBox");
        name->setFocus();
        QApplication::processEvents();
        Press(target, row, route.focused);
        EXPECT_EQ(target->property("value").toDouble(), row.value);
        if (!route.focused) {
            EXPECT_EQ(QApplication::focusWidget(), name) << "the focus stays where it was";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StepKeys,
    testing::Combine(testing::Values(StepKeyRow{"up", Qt::Key_Up, Qt::NoModifier, 501},
                                     StepKeyRow{"down", Qt::Key_Down, Qt::NoModifier, 499},
                                     StepKeyRow{"ctrl_up_takes_ten", Qt::Key_Up, Qt::ControlModifier, 510},
                                     StepKeyRow{"ctrl_down_takes_ten", Qt::Key_Down, Qt::ControlModifier, 490},
                                     StepKeyRow{"page_up_takes_ten", Qt::Key_PageUp, Qt::NoModifier, 510},
                                     StepKeyRow{"page_down_takes_ten", Qt::Key_PageDown, Qt::NoModifier, 490},
                                     StepKeyRow{"ctrl_page_up_takes_ten_still", Qt::Key_PageUp, Qt::ControlModifier,
                                                510}),
                     testing::Values(Route{"focused", true}, Route{"sent_unfocused", false})),
    RowName());

// A style that makes another modifier (or none) the step modifier.
class StepModifierStyle : public QProxyStyle {
public:
    explicit StepModifierStyle(Qt::KeyboardModifier modifier) : FModifier(modifier) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_SpinBox_StepModifier) return FModifier;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    Qt::KeyboardModifier FModifier;
};

struct ModifierRow {
    const char* name;
    Qt::KeyboardModifier styleModifier;
    Qt::KeyboardModifiers held;
    double value;  // from 500, after Up
};

TAVIK_PRINTS_ITS_NAME(ModifierRow)

class StyleStepModifier : public FormDialogTest, public testing::WithParamInterface<ModifierRow> {};

TEST_P(StyleStepModifier, DecidesWhichModifierTakesTenSteps) {
    const ModifierRow& row = GetParam();
    StepModifierStyle style(row.styleModifier);
    for (QWidget* target : {static_cast<QWidget*>(spin), static_cast<QWidget*>(peer)}) {
        SCOPED_TRACE(target == spin ? "Tavik::SpinBox" : "QDoubleSpinBox");
        target->setStyle(&style);
        target->setProperty("maximum", 1000);
        target->setProperty("value", 500);
        QTest::keyClick(target, Qt::Key_Up, row.held);
        EXPECT_EQ(target->property("value").toDouble(), row.value);
        target->setStyle(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Style, StyleStepModifier,
    testing::Values(ModifierRow{"shift_as_the_modifier", Qt::ShiftModifier, Qt::ShiftModifier, 510},
                    ModifierRow{"ctrl_is_no_modifier_then", Qt::ShiftModifier, Qt::ControlModifier, 501},
                    ModifierRow{"no_modifier_at_all", Qt::NoModifier, Qt::ControlModifier, 501}),
    RowName());

struct WheelRow {
    const char* name;
    int delta;
    Qt::KeyboardModifiers modifiers;
    double value;  // from 500
};

TAVIK_PRINTS_ITS_NAME(WheelRow)

void SendWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers, bool& accepted) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    accepted = wheel.isAccepted();
}

class SpinBoxWheel : public FormDialogTest, public testing::WithParamInterface<WheelRow> {};

TEST_P(SpinBoxWheel, StepsTheUnfocusedWidgetAndIsAccepted) {
    const WheelRow& row = GetParam();
    for (QWidget* target : {static_cast<QWidget*>(spin), static_cast<QWidget*>(peer)}) {
        SCOPED_TRACE(target == spin ? "Tavik::SpinBox" : "QDoubleSpinBox");
        target->setProperty("maximum", 1000);
        target->setProperty("value", 500);
        bool accepted = false;
        SendWheel(target, row.delta, row.modifiers, accepted);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(target->property("value").toDouble(), row.value);
        EXPECT_EQ(QApplication::focusWidget(), name);
    }
}

INSTANTIATE_TEST_SUITE_P(Wheel, SpinBoxWheel,
                         testing::Values(WheelRow{"a_notch_away", 120, Qt::NoModifier, 501},
                                         WheelRow{"a_notch_back", -120, Qt::NoModifier, 499},
                                         WheelRow{"two_notches_at_once", 240, Qt::NoModifier, 502},
                                         WheelRow{"a_notch_with_ctrl_takes_ten", 120, Qt::ControlModifier, 510}),
                         RowName());

using SpinBoxWheelAtALimit = FormDialogTest;

// Unlike QDoubleSpinBox, which takes every turn: a turn that no step can follow goes on to the
// scroll area around, as a turn over a label does.
TEST_F(SpinBoxWheelAtALimit, IsLeftToTheWidgetsAround) {
    spin->setValue(99.99);
    bool accepted = true;
    SendWheel(spin, 120, Qt::NoModifier, accepted);
    EXPECT_FALSE(accepted);
    SendWheel(spin, -120, Qt::NoModifier, accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(spin->value(), 98.99);
    spin->setReadOnly(true);
    SendWheel(spin, -120, Qt::NoModifier, accepted);
    EXPECT_FALSE(accepted);
}

using SpinBoxButtons = FormDialogTest;

// The up button, clicked at the window as a user clicks it, with and without Ctrl.
TEST_F(SpinBoxButtons, TakeTenStepsWithTheStepModifier) {
    spin->setRange(0, 1000);
    spin->setValue(500);
    const QPoint up = spin->mapTo(dialog.get(), QPoint(spin->width() - 6, 4));
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(spin->value(), 501);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::ControlModifier, up);
    EXPECT_EQ(spin->value(), 511);
    EXPECT_EQ(QApplication::focusWidget(), spin) << "a click takes the focus";
    // The same on Qt's spin box, its up button where its style puts it.
    peer->setRange(0, 1000);
    peer->setValue(500);
    QStyleOptionSpinBox option;
    option.initFrom(peer);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = true;
    const QRect peerUp = peer->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, peer);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::ControlModifier,
                      peer->mapTo(dialog.get(), peerUp.center()));
    EXPECT_EQ(peer->value(), 510);
}

}  // namespace
