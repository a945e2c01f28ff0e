// Tabbing moves the focus between spin edits: the one entered shows its blue box at once, the
// one left its underline, even when a handler of the exit raises.
#include <functional>

#include "Exceptions.h"
#include "RowName.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

// Checks the focus display by reading pixels from the client areas of two spin edits: the box
// colour among the digits, or a full line in the pen colour under the active one. One test tabs
// from the first control to the second and back and compares paint cycle counts to prove that the
// drawing was immediate. A table then moves the focus while a handler throws during the exit, and
// requires the move to complete and the error to turn up once in the report list.
class InputFocus : public SpinEditFormTest {
protected:
    static bool ShowsBox(const TTavikSpinEdit& c) { return HasColour(c, kBox); }
    static bool ShowsUnderline(const TTavikSpinEdit& c) {
        // The underline lies in the pixel row at the rectangle's bottom, just below the digit
        // cell, and must span its full width; one pixel of another colour means no underline.
        const TRect& a = Probe(c).ActiveRect();
        for (int x = a.left; x < a.right; ++x)
            if (ClientPixel(c, x, a.bottom) != kPen) return false;
        return true;
    }
    static bool HasColour(const TTavikSpinEdit& c, uint32_t rgb) {
        // The scan ends at the up button, so colours drawn on the buttons cannot count as the box.
        for (int y = Probe(c).TextTop(); y < Probe(c).TextTop() + Probe(c).DigitHeight(); ++y)
            for (int x = 0; x < Probe(c).UpButton()->Left(); ++x)
                if (ClientPixel(c, x, y) == rgb) return true;
        return false;
    }
};

TEST_F(InputFocus, TabbingShowsTheBoxInTheControlEnteredAndTheUnderlineInTheOneLeft) {
    Show(2, '\0', 12.5, 0);
    // Outstanding paint of G is done now, so that it does not add to the cycle counts taken below.
    G->Update();
    ASSERT_TRUE(ShowsBox(*E));
    const int cyclesE = E->PaintCycleCount(), cyclesG = G->PaintCycleCount();

    // KeyDown gives back the key code left after handling, and 0 means that it was consumed.
    EXPECT_EQ(KeyDown(VK_TAB), 0u) << "the form takes Tab";
    ASSERT_TRUE(G->Focused());
    EXPECT_TRUE(ShowsBox(*G));
    EXPECT_FALSE(ShowsUnderline(*G));
    EXPECT_FALSE(ShowsBox(*E));
    EXPECT_TRUE(ShowsUnderline(*E));

    // The focus is on G now, so the key has to be sent there.
    EXPECT_EQ(KeyDown(VK_TAB, KF_SHIFTDOWN, G), 0u);
    ASSERT_TRUE(E->Focused());
    EXPECT_TRUE(ShowsBox(*E));
    EXPECT_FALSE(ShowsBox(*G));
    EXPECT_TRUE(ShowsUnderline(*G));
    EXPECT_EQ(E->PaintCycleCount(), cyclesE) << "drawn at once, without a paint cycle";
    EXPECT_EQ(G->PaintCycleCount(), cyclesG);
}

TEST_F(InputFocus, ArrowKeysStayWithTheControl) {
    Show(2, '\0', 12.5, 0);
    for (uint16_t key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
        KeyDown(key);
        // The release ends the spin that Up or Down started before the next key is tried.
        KeyUp(key);
        EXPECT_TRUE(E->Focused()) << "key " << key;
    }
    // The mask allows other bits in the answer.
    EXPECT_EQ(E->Perform(WM_GETDLGCODE) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

// A focus move whose exit raises: what raises, and how the focus moves.
enum class Raising { OnExit, OwedOnChange };
enum class Move { Tab, Click, SetFocus };

struct FailedExit {
    const char* name;
    Raising raising;
    Move move;
};

TAVIK_PRINTS_ITS_NAME(FailedExit)

class InputFocusFailedExit : public InputFocus, public testing::WithParamInterface<FailedExit> {};

// Neither source of the exception may stop the move halfway: G must be entered once, E must have
// lost its box and its spin, and the exception has to arrive as a report instead of reaching this
// test.
TEST_P(InputFocusFailedExit, StillEntersTheNewControlThenReportsOnce) {
    const FailedExit& row = GetParam();
    Show(2, '\0', 12.5, 0);
    G->Update();
    int enters = 0;
    G->OnEnter = [&](TObject*) { ++enters; };
    const TNotifyEvent refuse = [](TObject*) { throw EInvalidOperation("Exit refused"); };
    if (row.raising == Raising::OnExit) {
        E->OnExit = refuse;
    } else {
        E->SetTrackSpin(false);  // the spin's change is owed until the exit ends it
        E->OnChange = refuse;
        // No release follows, so the step from 12.5 to 13.5 is still unreported when the focus
        // moves.
        KeyDown(VK_UP);
    }
    switch (row.move) {
        case Move::Tab: KeyDown(VK_TAB); break;
        case Move::Click: {
            // The click is built by hand and delivered to G; the point lies one pixel inside its
            // text, and the release reuses it.
            TMessage press{WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(Probe(G).TextLeft() + 1, Probe(G).TextTop() + 8),
                           0};
            DeliverMessage(G, press);
            TMessage release{WM_LBUTTONUP, 0, press.LParam, 0};
            DeliverMessage(G, release);
            break;
        }
        case Move::SetFocus: G->SetFocus(); break;
    }
    ASSERT_TRUE(G->Focused());
    EXPECT_EQ(enters, 1) << "the new control is entered";
    EXPECT_TRUE(ShowsBox(*G));
    EXPECT_FALSE(ShowsBox(*E)) << "and the old one has exited";
    EXPECT_TRUE(ShowsUnderline(*E));
    EXPECT_FALSE(Probe(E).Spinning());
    // Fatal, because the next check reads the first report.
    ASSERT_EQ(Reports().size(), 1u) << "reported once, afterwards";
    // The report ends with a full stop that the thrown message lacks.
    EXPECT_EQ(Reports()[0].Text, "Exit refused.");
}

INSTANTIATE_TEST_SUITE_P(
    Moves, InputFocusFailedExit,
    testing::Values(FailedExit{"on_exit_raises_at_tab", Raising::OnExit, Move::Tab},
                    FailedExit{"on_exit_raises_at_a_click", Raising::OnExit, Move::Click},
                    FailedExit{"on_exit_raises_at_set_focus", Raising::OnExit, Move::SetFocus},
                    FailedExit{"owed_change_raises_at_tab_while_up_is_held", Raising::OwedOnChange, Move::Tab},
                    FailedExit{"owed_change_raises_at_a_click_while_up_is_held", Raising::OwedOnChange, Move::Click}),
    RowName());

}  // namespace
