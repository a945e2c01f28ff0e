// The control laid out for a face that draws its own frame and spin buttons: its own buttons are
// hidden and nothing of them is drawn, the text band reaches the client area's right edge, and
// the face's presses go to the hidden buttons, so that they step, repeat, spin, end and are
// cancelled exactly as presses on the buttons themselves are.
#include "RowName.h"
#include "SpinButtonFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

class SpinEditFace : public SpinButtonTest {
protected:
    void SetUp() override {
        SpinButtonTest::SetUp();
        edit->SetFace(TSpinEditFace{false, taRightJustify, true});
        edit->OnSpinButtonChange = [this](TObject*) { ++buttonChanges; };
        edit->Update();
    }
    int buttonChanges = 0;
};

TEST_F(SpinEditFace, HidesItsButtonsAndDrawsToTheRightEdge) {
    EXPECT_FALSE(up->Visible());
    EXPECT_FALSE(Probe(edit).DownButton()->Visible());
    EXPECT_EQ(Probe(edit).Layout().AreaRight(), edit->ClientWidth());
    EXPECT_EQ(Probe(edit).TextRight(), edit->ClientWidth() - TSpinEditLayout::FaceMargin);
    // Where the buttons were, nothing of their faces (the digits end there now).
    const TRect buttons = up->BoundsRect();
    int faces = 0;
    for (int y = 0; y < edit->ClientHeight(); ++y)
        for (int x = std::max<int>(buttons.left, 0); x < edit->ClientWidth(); ++x)
            faces += ClientPixel(*edit, x, y) == 0xC0C0C0u;  // clBtnFace of the classic scheme
    EXPECT_EQ(faces, 0);
    EXPECT_EQ(ClientPixel(*edit, edit->ClientWidth() - 1, 1), 0xFFFFFFu) << "the field to the edge";
    // Back to the class library's layout: the buttons are drawn again.
    edit->SetFace(TSpinEditFace{});
    edit->Update();
    EXPECT_TRUE(up->Visible());
    EXPECT_EQ(ClientPixel(*edit, up->Left() + 2, 3), 0xC0C0C0u) << "a face again";
    EXPECT_EQ(Probe(edit).Layout().AreaRight(), up->Left());
}

TEST_F(SpinEditFace, PressStepsRepeatsAndEndsAsTheButtonsOwn) {
    edit->SetTrackSpin(false);
    edit->PressSpinButton(1, 0, false);
    EXPECT_EQ(edit->Value(), 1) << "a step at once";
    EXPECT_TRUE(Probe(edit).Spinning());
    EXPECT_EQ(edit->HeldSpinButton(), 1);
    EXPECT_EQ(edit->PressedSpinButton(), 1);
    EXPECT_EQ(Countdown(up), kDelay);
    Tick(up);
    EXPECT_EQ(edit->Value(), 2);
    EXPECT_EQ(Countdown(up), kInterval);
    edit->TrackSpinButton(false);
    EXPECT_EQ(edit->PressedSpinButton(), 0) << "off the button: drawn up";
    EXPECT_EQ(edit->HeldSpinButton(), 1) << "but still held";
    Tick(up);
    EXPECT_EQ(edit->Value(), 2) << "no step off the button";
    edit->TrackSpinButton(true);
    Tick(up);
    EXPECT_EQ(edit->Value(), 3);
    EXPECT_EQ(changes, 0);
    edit->ReleaseSpinButton(true);
    EXPECT_EQ(edit->Value(), 3) << "a release never steps";
    EXPECT_EQ(changes, 1) << "the held-back change, once";
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_FALSE(TimerRunning(up));
    EXPECT_EQ(edit->HeldSpinButton(), 0);
    EXPECT_EQ(buttonChanges, 2) << "the press and the release told";
}

TEST_F(SpinEditFace, ModifierAndDoubleClickAsOnTheButtons) {
    edit->SetToolkitRules(true);
    edit->SetStepModifier(ssCtrl);
    edit->PressSpinButton(-1, ssCtrl, false);
    edit->ReleaseSpinButton(true);
    EXPECT_EQ(edit->Value(), -10) << "ten steps with the step modifier";
    edit->PressSpinButton(1, 0, false);
    edit->ReleaseSpinButton(true);
    edit->PressSpinButton(1, 0, true);
    edit->ReleaseSpinButton(true);
    EXPECT_EQ(edit->Value(), -8) << "a double click's second press steps too";
}

// Whatever ends the press early, it ends as a release off the button: the spin ends with its
// owed change, no step is taken, the timer stops.
struct CancelRow {
    const char* name;
    std::function<void(SpinEditFace&)> cancel;
};
TAVIK_PRINTS_ITS_NAME(CancelRow)

class SpinEditFaceCancelled : public SpinEditFace, public testing::WithParamInterface<CancelRow> {};

TEST_P(SpinEditFaceCancelled, EndsAsAReleaseOffTheButton) {
    edit->SetTrackSpin(false);
    edit->PressSpinButton(1, 0, false);
    Tick(up);
    ASSERT_EQ(edit->Value(), 2);
    GetParam().cancel(*this);
    EXPECT_EQ(edit->HeldSpinButton(), 0);
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_FALSE(TimerRunning(up));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit->Value(), 2);
    EXPECT_EQ(buttonChanges, 2) << "the face is told, to draw the button up";
    edit->ReleaseSpinButton(true);
    EXPECT_EQ(edit->Value(), 2) << "a late release does nothing";
}

INSTANTIATE_TEST_SUITE_P(Faces, SpinEditFaceCancelled,
                         testing::Values(CancelRow{"by_the_face", [](SpinEditFace& t) { t.edit->CancelSpinButton(); }},
                                         CancelRow{"by_cancel_mode",
                                                   [](SpinEditFace& t) {
                                                       TMessage m{WM_CANCELMODE, 0, 0, 0};
                                                       DeliverMessage(t.edit, m);
                                                   }},
                                         CancelRow{"by_disabling_the_control",
                                                   [](SpinEditFace& t) { t.edit->SetEnabled(false); }}),
                         RowName());

}  // namespace
