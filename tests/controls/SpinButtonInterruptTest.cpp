// A held spin button whose press is interrupted: the focus moved away lets the spin run on to
// the release; hiding, disabling, moving or destroying the button or a window around it ends the
// press as a cancellation does.
#include <functional>

#include "RowName.h"
#include "SpinButtonFixture.h"
#include "TCustomControl.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Sends only the key press, with no WM_KEYUP after it, so a spin begun by VK_UP stays open until
// something else in the test ends it.
void Key(TWinControl* target, uint16_t key) {
    TMessage m{WM_KEYDOWN, key, 1, 0};
    DeliverMessage(target, m);
}

}  // namespace

// The press steps Value from 0 to 1 and the three ticks bring it to 4. Tab comes between them, so
// the ticks run while the other spin edit has the focus, until the first one takes it back.
TEST_F(SpinButtonTest, FocusMovedAwayDuringAButtonSpinLetsItRunToTheReleaseWithOneChange) {
    auto* other = form->Find<TTavikSpinEdit>("Other");
    ASSERT_TRUE(edit->Focused());
    // With TrackSpin off, OnChange is held back until the spin ends, so the count in changes tells
    // how often a spin ended and not how many steps it took.
    edit->SetTrackSpin(false);
    int enters = 0, otherExits = 0;
    edit->OnEnter = [&](TObject*) { ++enters; };
    other->OnExit = [&](TObject*) { ++otherExits; };

    Press(up);
    Key(edit, VK_TAB);
    ASSERT_TRUE(other->Focused()) << "Tab moved the focus while the button is held";
    EXPECT_TRUE(Probe(edit).Spinning()) << "a button spin is not ended by the focus";
    EXPECT_EQ(changes, 0);

    for (int i = 0; i < 3; ++i) Tick(up);
    EXPECT_EQ(edit->Value(), 4) << "every tick steps";
    EXPECT_EQ(changes, 0) << "nothing reported while the button is held";
    EXPECT_TRUE(edit->Focused()) << "the first tick's step took the focus back";
    EXPECT_EQ(enters, 1) << "and only the first";
    EXPECT_EQ(otherExits, 1);

    Release(Inside(up));
    EXPECT_EQ(changes, 1) << "one OnChange, at the release";
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_FALSE(TimerRunning(up));
}

// A key released while the button is held leaves the spin to the button; a key spin over the
// held button runs on the button's press too: the focus moved away leaves it to the button's
// release as well.
TEST_F(SpinButtonTest, FocusMovedAwayDuringAKeySpinOverAHeldButtonLetsItRunToTheRelease) {
    auto* other = form->Find<TTavikSpinEdit>("Other");
    edit->SetTrackSpin(false);
    Press(up);
    // No key went down before this, so the message tests the key release alone against a spin that
    // belongs to the button.
    TMessage shiftUp{WM_KEYUP, VK_SHIFT, 1, 0};
    DeliverMessage(edit, shiftUp);
    const int afterKeyRelease = changes;
    EXPECT_EQ(afterKeyRelease, 0) << "the key's release did not end the button's spin";
    Key(edit, VK_UP);
    Key(edit, VK_TAB);
    ASSERT_TRUE(other->Focused());
    EXPECT_TRUE(Probe(edit).Spinning()) << "the button is still held";
    Tick(up);
    EXPECT_EQ(changes, afterKeyRelease) << "nothing reported while the button is held";
    Release(Inside(up));
    EXPECT_EQ(changes, afterKeyRelease + 1) << "one OnChange, at the release";
    EXPECT_FALSE(Probe(edit).Spinning());
}

// The counterpart of the two tests above: no button is held, so nothing but the key keeps the spin
// open. Tab ends it, and the single step's owed OnChange comes at that moment.
TEST_F(SpinButtonTest, FocusMovedAwayDuringAKeySpinStillEndsIt) {
    auto* other = form->Find<TTavikSpinEdit>("Other");
    edit->SetTrackSpin(false);
    Key(edit, VK_UP);
    Key(edit, VK_TAB);
    ASSERT_TRUE(other->Focused());
    EXPECT_FALSE(Probe(edit).Spinning()) << "the key's release goes to the other control";
    EXPECT_EQ(changes, 1);
}

// What ends a held press, and how the program is put back afterwards.
struct Interruption {
    const char* name;
    std::function<void(SpinButtonTest&)> interrupt;
    // Must undo interrupt far enough that both spin edits take presses again, because the test
    // goes on to press a button of each.
    std::function<void(SpinButtonTest&)> restore;
    // Differs from bsUp only in the row that disables the button itself; disabling the spin edit
    // or a window around it leaves the button's own state at bsUp.
    TButtonState state;  // of the button once interrupted
};

TAVIK_PRINTS_ITS_NAME(Interruption)

class InterruptedPress : public SpinButtonTest, public testing::WithParamInterface<Interruption> {
public:
    void SetUp() override {
        SpinButtonTest::SetUp();
        second = ShowTestForm("object S: TTestForm\n  ClientWidth = 200\n  ClientHeight = 100\nend\n");
        // A window between the form and the spin edit, for the rows that take it away.
        box = new TCustomControl(form.get());
        // Covers y from 0 to 49: the spin edit at y 8 lies in it, while the other one at y 60
        // stays a direct child of the form. Hiding, disabling or destroying the box therefore
        // leaves the other one alone.
        box->SetBounds(0, 0, 200, 50);
        box->SetParent(form.get());
        edit->SetParent(box);
        edit->SetFocus();
        ProcessEvents();
    }
    void TearDown() override {
        second.reset();
        SpinButtonTest::TearDown();
    }

    std::unique_ptr<TTestForm> second;
    // Owned by the form, but one row deletes it through the spin edit's Parent, so the pointer may
    // dangle once interrupt has run.
    TCustomControl* box = nullptr;
};

// The press and one tick bring Value to 2 with no OnChange yet. The interruption must then add
// exactly one OnChange and no step, and later input must find no trace of the old press.
TEST_P(InterruptedPress, EndsAsACancellation) {
    const Interruption& row = GetParam();
    auto* other = form->Find<TTavikSpinEdit>("Other");
    edit->SetTrackSpin(false);
    Press(up);
    Tick(up);
    ASSERT_EQ(edit->Value(), 2);
    ASSERT_EQ(changes, 0);

    row.interrupt(*this);
    EXPECT_EQ(GetCaptureControl(), nullptr) << "the capture is released";
    EXPECT_FALSE(Probe(edit).Spinning()) << "the spin ends";
    EXPECT_EQ(changes, 1) << "with its owed OnChange";
    EXPECT_EQ(edit->Value(), 2) << "and no step";
    EXPECT_FALSE(TimerRunning(up));
    EXPECT_EQ(up->State(), row.state);
    // A tick that arrives late must not step either.
    Tick(up);
    EXPECT_EQ(edit->Value(), 2);

    // The release comes to the first form, where the press began.
    TMessage release{WM_LBUTTONUP, 0, PointToLParam(150, 100), 0};
    // The point (150, 100) is on the bare form, below the box and right of the other spin edit,
    // which ends at x 108.
    DeliverMessage(form.get(), release);
    EXPECT_EQ(changes, 1);

    row.restore(*this);
    const double before = other->Value();
    const TRect r = Probe(other).UpButton()->BoundsRect();
    const TPoint at{int16_t((r.left + r.right) / 2), int16_t((r.top + r.bottom) / 2)};
    TMessage press{WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(at.x, at.y), 0};
    // Delivered by hand because Press and Send address only the first spin edit. The position is
    // relative to the client area of the control that gets the message.
    DeliverMessage(other, press);
    TMessage letGo{WM_LBUTTONUP, 0, PointToLParam(at.x, at.y), 0};
    DeliverMessage(other, letGo);
    EXPECT_EQ(other->Value(), before + other->Increment()) << "the first form's other spin buttons step";

    Press(up);
    Release(Inside(up));
    // One step on from the 2 at which the interrupted press stopped; the release adds none.
    EXPECT_EQ(edit->Value(), 3) << "and so does the interrupted one";
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_TRUE(Reports().empty());
}

// The rows are plain lambdas that reach everything through the fixture they are given. The cast to
// InterruptedPress in the row that moves the spin edit holds because only that suite runs this
// table.
const Interruption kInterruptions[] = {
    {"spin_edit_hidden", [](SpinButtonTest& t) { t.edit->SetVisible(false); },
     [](SpinButtonTest& t) { t.edit->SetVisible(true); }, bsUp},
    {"spin_edit_disabled", [](SpinButtonTest& t) { t.edit->SetEnabled(false); },
     [](SpinButtonTest& t) { t.edit->SetEnabled(true); }, bsUp},
    {"button_hidden", [](SpinButtonTest& t) { t.up->SetVisible(false); },
     [](SpinButtonTest& t) { t.up->SetVisible(true); }, bsUp},
    {"button_disabled", [](SpinButtonTest& t) { t.up->SetEnabled(false); },
     [](SpinButtonTest& t) { t.up->SetEnabled(true); }, bsDisabled},
    {"window_around_it_hidden", [](SpinButtonTest& t) { t.edit->Parent()->SetVisible(false); },
     [](SpinButtonTest& t) { t.edit->Parent()->SetVisible(true); }, bsUp},
    {"window_around_it_disabled", [](SpinButtonTest& t) { t.edit->Parent()->SetEnabled(false); },
     [](SpinButtonTest& t) { t.edit->Parent()->SetEnabled(true); }, bsUp},
    {"form_disabled", [](SpinButtonTest& t) { t.form->SetEnabled(false); },
     [](SpinButtonTest& t) { t.form->SetEnabled(true); }, bsUp},
    {"form_hidden", [](SpinButtonTest& t) { t.form->Hide(); }, [](SpinButtonTest& t) { ShowAndActivate(*t.form); },
     bsUp},
    {"moved_to_another_form",
     [](SpinButtonTest& t) { t.edit->SetParent(static_cast<InterruptedPress&>(t).second.get()); },
     [](SpinButtonTest& t) { t.edit->SetParent(t.form.get()); }, bsUp},
    {"window_around_it_destroyed", [](SpinButtonTest& t) { delete t.edit->Parent(); },
     [](SpinButtonTest& t) { t.edit->SetParent(t.form.get()); }, bsUp},
};

INSTANTIATE_TEST_SUITE_P(Interruptions, InterruptedPress, testing::ValuesIn(kInterruptions), RowName());
