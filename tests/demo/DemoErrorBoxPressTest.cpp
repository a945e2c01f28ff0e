// An error box raised during a mouse press, as the user meets it: a real modal box, the mouse
// button let go while the box is up (Qt gives the release to the box), the box closed. The next
// click goes where the pointer is: TavikSpinEdit2's up button steps the value and takes the focus.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Backend.h"
#include "DemoFormFixture.h"
#include "Exceptions.h"
#include "RowName.h"
#include "TApplication.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "WindowInput.h"

namespace {

// Right of the third caption's spin edit, above the memo: no control lies here.
constexpr int kFreeX = 590, kFreeY = 240;

QPoint Centre(const TControl& c) { return WindowPointOf(c, c.Width() / 2, c.Height() / 2); }

struct Raiser {
    const char* name;
    // Makes the press raise, and presses (the release comes while the box is up).
    std::function<void(TDemoForm&, QWindow*)> press;
    std::function<QPoint(TDemoForm&)> where;
};

TAVIK_PRINTS_ITS_NAME(Raiser)

const TNotifyEvent kRaise = [](TObject*) { throw EInvalidOperation("Refused"); };

const Raiser kRaisers[] = {
    {"double_click_on_the_free_surface",
     [](TDemoForm& f, QWindow* w) { DoubleClickPressAt(w, WindowPointOf(f, kFreeX, kFreeY)); },
     [](TDemoForm& f) { return WindowPointOf(f, kFreeX, kFreeY); }},
    {"on_exit_raising_at_a_click",
     [](TDemoForm& f, QWindow* w) {
         f.TavikSpinEdit1->OnExit = kRaise;
         QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, Centre(*f.TavikSpinEdit3));
     },
     [](TDemoForm& f) { return Centre(*f.TavikSpinEdit3); }},
    {"on_change_raising_at_a_spin_button_press",
     [](TDemoForm& f, QWindow* w) {
         f.TavikSpinEdit1->OnChange = kRaise;
         QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, Centre(*Probe(f.TavikSpinEdit1).UpButton()));
     },
     [](TDemoForm& f) { return Centre(*Probe(f.TavikSpinEdit1).UpButton()); }},
};

class DemoErrorBoxPress : public ShownDemoForm, public testing::WithParamInterface<Raiser> {
protected:
    void SetUp() override {
        ShownDemoForm::SetUp();
        recorder = Application->ExceptionPresenter;
    }
    void TearDown() override {
        Application->ExceptionPresenter = recorder;
        ShownDemoForm::TearDown();
    }
    decltype(Application->ExceptionPresenter) recorder;
};

TEST_P(DemoErrorBoxPress, TheNextClickGoesWhereThePointerIs) {
    QWindow* window = TopLevelWindowOf(*form);
    const QPoint pressedAt = GetParam().where(*form);
    int boxes = 0;
    Application->ExceptionPresenter = [&](const std::string& caption, const std::string& text) {
        ++boxes;
        QTimer::singleShot(0, [&] {
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, pressedAt);
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        Backend().ShowMessageBox(caption, text, TMessageBoxIcon::Stop);
    };
    GetParam().press(*form, window);
    ASSERT_EQ(boxes, 1);
    Application->ExceptionPresenter = recorder;
    form->TavikSpinEdit1->OnExit = nullptr;
    form->TavikSpinEdit1->OnChange = nullptr;
    ProcessEvents();

    TTavikSpinEdit& second = *form->TavikSpinEdit2;
    const double before = second.Value();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Centre(*Probe(&second).UpButton()));
    EXPECT_EQ(second.Value(), before + second.Increment()) << "the first click after the box steps";
    EXPECT_TRUE(second.Focused()) << "and takes the focus";
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Raisers, DemoErrorBoxPress, testing::ValuesIn(kRaisers), RowName());

}  // namespace
