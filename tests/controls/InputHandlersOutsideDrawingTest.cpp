// OnChange runs once what the change drew has gone to the screen: no drawing session is open
// while a handler runs, whatever the handler does with the toolkit (paints, opens a box).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"
#include "TWindowRoot.h"
#include "WindowInput.h"

namespace {

// Sends real toolkit key and mouse events to the window and looks, from inside OnChange, at
// whether the root's pixels report a drawing in progress. Each row pairs a TrackSpin setting with
// a function that performs one user action; the test shows the control, installs the handler,
// finds the up button's centre and then calls that function. The handler leaves its findings in
// two locals, which are checked after the pending events have been processed.
struct UserChange {
    const char* name;
    bool trackSpin;
    // Key rows send to the widget and mouse rows go through QTest to the window handle, so both
    // are passed and each row ignores what it does not need. A plain function pointer is enough as
    // long as the lambdas capture nothing.
    void (*act)(QWidget& window, QWindow* handle, QPoint upButton);
};
TAVIK_PRINTS_ITS_NAME(UserChange)

void Key(QWidget& window, QEvent::Type type, int key, const QString& text = QString()) {
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack and its handlers have run when Key returns.
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &event);
}

class InputHandlersOutsideDrawing : public SpinEditFormTest, public testing::WithParamInterface<UserChange> {};

TEST_P(InputHandlersOutsideDrawing, OnChangeRunsWithNoDrawingSessionOpen) {
    const UserChange& row = GetParam();
    Show(0, '\0', 10, 0);
    E->SetTrackSpin(row.trackSpin);
    int changes = 0;
    bool drawing = false;
    E->OnChange = [&](TObject*) {
        ++changes;
        // Once true it stays true: a later call outside a session must not hide an earlier one
        // inside it.
        drawing = drawing || E->Root()->Pixels().Drawing();
    };
    const TControl& up = *Probe(E).UpButton();
    // The mouse events go to the window, not to the button, so the centre is converted to window
    // coordinates.
    const QPoint upButton = WindowPointOf(up, up.Width() / 2, up.Height() / 2);
    row.act(*TopLevelWidget(*E), TopLevelWindowOf(*E), upButton);
    ProcessEvents();
    // Without this check the test would also pass if OnChange never ran, since drawing starts out
    // false.
    EXPECT_GE(changes, 1);
    EXPECT_FALSE(drawing) << "OnChange ran inside the drawing session of the change";
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputHandlersOutsideDrawing,
                         testing::Values(UserChange{"up_key_with_track_spin", true,
                                                    [](QWidget& w, QWindow*, QPoint) {
                                                        Key(w, QEvent::KeyPress, Qt::Key_Up);
                                                        Key(w, QEvent::KeyRelease, Qt::Key_Up);
                                                    }},
                                         UserChange{"up_key_released_without_track_spin", false,
                                                    [](QWidget& w, QWindow*, QPoint) {
                                                        Key(w, QEvent::KeyPress, Qt::Key_Up);
                                                        // With TrackSpin off the change is told at the
                                                        // release, so this event is the one that runs the
                                                        // handler.
                                                        Key(w, QEvent::KeyRelease, Qt::Key_Up);
                                                    }},
                                         UserChange{"typed_digit", true,
                                                    [](QWidget& w, QWindow*, QPoint) {
                                                        // The text is what types the digit; a key code alone
                                                        // would change nothing.
                                                        Key(w, QEvent::KeyPress, Qt::Key_7, "7");
                                                        Key(w, QEvent::KeyRelease, Qt::Key_7, "7");
                                                    }},
                                         UserChange{"up_button_clicked", true,
                                                    [](QWidget&, QWindow* window, QPoint at) {
                                                        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
                                                        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
                                                    }},
                                         UserChange{"up_button_released_without_track_spin", false,
                                                    [](QWidget&, QWindow* window, QPoint at) {
                                                        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
                                                        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
                                                    }}),
                         RowName());

}  // namespace
