// A spin button held while the program takes Qt's mouse grab away from the window (a modal box
// or dialog opened from the change, the window hidden, a popup menu, a grab taken by another
// widget): Qt gives the release to no widget of the window, and the press ends there as a
// cancelled one. No step follows, not at a tick nor when the pointer comes back over the button
// with no mouse button down, and the next click steps once.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <tuple>

#include "EmbeddedWindowFixture.h"
#include "RowName.h"
#include "ShowActive.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"
#include "WindowInput.h"

namespace {

struct Interruption {
    const char* name;
    // Runs inside the handler of the press's change; `release` lets the mouse button go, as the
    // user does while the interruption lasts.
    std::function<void(TEmbeddedWindow&, const std::function<void()>& release)> interrupt;
};

TAVIK_PRINTS_ITS_NAME(Interruption)

// Closes the modal widget or popup that opens next, once the loop runs under it.
void CloseWhatOpensNext(const std::function<void()>& release) {
    QTimer::singleShot(0, [release] {
        release();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

// Which change of the press opens the interruption: its own step, or a tick's.
struct Moment {
    const char* name;
    bool atPress;
};

TAVIK_PRINTS_ITS_NAME(Moment)

class GrabLoss : public EmbeddedWindowTest, public testing::WithParamInterface<std::tuple<Interruption, Moment>> {
protected:
    void SetUp() override {
        EmbeddedWindowTest::SetUp();
        up = Probe(spin).UpButton();
    }

    QWindow* Window() const { return TopLevelWindowOf(*spin); }
    QPoint OverUp() const { return WindowPointOf(*up, up->Width() / 2, up->Height() / 2); }
    void Tick() {
        if (up->RepeatTimer()) Timers().Fire(up->RepeatTimer());
    }

    TTimerSpdBtn* up = nullptr;
};

TEST_P(GrabLoss, EndsTheHeldPressAsACancelledOne) {
    const auto& [interruption, moment] = GetParam();
    const double start = spin->Value();
    bool interrupted = false;
    spin->OnChange = [&](TObject*) {
        if (interrupted || (!moment.atPress && spin->Value() == start + spin->Increment())) return;
        interrupted = true;
        interruption.interrupt(*window,
                               [this] { QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, OverUp()); });
    };
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, OverUp());
    if (!moment.atPress) Tick();
    ASSERT_TRUE(interrupted);
    spin->OnChange = nullptr;
    if (!window->isVisible()) ShowActive(*window);
    EXPECT_EQ(GetCaptureControl(), nullptr) << "the capture is released";
    EXPECT_FALSE(Probe(spin).Spinning()) << "the spin ends";
    EXPECT_EQ(up->State(), bsUp);
    EXPECT_FALSE(up->Dragging());
    EXPECT_FALSE(up->RepeatTimer() && Timers().Running(up->RepeatTimer())) << "the repeat timer is stopped";
    const double interruptedAt = spin->Value();
    EXPECT_EQ(interruptedAt, start + (moment.atPress ? 1 : 2) * spin->Increment()) << "the steps until then, no other";
    for (int i = 0; i < 3; ++i) Tick();
    QTest::mouseMove(Window(), OverUp());
    Tick();
    EXPECT_EQ(spin->Value(), interruptedAt) << "no tick steps, with the pointer over the button or not";

    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, OverUp());
    EXPECT_EQ(spin->Value(), interruptedAt + spin->Increment()) << "the next click steps once";
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

const Interruption kInterruptions[] = {
    {"modal_message_box",
     [](TEmbeddedWindow&, const std::function<void()>& release) {
         CloseWhatOpensNext(release);
         QMessageBox box(QMessageBox::Information, "Amount", "Changed");
         box.exec();
     }},
    {"dialog_exec",
     [](TEmbeddedWindow&, const std::function<void()>& release) {
         CloseWhatOpensNext(release);
         QDialog dialog;
         dialog.exec();
     }},
    {"window_hidden",
     [](TEmbeddedWindow& window, const std::function<void()>&) {
         window.hide();  // the user lets go over another window
     }},
    {"popup_menu",
     [](TEmbeddedWindow& window, const std::function<void()>& release) {
         CloseWhatOpensNext(release);
         QMenu menu;
         menu.addAction("Reset");
         menu.exec(window.mapToGlobal(QPoint(10, 10)));
     }},
    {"grab_taken_by_another_widget",
     [](TEmbeddedWindow& window, const std::function<void()>& release) {
         QWidget* other = window.OkButton();
         other->grabMouse();
         release();
         other->releaseMouse();
     }},
};

const Moment kMoments[] = {{"at_the_press", true}, {"at_a_tick", false}};

INSTANTIATE_TEST_SUITE_P(Interruptions, GrabLoss,
                         testing::Combine(testing::ValuesIn(kInterruptions), testing::ValuesIn(kMoments)), RowName());

}  // namespace
