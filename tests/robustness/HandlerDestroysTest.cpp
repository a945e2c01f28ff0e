// An OnChange handler that destroys its spin edit, or the whole form, on every path that fires
// OnChange: nothing touches the destroyed objects afterwards (the sanitizer build checks), no
// report comes, and what is left goes on working. Release destroys them later instead.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Dispatch.h"
#include "KeyboardRepeat.h"
#include "RowName.h"
#include "TApplication.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

// A shown form owned by the application, so that a handler may destroy it: E (two decimals,
// Value 5.25, focused) and G.
class DestroyingHandler : public testing::Test {
public:
    // The form has no smart pointer, because a handler may delete it in the middle of a test. The
    // live guards are made last, once form and E exist; after that they alone may be asked whether
    // an object is still there, as `form` and `E` can dangle.
    void SetUp() override {
        InitialRepeatDelay = 500;
        RepeatInterval = 40;
        Reports().clear();
        form = new TTestForm(Application, R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 100
  Font.Height = 17
  Font.Name = 'Arial'
  object E: TTavikSpinEdit
    Left = 8
    Top = 8
    Width = 150
    Decimals = 2
    Value = 5.25
  end
  object G: TTavikSpinEdit
    Left = 8
    Top = 50
    Width = 150
  end
end
)");
        form->HandleNeeded();
        ShowAndActivate(*form);
        E = form->Find<TTavikSpinEdit>("E");
        G = form->Find<TTavikSpinEdit>("G");
        ASSERT_TRUE(E->Focused());
        formLife = std::make_unique<TLiveGuard>(form);
        editLife = std::make_unique<TLiveGuard>(E);
    }
    // Only a form that outlived its test is deleted here, and E and G go with it. Events still
    // queued then run before the reports are cleared, so nothing is carried into the next test.
    void TearDown() override {
        if (formLife->Alive()) delete form;
        ProcessEvents();
        Reports().clear();
    }

    // The 1 joined to the flags is the repeat count in the low bits of the message's parameter.
    // The message goes straight to E without the toolkit's windows.
    void Key(uint32_t msg, uint16_t key, intptr_t flags = 0) {
        TMessage m{msg, key, flags | 1, 0};
        DeliverMessage(E, m);
    }
    // The low word holds the buttons and keys, the high word the wheel's turn: 120 shifted by 16
    // is one notch upwards.
    void Mouse(uint32_t msg, TPoint at, uintptr_t keys, uintptr_t wheel = 0) {
        TMessage m{msg, keys | wheel, PointToLParam(at.x, at.y), 0};
        DeliverMessage(E, m);
    }
    // Given in E's coordinates, because Mouse delivers the message to E and not to the button.
    TPoint UpButtonMiddle() const {
        const TRect r = Probe(E).UpButton()->BoundsRect();
        return TPoint{int16_t((r.left + r.right) / 2), int16_t((r.top + r.bottom) / 2)};
    }
    // Over the units digit of "5.25".
    TPoint UnitsDigit() const { return TPoint{int16_t(Probe(E).TextLeft() + 2), int16_t(Probe(E).TextTop() + 8)}; }
    void PressUp() { Mouse(WM_LBUTTONDOWN, UpButtonMiddle(), MK_LBUTTON); }
    void ReleaseUp() { Mouse(WM_LBUTTONUP, UpButtonMiddle(), 0); }
    // Fires the button's repeat timer by hand, so no test has to wait for the delay.
    void Tick() { Timers().Fire(Probe(E).UpButton()->RepeatTimer()); }

    TTestForm* form = nullptr;
    TTavikSpinEdit* E = nullptr;
    TTavikSpinEdit* G = nullptr;
    // They outlast the objects they watch, so they can be asked after the handler has run.
    std::unique_ptr<TLiveGuard> formLife, editLife;
};

// A path that fires OnChange: what comes before, and the event in which it fires.
struct ChangePath {
    const char* name;
    // When off, a spin holds its change back, so OnChange fires only in the event that ends the
    // spin.
    bool trackSpin;
    std::function<void(DestroyingHandler&)> before;
    std::function<void(DestroyingHandler&)> trigger;
    // The toolkit moves the focus itself here and still uses the new control's window once the
    // exit has run, so the form must outlive the handler.
    bool inToolkitFocusChange = false;
};

// Destroying the form takes E with it; destroying E leaves the form and G.
enum class Victim { SpinEdit, Form };

struct Destroyed {
    const char* name;
    Victim victim;
};

using DestroyCase = std::tuple<ChangePath, Destroyed>;

class DestroyedByOnChange : public DestroyingHandler, public testing::WithParamInterface<DestroyCase> {};

// Each path runs once for each thing it may destroy. The handler is attached after `before`,
// because a preparing step such as the first press of "spin_button_tick" changes the value too and
// would destroy E too early.
TEST_P(DestroyedByOnChange, LeavesNothingTouchedAndTheRestWorking) {
    const auto& [path, destroyed] = GetParam();
    const Victim victim = destroyed.victim;
    E->SetTrackSpin(path.trackSpin);
    path.before(*this);
    bool armed = true;
    // The handler is stored in E itself, so it reads all it needs before the delete and touches
    // nothing after it. `armed` is cleared first: a second OnChange during the destruction must
    // not delete again, and a flag still set afterwards shows that the path fired nothing.
    E->OnChange = [this, &armed, victim = victim](TObject*) {
        if (!armed) return;
        armed = false;
        if (victim == Victim::Form)
            delete form;
        else
            delete E;
    };
    path.trigger(*this);
    EXPECT_FALSE(armed) << "the path fired OnChange";
    EXPECT_FALSE(editLife->Alive());
    // E is gone in both cases, the form only when it was the victim.
    EXPECT_EQ(formLife->Alive(), victim == Victim::SpinEdit);
    // The paths that press the button take the mouse capture; it must not stay with a destroyed
    // control.
    EXPECT_EQ(GetCaptureControl(), nullptr);
    ProcessEvents();
    EXPECT_TRUE(Reports().empty()) << (Reports().empty() ? "" : Reports()[0].Text);
    // G has not been used so far, so one Up step takes it to 1. That shows the form still passes
    // on focus and keys after losing E.
    if (victim == Victim::SpinEdit) {
        TMessage up{WM_KEYDOWN, VK_UP, 1, 0};
        G->SetFocus();
        DeliverMessage(G, up);
        EXPECT_EQ(G->Value(), 1) << "the form goes on working";
    }
}

// The rows with trackSpin on fire at the step itself. The three with it off make their steps in
// `before` and fire in the event that ends the spin: the key's release, the Tab that moves the
// focus, or the button's release.
const ChangePath kPaths[] = {
    {"set_value", true, [](DestroyingHandler&) {}, [](DestroyingHandler& t) { t.E->SetValue(1); }},
    {"new_limit", true, [](DestroyingHandler&) {}, [](DestroyingHandler& t) { t.E->SetMaxValue(1); }},
    {"key_step", true, [](DestroyingHandler&) {}, [](DestroyingHandler& t) { t.Key(WM_KEYDOWN, VK_UP); }},
    {"key_release", false, [](DestroyingHandler& t) { t.Key(WM_KEYDOWN, VK_UP); },
     [](DestroyingHandler& t) { t.Key(WM_KEYUP, VK_UP); }},
    {"focus_lost_in_a_key_spin", false, [](DestroyingHandler& t) { t.Key(WM_KEYDOWN, VK_UP); },
     [](DestroyingHandler& t) { t.Key(WM_KEYDOWN, VK_TAB); }, true},
    {"typed_digit", true, [](DestroyingHandler&) {},
     [](DestroyingHandler& t) {
         // A typed digit comes as a character message, which Key would not build differently but
         // for the key-down codes the other rows use.
         TMessage m{WM_CHAR, '7', 1, 0};
         DeliverMessage(t.E, m);
     }},
    {"wheel", true, [](DestroyingHandler&) {},
     [](DestroyingHandler& t) { t.Mouse(WM_MOUSEWHEEL, t.UnitsDigit(), 0, uintptr_t(120) << 16); }},
    {"ctrl_zero", true, [](DestroyingHandler&) {}, [](DestroyingHandler& t) { t.Key(WM_KEYDOWN, '0', KF_CTRLDOWN); }},
    {"double_click", true, [](DestroyingHandler&) {},
     [](DestroyingHandler& t) { t.Mouse(WM_LBUTTONDBLCLK, t.UnitsDigit(), MK_LBUTTON); }},
    {"spin_button_press", true, [](DestroyingHandler&) {}, [](DestroyingHandler& t) { t.PressUp(); }},
    {"spin_button_tick", true, [](DestroyingHandler& t) { t.PressUp(); }, [](DestroyingHandler& t) { t.Tick(); }},
    {"spin_button_release", false,
     [](DestroyingHandler& t) {
         // The press starts the spin and the tick repeats it, both before the handler is attached;
         // the release is then the event that must tell the change.
         t.PressUp();
         t.Tick();
     },
     [](DestroyingHandler& t) { t.ReleaseUp(); }},
};

// The 12 paths give 23 cases: each destroys the spin edit, and each but "focus_lost_in_a_key_spin"
// also destroys the form.
std::vector<DestroyCase> DestroyCases() {
    std::vector<DestroyCase> cases;
    for (const ChangePath& path : kPaths) {
        cases.emplace_back(path, Destroyed{"destroys_the_spin_edit", Victim::SpinEdit});
        if (!path.inToolkitFocusChange) cases.emplace_back(path, Destroyed{"destroys_the_form", Victim::Form});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Paths, DestroyedByOnChange, testing::ValuesIn(DestroyCases()), RowName());

// Real input to the form's window, which the toolkit hands on to the window under it: the
// toolkit's window for the destroyed control must not be touched once the handler is done.
struct ToolkitInput {
    const char* name;
    // Gets the form's window for the input and the fixture for positions; the key rows need only
    // the window.
    std::function<void(QWindow*, DestroyingHandler&)> send;
};

class DestroyedByToolkitInput : public DestroyingHandler, public testing::WithParamInterface<ToolkitInput> {};

// Unlike the messages sent straight to E, this input passes through the toolkit, which is still in
// the middle of its own delivery when the handler deletes the form. The window is fetched
// beforehand, since `form` cannot be asked for it later. One OnChange is expected here, so the
// handler has no flag against a second.
TEST_P(DestroyedByToolkitInput, LeavesTheToolkitsWindowsUntouched) {
    E->OnChange = [this](TObject*) { delete form; };
    QWindow* window = static_cast<QWidget*>(form->Peer()->NativeHandle())->windowHandle();
    ASSERT_NE(window, nullptr);
    GetParam().send(window, *this);
    EXPECT_FALSE(formLife->Alive());
    ProcessEvents();
    EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Input, DestroyedByToolkitInput,
    testing::Values(ToolkitInput{"up_key", [](QWindow* w, DestroyingHandler&) { QTest::keyClick(w, Qt::Key_Up); }},
                    ToolkitInput{"typed_digit", [](QWindow* w, DestroyingHandler&) { QTest::keyClick(w, '7'); }},
                    ToolkitInput{"spin_button_press",
                                 [](QWindow* w, DestroyingHandler& t) {
                                     const TPoint at = t.UpButtonMiddle();
                                     // The toolkit expects a point within the form's window, so
                                     // the button's middle is converted from E's coordinates
                                     // first.
                                     const TPoint p = TopLevelPoint(*t.E, at.x, at.y);
                                     QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(p.x, p.y));
                                 }}),
    RowName());

// Release only marks the control: after the key step E can still be read and holds 5.25 + 1 =
// 6.25. It is destroyed when the events are processed, once despite the two calls, and the form
// stays.
TEST_F(DestroyingHandler, ReleaseFromAHandlerDestroysTheSpinEditOnceTheLoopIsIdle) {
    E->OnChange = [this](TObject*) {
        E->Release();
        E->Release();  // a second call changes nothing
    };
    Key(WM_KEYDOWN, VK_UP);
    ASSERT_TRUE(editLife->Alive()) << "not while its event is handled";
    EXPECT_EQ(E->Value(), 6.25);
    ProcessEvents();
    EXPECT_FALSE(editLife->Alive());
    EXPECT_TRUE(formLife->Alive());
    EXPECT_TRUE(Reports().empty());
}

// The press fires OnChange and so asks for the form's release, yet the button's release must still
// reach a living E to give up the mouse capture. Only then does the idle loop destroy the form,
// and E with it.
TEST_F(DestroyingHandler, ReleaseOfTheFormFromAHandlerOfItsSpinEdit) {
    E->OnChange = [this](TObject*) { form->Release(); };
    PressUp();
    ReleaseUp();
    ASSERT_TRUE(formLife->Alive());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    ProcessEvents();
    EXPECT_FALSE(formLife->Alive());
    EXPECT_FALSE(editLife->Alive());
    EXPECT_TRUE(Reports().empty());
}

// Both controls are waiting to be destroyed when they are deleted directly, so the idle loop must
// not delete them again. E goes before the form, because the form would otherwise have destroyed
// it already.
TEST_F(DestroyingHandler, AReleasedComponentDestroyedBeforeTheLoopIsIdleIsLeftAlone) {
    E->Release();
    G->Release();
    delete E;
    delete form;  // and G with it
    ProcessEvents();
    EXPECT_FALSE(editLife->Alive());
    EXPECT_FALSE(formLife->Alive());
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
