// An OnChange or OnSetIncrement handler that raises, in the middle of a key spin, a button spin
// and typing: the error is reported once, the control stays consistent, its timers stop, the
// spin ends with the release, and the control goes on working.
#include <functional>
#include <string>

#include "Exceptions.h"
#include "OneSpinEditForm.h"
#include "RowName.h"
#include "SpinEditInvariants.h"
#include "TTavikSpinEditProbes.h"

namespace {

enum class Handler { OnChange, OnSetIncrement };

struct FaultCase {
    const char* name;
    Handler handler;
    bool trackSpin;
    int raisingCall;                                // the handler raises on this call, counted from 1
    std::function<void(OneSpinEditForm&)> hold;     // what is held when the fault comes
    std::function<void(OneSpinEditForm&)> trigger;  // the event in which the handler raises
    std::function<void(OneSpinEditForm&)> release;  // letting go of everything
};

TAVIK_PRINTS_ITS_NAME(FaultCase)

class HandlerFault : public OneSpinEditForm, public testing::WithParamInterface<FaultCase> {};

const FaultCase kCases[] = {
    {"on_change_in_a_key_spin_step", Handler::OnChange, true, 1, [](OneSpinEditForm&) {},
     [](OneSpinEditForm& f) { f.Key(WM_KEYDOWN, VK_UP); },
     [](OneSpinEditForm& f) {
         f.Key(WM_KEYDOWN, VK_UP, KF_REPEAT);
         f.Key(WM_KEYUP, VK_UP);
     }},
    {"on_change_at_a_key_spin_release", Handler::OnChange, false, 1,
     [](OneSpinEditForm& f) {
         f.Key(WM_KEYDOWN, VK_UP);
         f.Key(WM_KEYDOWN, VK_UP, KF_REPEAT);
     },
     [](OneSpinEditForm& f) { f.Key(WM_KEYUP, VK_UP); }, [](OneSpinEditForm&) {}},
    {"on_set_increment_on_a_digit_move_in_a_key_spin", Handler::OnSetIncrement, true, 1,
     [](OneSpinEditForm& f) { f.Key(WM_KEYDOWN, VK_UP); }, [](OneSpinEditForm& f) { f.Key(WM_KEYDOWN, VK_LEFT); },
     [](OneSpinEditForm& f) {
         f.Key(WM_KEYUP, VK_LEFT);
         f.Key(WM_KEYUP, VK_UP);
     }},
    {"on_change_in_a_button_tick", Handler::OnChange, true, 2, [](OneSpinEditForm& f) { f.PressUp(); },
     [](OneSpinEditForm& f) { f.Tick(); }, [](OneSpinEditForm& f) { f.ReleaseUp(); }},
    {"on_change_at_a_button_release", Handler::OnChange, false, 1,
     [](OneSpinEditForm& f) {
         f.PressUp();
         f.Tick();
     },
     [](OneSpinEditForm& f) { f.ReleaseUp(); }, [](OneSpinEditForm&) {}},
    {"on_set_increment_on_a_digit_move_in_a_button_spin", Handler::OnSetIncrement, true, 1,
     [](OneSpinEditForm& f) { f.PressUp(); }, [](OneSpinEditForm& f) { f.Key(WM_KEYDOWN, VK_RIGHT); },
     [](OneSpinEditForm& f) {
         f.Key(WM_KEYUP, VK_RIGHT);
         f.ReleaseUp();
     }},
    {"on_change_on_a_typed_digit", Handler::OnChange, true, 1, [](OneSpinEditForm&) {},
     [](OneSpinEditForm& f) { f.Type('7'); }, [](OneSpinEditForm&) {}},
    {"on_set_increment_on_a_typed_digit", Handler::OnSetIncrement, true, 1, [](OneSpinEditForm&) {},
     [](OneSpinEditForm& f) { f.Type('7'); }, [](OneSpinEditForm&) {}},
};

TEST_P(HandlerFault, IsReportedOnceAndLeavesAConsistentWorkingControl) {
    const FaultCase& c = GetParam();
    E->SetTrackSpin(c.trackSpin);
    int calls = 0;
    TNotifyEvent raising = [&calls, &c](TObject*) {
        if (++calls == c.raisingCall) throw EConvertError("Handler failed");
    };
    (c.handler == Handler::OnChange ? E->OnChange : E->OnSetIncrement) = raising;

    c.hold(*this);
    ASSERT_TRUE(Reports().empty()) << "nothing raises before the trigger";
    c.trigger(*this);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Handler failed.");
    EXPECT_EQ(BrokenInvariant(*E), "") << "right after the fault";
    EXPECT_FALSE(TimerRunning()) << "a button spin is cancelled by the report";
    EXPECT_EQ(GetCaptureControl(), nullptr);

    c.release(*this);
    EXPECT_EQ(Reports().size(), 1u) << "reported once";
    EXPECT_EQ(BrokenInvariant(*E), "") << "after the release";
    EXPECT_FALSE(Probe(E).Spinning());
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(Probe(E).UpButton()->State(), bsUp);

    // The program goes on: a key step and a button step each add the increment.
    const double before = E->Value(), increment = E->Increment();
    Key(WM_KEYDOWN, VK_UP);
    Key(WM_KEYUP, VK_UP);
    PressUp();
    ReleaseUp();
    EXPECT_DOUBLE_EQ(E->Value(), before + 2 * increment);
    EXPECT_EQ(BrokenInvariant(*E), "");
    EXPECT_EQ(Reports().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, HandlerFault, testing::ValuesIn(kCases), RowName());

}  // namespace
