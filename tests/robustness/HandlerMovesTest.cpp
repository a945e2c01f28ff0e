// A focus handler that moves its spin edit into another parent, which makes the control's
// window anew there while Qt is still handing the old window the focus: nothing touches the old
// window afterwards (the sanitizer build checks), nothing is reported, and the control goes on
// working in its new parent.
#include <functional>
#include <string>

#include "OneSpinEditForm.h"
#include "TCustomControl.h"
#include "RowName.h"
#include "TTavikSpinEditProbes.h"

namespace {

struct MoveCase {
    const char* name;
    bool movedOnExitOfE;  // else G moves in its OnEnter
    std::function<void(OneSpinEditForm&, TTavikSpinEdit& g)> moveFocus;
};

TAVIK_PRINTS_ITS_NAME(MoveCase)

class HandlerMoves : public OneSpinEditForm, public testing::WithParamInterface<MoveCase> {};

TEST_P(HandlerMoves, TheControlGoesOnInItsNewParent) {
    const MoveCase& c = GetParam();
    TTavikSpinEdit* g = Form().Find<TTavikSpinEdit>("G");
    auto* panel = new TCustomControl(&Form());
    panel->SetParent(&Form());
    panel->SetBounds(160, 0, 140, 100);
    TTavikSpinEdit* moved = c.movedOnExitOfE ? E : g;
    (c.movedOnExitOfE ? E->OnExit : g->OnEnter) = [moved, panel](TObject*) { moved->SetParent(panel); };

    c.moveFocus(*this, *g);
    ProcessEvents();
    EXPECT_TRUE(Reports().empty());
    ASSERT_EQ(moved->Parent(), panel);
    EXPECT_TRUE(moved->HandleAllocated());
    const double before = moved->Value();
    moved->StepUp(moved);
    EXPECT_DOUBLE_EQ(moved->Value(), before + moved->Increment());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HandlerMoves,
    testing::Values(MoveCase{"on_enter_of_the_control_given_the_focus", false, [](auto&, auto& g) { g.SetFocus(); }},
                    MoveCase{"on_enter_of_the_control_clicked", false,
                             [](auto&, auto& g) {
                                 TMessage press{WM_LBUTTONDOWN, MK_LBUTTON,
                                                PointToLParam(Probe(g).TextLeft() + 1, Probe(g).TextTop() + 8), 0};
                                 DeliverMessage(&g, press);
                                 TMessage release{WM_LBUTTONUP, 0, press.LParam, 0};
                                 DeliverMessage(&g, release);
                             }},
                    MoveCase{"on_exit_of_the_control_left", true, [](auto&, auto& g) { g.SetFocus(); }}),
    RowName());

}  // namespace
