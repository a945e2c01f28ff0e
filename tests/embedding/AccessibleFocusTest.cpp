// The control that has the focus is the last focus Qt's accessibility layer announces, when its
// window is shown, activated again or entered by Tab: a screen reader takes the last focus it
// hears, and Qt announces the focus of the top level's widget after the focus-in that the
// library moves its own focus in.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>

#include "AccessibilityRecorder.h"
#include "AccessibleOf.h"
#include "EmbeddedWindowFixture.h"
#include "Frmdemo.h"
#include "RowName.h"
#include "ShowActive.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

class FocusOfTheDemo;

struct FocusRow {
    const char* name;
    // Brings the focus to the first spin edit, the recorder cleared before the way there.
    void (FocusOfTheDemo::*arrive)();
};

TAVIK_PRINTS_ITS_NAME(FocusRow)

class FocusOfTheDemo : public testing::TestWithParam<FocusRow> {
public:
    void Shown() {
        form->HandleNeeded();
        ShowAndActivate(*form);
        ProcessEvents();
    }
    void ActivatedAgain() {
        Shown();
        QWidget other;
        ASSERT_TRUE(ShowActive(other));
        ProcessEvents();
        recorder->Clear();
        ShowAndActivate(*form);
        ProcessEvents();
    }
    void TabFromTheMemo() {
        Shown();
        form->Memo1->SetFocus();
        ProcessEvents();
        recorder->Clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ProcessEvents();
    }

protected:
    void SetUp() override {
        recorder = std::make_unique<TAccessibilityRecorder>();
        form = new TDemoForm(Application);
    }
    void TearDown() override {
        delete form;
        recorder.reset();
    }
    std::unique_ptr<TAccessibilityRecorder> recorder;
    TDemoForm* form = nullptr;
};

TEST_P(FocusOfTheDemo, IsTheFocusedControlAnnouncedLast) {
    (this->*GetParam().arrive)();
    ASSERT_TRUE(form->TavikSpinEdit1->Focused());
    const QAccessibleInterface* last = recorder->LastFocus();
    ASSERT_NE(last, nullptr) << "no focus announced";
    EXPECT_EQ(last, AccessibleOf(*form->TavikSpinEdit1))
        << "the last focus announced is " << last->text(QAccessible::Name).toStdString() << ", role "
        << int(last->role());
}

INSTANTIATE_TEST_SUITE_P(Demo, FocusOfTheDemo,
                         testing::Values(FocusRow{"the_window_is_shown", &FocusOfTheDemo::Shown},
                                         FocusRow{"the_window_is_activated_again", &FocusOfTheDemo::ActivatedAgain},
                                         FocusRow{"tab_from_the_memo", &FocusOfTheDemo::TabFromTheMemo}),
                         RowName());

using FocusOfAHostedControl = EmbeddedWindowTest;

TEST_F(FocusOfAHostedControl, IsAnnouncedLastWhenTabEntersTheHost) {
    TAccessibilityRecorder recorder;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ProcessEvents();
    ASSERT_TRUE(spin->Focused());
    EXPECT_EQ(recorder.LastFocus(), AccessibleOf(*spin));
}

TEST_F(FocusOfAHostedControl, IsNotAnnouncedOnceTheFocusHasMovedOn) {
    TAccessibilityRecorder recorder;
    ClickSpin();
    recorder.Clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // past the control
    ProcessEvents();
    ASSERT_FALSE(spin->Focused());
    EXPECT_NE(recorder.LastFocus(), AccessibleOf(*spin)) << "a focus told late must still be the focus";
}

}  // namespace
