// The same spin through real toolkit key events: Qt delivers a held key as press and release
// pairs marked auto-repeat, and only the real release may end the spin.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"
#include "WindowInput.h"

namespace {

// Sends key and mouse events to the top-level widget and checks the value and the number of
// OnChange calls. SetUp starts each test at 10 without decimals, with TrackSpin off and a handler
// that counts into changes. HoldUp leaves the key down, so a test ends the hold itself with a
// release not marked auto-repeat. The parameterized tests at the end hold the up button instead
// and drive its repeat timer by hand.
class InputQtEvents : public SpinEditFormTest {
protected:
    void SetUp() override {
        SpinEditFormTest::SetUp();
        Show(0, '\0', 10, 0);
        E->SetTrackSpin(false);
        // Installed after Show, so only calls caused by the test's own input are counted.
        E->OnChange = [this](TObject*) { ++changes; };
    }
    QWidget* Widget() const { return TopLevelWidget(*E); }
    void Send(QEvent::Type type, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(Widget(), &event);
    }
    // Steps repeats + 1 times, as the first press counts too: HoldUp(5) takes 10 to 16.
    void HoldUp(int repeats) {
        Send(QEvent::KeyPress, Qt::Key_Up, false);
        for (int i = 0; i < repeats; ++i) {
            Send(QEvent::KeyRelease, Qt::Key_Up, true);
            Send(QEvent::KeyPress, Qt::Key_Up, true);
        }
    }
    int changes = 0;
};

TEST_F(InputQtEvents, HeldUpFiresOnChangeOnceAtTheRealRelease) {
    HoldUp(5);
    EXPECT_EQ(E->Value(), 16);
    EXPECT_EQ(changes, 0) << "the auto-repeat releases do not end the spin";
    Send(QEvent::KeyRelease, Qt::Key_Up, false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Probe(E).Spinning());
}

TEST_F(InputQtEvents, AnotherKeyReleasedWhileUpIsHeldEndsTheSpin) {
    HoldUp(2);
    Send(QEvent::KeyPress, Qt::Key_Shift, false, Qt::ShiftModifier);
    // HoldUp(2) has brought the value to 13. This release is a real one, though of another key,
    // and it ends the spin with the first OnChange.
    Send(QEvent::KeyRelease, Qt::Key_Shift, false);
    EXPECT_EQ(changes, 1);
    Send(QEvent::KeyRelease, Qt::Key_Up, true);
    // The repeat goes on because Up is still down: its press starts a new spin and steps from 13
    // to 14, which the real release then reports as the second change.
    Send(QEvent::KeyPress, Qt::Key_Up, true);
    EXPECT_TRUE(Probe(E).Spinning());
    EXPECT_EQ(E->Value(), 14);
    Send(QEvent::KeyRelease, Qt::Key_Up, false);
    EXPECT_EQ(changes, 2);
}

TEST_F(InputQtEvents, ATypedDigitAndAClickArriveAsTheControlsInput) {
    Send(QEvent::KeyPress, Qt::Key_7, false);
    EXPECT_EQ(E->Value(), 10) << "a key event without text types nothing";
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(Widget(), &seven);
    // The units digit is active, so the 7 replaces the 0 of 10.
    EXPECT_EQ(E->Value(), 17);
    // The event needs window coordinates, hence the client origin is added. The point lies at the
    // left edge of the first character, the 1 of 17, so the press alone makes the tens active.
    const QPointF at(E->ClientOrigin().x + CharLeft(0), E->ClientOrigin().y + Probe(E).TextTop() + 8);
    QMouseEvent press(QEvent::MouseButtonPress, at, Widget()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(Widget(), &press);
    EXPECT_EQ(E->ActiveExponent(), 1);
}

// With TrackSpin off, a key released while a spin button is held does not end the button's
// spin: it runs on to the button's release, with one OnChange there.
struct KeyDuringAButtonSpin {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TAVIK_PRINTS_ITS_NAME(KeyDuringAButtonSpin)

class InputQtKeyDuringAButtonSpin : public InputQtEvents, public testing::WithParamInterface<KeyDuringAButtonSpin> {};

TEST_P(InputQtKeyDuringAButtonSpin, LeavesTheSpinToTheButtonsRelease) {
    TTimerSpdBtn* up = Probe(E).UpButton();
    const QPoint button = WindowPointOf(*up, up->Width() / 2, up->Height() / 2);
    QTest::mousePress(TopLevelWindowOf(*E), Qt::LeftButton, Qt::NoModifier, button);
    // A click is a press and a release; the release is the part that would end a spin started from
    // the keyboard.
    QTest::keyClick(TopLevelWindowOf(*E), GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(Probe(E).Spinning()) << "the button is still held";
    // Read after the press and the key, so whatever they did to the value does not enter the count
    // of the ticks.
    const double held = E->Value();
    // Firing the timer directly gives exactly three ticks without waiting for real time.
    for (int i = 0; i < 3; ++i) Timers().Fire(up->RepeatTimer());
    EXPECT_EQ(E->Value(), held + 3) << "every tick steps";
    EXPECT_EQ(changes, 0) << "nothing reported while the button is held";
    QTest::mouseRelease(TopLevelWindowOf(*E), Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_EQ(changes, 1) << "one OnChange, at the release";
    EXPECT_FALSE(Probe(E).Spinning());
}

INSTANTIATE_TEST_SUITE_P(Keys, InputQtKeyDuringAButtonSpin,
                         testing::Values(KeyDuringAButtonSpin{"shift", Qt::Key_Shift, Qt::ShiftModifier},
                                         KeyDuringAButtonSpin{"a_letter", Qt::Key_A, Qt::NoModifier},
                                         KeyDuringAButtonSpin{"right", Qt::Key_Right, Qt::NoModifier}),
                         RowName());

}  // namespace
