// Holding Up or Down spins: each key-down, repeated ones too, steps once; with TrackSpin off
// OnChange is held back until a key is released.
#include "Exceptions.h"
#include "SpinEditFormFixture.h"
#include "RowName.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Simulates a held arrow key on a control without decimals that starts at 10, and counts OnChange
// calls in one member. A spin begins with a key-down and ends with a key release or the loss of
// the focus; with TrackSpin off, one call is owed at that end if the value moved. The tests end
// the spin in different ways and compare value, spinning state and count.
class InputKeySpin : public SpinEditFormTest {
protected:
    void SetUp() override {
        SpinEditFormTest::SetUp();
        Show(0, '\0', 10, 0);
        // Attached after Show, so setting the starting value is not counted.
        E->OnChange = [this](TObject*) { ++changes; };
    }
    // Makes repeats + 1 key-downs and leaves the key held, so HoldUp(4) takes 10 to 15. A test
    // that needs the release calls KeyUp itself.
    void HoldUp(int repeats) {
        KeyDown(VK_UP);
        for (int i = 0; i < repeats; ++i) KeyDown(VK_UP, KF_REPEAT);
    }
    int changes = 0;
};

TEST_F(InputKeySpin, WithoutTrackSpinOnChangeFiresOnceAtTheRelease) {
    E->SetTrackSpin(false);
    HoldUp(4);
    EXPECT_EQ(E->Value(), 15) << "every key-down steps once";
    EXPECT_TRUE(Probe(E).Spinning());
    EXPECT_EQ(changes, 0);
    KeyUp(VK_UP);
    EXPECT_FALSE(Probe(E).Spinning());
    EXPECT_EQ(changes, 1);
    KeyUp(VK_UP);
    EXPECT_EQ(changes, 1) << "a second release owes nothing";
}

TEST_F(InputKeySpin, WithTrackSpinEveryStepFires) {
    HoldUp(4);
    EXPECT_EQ(changes, 5);
    // The five steps were reported as they came, so the release has nothing to add.
    KeyUp(VK_UP);
    EXPECT_EQ(changes, 5);
}

TEST_F(InputKeySpin, AnotherKeyReleasedWhileUpIsHeldEndsTheSpin) {
    E->SetTrackSpin(false);
    HoldUp(2);
    // Shift's release ends the spin at 13 and delivers the change. Up is still down, and its next
    // repeat steps to 14 as a new spin that owes a change of its own.
    KeyUp(VK_SHIFT, KF_SHIFTDOWN);
    EXPECT_FALSE(Probe(E).Spinning());
    EXPECT_EQ(changes, 1);
    KeyDown(VK_UP, KF_REPEAT);
    EXPECT_TRUE(Probe(E).Spinning()) << "the next repeated key-down starts it again";
    EXPECT_EQ(E->Value(), 14);
    EXPECT_EQ(changes, 1);
    KeyUp(VK_UP);
    EXPECT_EQ(changes, 2);
}

TEST_F(InputKeySpin, LosingTheFocusDuringASpinEndsItAndDeliversTheOwedChange) {
    E->SetTrackSpin(false);
    HoldUp(2);
    G->SetFocus();  // Tab while Up is held; Up's release goes to the new control
    EXPECT_FALSE(Probe(E).Spinning());
    EXPECT_EQ(changes, 1);
    // An immediate call here shows that the end of the spin also lifted the holding back.
    E->SetValue(100);
    EXPECT_EQ(changes, 2) << "later changes are reported at once again";
}

struct FocusLeaving {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*leave)(TTavikSpinEdit& e, TTavikSpinEdit& g);
};
TAVIK_PRINTS_ITS_NAME(FocusLeaving)

class InputKeySpinFocusLeaves : public InputKeySpin, public testing::WithParamInterface<FocusLeaving> {};

// However the control loses the focus, Up's release will not reach it.
TEST_P(InputKeySpinFocusLeaves, TheSpinEndsWithTheOwedChange) {
    E->SetTrackSpin(false);
    HoldUp(2);
    GetParam().leave(*E, *G);
    EXPECT_FALSE(Probe(E).Spinning());
    EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, InputKeySpinFocusLeaves,
                         testing::Values(FocusLeaving{"hidden", [](auto& e, auto&) { e.SetVisible(false); }},
                                         FocusLeaving{"disabled", [](auto& e, auto&) { e.SetEnabled(false); }},
                                         FocusLeaving{"moved_into_another_window",
                                                      [](auto& e, auto& g) { e.SetParent(&g); }}),
                         RowName());

TEST_F(InputKeySpin, AMoveWhoseOwedChangeRaisesStillMoves) {
    E->SetTrackSpin(false);
    HoldUp(2);
    // SetParent passes the exception on to its caller, where a focus move turns it into a report,
    // but by then the new parent is in place and the spin is over.
    E->OnChange = [](TObject*) { throw EConvertError("Change refused"); };
    EXPECT_THROW(E->SetParent(G), EConvertError);
    EXPECT_EQ(E->Parent(), G);
    EXPECT_FALSE(Probe(E).Spinning());
}

TEST_F(InputKeySpin, ASpinDownThatChangesNothingFiresNothing) {
    E->SetMinValue(10);
    E->SetMaxValue(20);
    E->SetTrackSpin(false);
    // Narrowing the range might already have fired OnChange, so the count starts afresh.
    changes = 0;
    // 10 is the lower limit, so both key-downs are clamped and there is no change to owe.
    KeyDown(VK_DOWN);
    KeyDown(VK_DOWN, KF_REPEAT);
    KeyUp(VK_DOWN);
    EXPECT_EQ(E->Value(), 10);
    EXPECT_EQ(changes, 0);
}

}  // namespace
