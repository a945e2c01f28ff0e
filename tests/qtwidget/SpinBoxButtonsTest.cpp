// The style's spin buttons, pressed at the window as a user presses them: a step at once, then
// steps at the keyboard's repeat delay and rate while the pointer stays on the button, none off
// it, none at the release, which ends the spin; drawn pressed while held on them; a button that
// cannot step takes no press; a held button lets go when the widget is disabled or hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>

#include "Dispatch.h"
#include "KeyboardRepeat.h"
#include "ReportCatcher.h"
#include "RowName.h"
#include "StyledPair.h"
#include "TTavikSpinEditProbes.h"
#include "TTimer.h"
#include "TTimerSpdBtn.h"

namespace {

class SpinBoxHeldButton : public testing::Test {
protected:
    // Distinct from each other and from a timer's default; far enough that no tick of Qt's own
    // timers comes while a test runs, so that the test gives every tick itself.
    static constexpr uint16_t kDelay = 40000;
    static constexpr uint16_t kInterval = 30000;

    void SetUp() override {
        shown = std::make_unique<StyledWindow<OpenSpinBox>>(nullptr, QSize(120, 26), [](OpenSpinBox& box) {
            box.setRange(-1000, 1000);
            box.setDecimals(0);
        });
        box = shown->box;
        savedDelay = std::exchange(InitialRepeatDelay, kDelay);
        savedInterval = std::exchange(RepeatInterval, kInterval);
        up = shown->Centre(QStyle::SC_SpinBoxUp);
        down = shown->Centre(QStyle::SC_SpinBoxDown);
        // Over the digits, off both buttons.
        field = box->mapTo(&shown->window, shown->EditField().center());
    }
    void TearDown() override {
        shown.reset();
        InitialRepeatDelay = savedDelay;
        RepeatInterval = savedInterval;
        EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{});
    }

    QWindow* Window() const { return shown->window.windowHandle(); }
    TTimerSpdBtn* UpButton() const { return Probe(ControlOf(box)).UpButton(); }
    TTimer* Timer() const { return UpButton()->RepeatTimer(); }
    void Tick() { DeliverTimer(Timer()); }
    // The sub-control the widget draws pressed, if any.
    QStyle::SubControl DrawnPressed() const {
        QStyleOptionSpinBox option;
        box->initStyleOption(&option);
        return option.state & QStyle::State_Sunken ? QStyle::SubControl(int(option.activeSubControls))
                                                   : QStyle::SC_None;
    }

    std::unique_ptr<StyledWindow<OpenSpinBox>> shown;
    OpenSpinBox* box = nullptr;
    QPoint up, down, field;
    uint16_t savedDelay = 0, savedInterval = 0;
};

TEST_F(SpinBoxHeldButton, RepeatsAtTheKeyboardsRateAndEndsAtTheRelease) {
    box->setTrackSpin(false);
    QSignalSpy changes(box, &Tavik::SpinBox::valueChanged);
    QTest::mouseMove(Window(), up);
    QTest::mousePress(Window(), Qt::LeftButton, {}, up);
    EXPECT_EQ(box->value(), 1) << "a step the moment the button goes down";
    EXPECT_EQ(QApplication::focusWidget(), box) << "the press focuses it";
    EXPECT_EQ(DrawnPressed(), QStyle::SC_SpinBoxUp);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(Timer()->Enabled());
    EXPECT_EQ(Timer()->Interval(), kDelay) << "the keyboard's repeat delay";
    Tick();
    EXPECT_EQ(box->value(), 2);
    EXPECT_EQ(Timer()->Interval(), kInterval) << "then its repeat rate";
    Tick();
    EXPECT_EQ(box->value(), 3);

    QTest::mouseMove(Window(), field);
    EXPECT_EQ(DrawnPressed(), QStyle::SC_None) << "off the button, drawn up";
    Tick();
    EXPECT_EQ(box->value(), 3) << "no step off the button";
    QTest::mouseMove(Window(), up);
    EXPECT_EQ(DrawnPressed(), QStyle::SC_SpinBoxUp);
    Tick();
    EXPECT_EQ(box->value(), 4) << "steps again once back on it";
    EXPECT_EQ(changes.count(), 0) << "trackSpin off: nothing told while held";

    QTest::mouseRelease(Window(), Qt::LeftButton, {}, up);
    EXPECT_EQ(box->value(), 4) << "a release never steps";
    EXPECT_FALSE(Timer()->Enabled());
    EXPECT_EQ(DrawnPressed(), QStyle::SC_None);
    ASSERT_EQ(changes.count(), 1) << "told once, at the release";
    EXPECT_EQ(changes.at(0).at(0).toDouble(), 4);
    EXPECT_FALSE(Probe(ControlOf(box)).Spinning());
}

TEST_F(SpinBoxHeldButton, ReleasedOffTheButtonTakesNoStep) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, down);
    EXPECT_EQ(box->value(), -1);
    QTest::mouseMove(Window(), field);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, field);
    EXPECT_EQ(box->value(), -1);
    EXPECT_FALSE(Probe(ControlOf(box)).Spinning());
    EXPECT_EQ(Probe(ControlOf(box)).DownButton()->RepeatTimer()->Enabled(), false);
}

TEST_F(SpinBoxHeldButton, DoubleClickTakesTwoSteps) {
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, up);
    EXPECT_EQ(box->value(), 2);
    EXPECT_FALSE(Timer()->Enabled());
}

TEST_F(SpinBoxHeldButton, AButtonThatCannotStepTakesNoPress) {
    box->setValue(1000);
    QSignalSpy changes(box, &Tavik::SpinBox::valueChanged);
    QTest::mousePress(Window(), Qt::LeftButton, {}, up);
    EXPECT_EQ(DrawnPressed(), QStyle::SC_None);
    EXPECT_EQ(ControlOf(box)->HeldSpinButton(), 0);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, up);
    EXPECT_EQ(changes.count(), 0);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, down);
    EXPECT_EQ(box->value(), 999) << "the other one steps";
}

TEST_F(SpinBoxHeldButton, OnlyTheLeftButtonPresses) {
    QTest::mouseClick(Window(), Qt::MiddleButton, {}, up);
    EXPECT_EQ(box->value(), 0) << "as on a QDoubleSpinBox";
    EXPECT_EQ(ControlOf(box)->HeldSpinButton(), 0);
}

// A held button that can no longer get its release ends as a release off it would.
struct LetGoRow {
    const char* name;
    std::function<void(OpenSpinBox&)> interrupt;
};

TAVIK_PRINTS_ITS_NAME(LetGoRow)

class SpinBoxHeldButtonLetsGo : public SpinBoxHeldButton, public testing::WithParamInterface<LetGoRow> {};

TEST_P(SpinBoxHeldButtonLetsGo, WhenItCanNoLongerBeReleased) {
    box->setTrackSpin(false);
    QSignalSpy changes(box, &Tavik::SpinBox::valueChanged);
    QTest::mousePress(Window(), Qt::LeftButton, {}, up);
    ASSERT_EQ(ControlOf(box)->HeldSpinButton(), 1);
    GetParam().interrupt(*box);
    EXPECT_EQ(ControlOf(box)->HeldSpinButton(), 0);
    EXPECT_FALSE(Timer()->Enabled());
    EXPECT_EQ(changes.count(), 1) << "the owed change, once";
    EXPECT_EQ(box->value(), 1) << "and no step";
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, up);
    EXPECT_EQ(box->value(), 1);
}

INSTANTIATE_TEST_SUITE_P(Widget, SpinBoxHeldButtonLetsGo,
                         testing::Values(LetGoRow{"disabled", [](OpenSpinBox& b) { b.setEnabled(false); }},
                                         LetGoRow{"hidden", [](OpenSpinBox& b) { b.hide(); }},
                                         LetGoRow{"classic_look_taken",
                                                  [](OpenSpinBox& b) { b.setClassicLook(true); }}),
                         RowName());

}  // namespace
