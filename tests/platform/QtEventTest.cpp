// Real Qt events at our windows on the offscreen platform: the translation of key presses,
// auto-repeat, releases and double clicks into messages, and Tab moving the focus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "Probes.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

using testing::ElementsAre;

const char* const EventForm =
    "object F: TTestForm\n"
    "  object A: TProbeControl\n    Left = 0\n  end\n"
    "  object B: TProbeControl\n    Left = 50\n  end\n"
    "end\n";

class QtEvents : public ProbeTest {
protected:
    // The base fixture runs first, then the form is shown, and A must hold the focus since key
    // events follow it. A failed assertion here keeps the test body from running. Clearing the log
    // last leaves only what the test's own events cause.
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(EventForm);
        a = form->Find<TProbeControl>("A");
        b = form->Find<TProbeControl>("B");
        ASSERT_TRUE(a->Focused());
        ProbeLog().clear();
    }

    // Keys go to the top-level window, which hands them to the window with the focus.
    static void Key(TWinControl* control, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text, bool autoRepeat = false) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and its effects are in the log when the call returns.
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(TopLevelWidget(*control), &event);
    }

    // At a client point of the control, through its top-level window.
    static void MouseButton(TWinControl* control, QEvent::Type type, QPoint at) {
        // Qt's set of held buttons describes the state after the event: a release no longer
        // includes the left button, while a press or double click does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The event is sent to the top-level widget, so the control's client point is first
        // converted to that widget's coordinates. The log shows the client point again, such as
        // 5,6.
        const TPoint p = TopLevelPoint(*control, at.x(), at.y());
        const QPointF local(p.x, p.y);
        QWidget* widget = TopLevelWidget(*control);
        QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    // Owns the form and, through it, the controls that a and b point to.
    std::unique_ptr<TTestForm> form;
    TProbeControl* a = nullptr;
    TProbeControl* b = nullptr;
};

TEST_F(QtEvents, AHeldKeyRepeatsItsKeyDownAndCharacterAndIsReleasedOnce) {
    Key(a, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Qt reports a held key as pairs of release and press, both marked as auto-repeat. The marked
    // release must leave no "keyup"; only the last, unmarked one does.
    Key(a, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    Key(a, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
    Key(a, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_THAT(ProbeLog(), ElementsAre("A keydown 65", "A char a", "A keydown 65", "A char a", "A keyup 65"));
}

TEST_F(QtEvents, CtrlZeroTypesNoCharacter) {
    Key(a, QEvent::KeyPress, Qt::Key_0, Qt::ControlModifier, "0");
    Key(a, QEvent::KeyRelease, Qt::Key_0, Qt::ControlModifier, "0");
    // 48 is the key code of the digit 0. The event carries the text "0", yet with Ctrl held no
    // "char" entry may follow.
    EXPECT_THAT(ProbeLog(), ElementsAre("A keydown 48 ctrl", "A keyup 48 ctrl"));
}

TEST_F(QtEvents, ADoubleClickArrivesAsADoubleClick) {
    const QPoint at(5, 6);
    MouseButton(a, QEvent::MouseButtonPress, at);
    MouseButton(a, QEvent::MouseButtonRelease, at);
    // Qt sends the double click in place of the second press, so this one event has to produce
    // both "dblclick" and the second "down".
    MouseButton(a, QEvent::MouseButtonDblClick, at);
    MouseButton(a, QEvent::MouseButtonRelease, at);
    EXPECT_THAT(ProbeLog(), ElementsAre("A down left 5,6", "A up left 5,6", "A dblclick", "A down left 5,6 double",
                                        "A up left 5,6"));
}

TEST_F(QtEvents, TabAndShiftTabMoveTheFocusAndTypeNothing) {
    Key(a, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    EXPECT_TRUE(b->Focused());
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, and not as Key_Tab with a modifier.
    Key(b, QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, "");
    EXPECT_TRUE(a->Focused());
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_THAT(ProbeLog(), testing::IsEmpty()) << "a focus key reached the control";
}

}  // namespace
