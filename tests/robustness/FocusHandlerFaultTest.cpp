// An OnEnter or OnExit handler that raises: the error is reported once, and the control still
// shows where the focus went (the box on the control entered, the underline on the one left)
// and still ends a spin at the loss of the focus.
#include <functional>
#include <string>

#include "Exceptions.h"
#include "OneSpinEditForm.h"
#include "ShownPixels.h"

namespace {

struct FocusFaultCase {
    const char* name;
    bool raiseOnExitOfE;  // else G's OnEnter raises
    bool spinning;        // Up is held on E when the focus moves
};

std::ostream& operator<<(std::ostream& os, const FocusFaultCase& c) { return os << c.name; }

class FocusHandlerFault : public OneSpinEditForm, public testing::WithParamInterface<FocusFaultCase> {};

TEST_P(FocusHandlerFault, LeavesTheDigitsDrawnForTheFocusAndTheSpinEnded) {
    const FocusFaultCase& c = GetParam();
    TTavikSpinEdit* g = Form().Find<TTavikSpinEdit>("G");
    const TNotifyEvent raising = [](TObject*) { throw EConvertError("Handler failed"); };
    (c.raiseOnExitOfE ? E->OnExit : g->OnEnter) = raising;
    if (c.spinning) Key(WM_KEYDOWN, VK_UP);

    g->SetFocus();
    ProcessEvents();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Handler failed.");
    EXPECT_FALSE(E->Spinning()) << "the control left ends its spin";
    TTavikSpinEdit& raiser = c.raiseOnExitOfE ? *E : *g;
    EXPECT_EQ(StalePixels(raiser), "") << "the control whose handler raised";
}

INSTANTIATE_TEST_SUITE_P(Faults, FocusHandlerFault,
                         testing::Values(FocusFaultCase{"OnEnter_of_the_control_entered", false, false},
                                         FocusFaultCase{"OnExit_of_the_control_left", true, false},
                                         FocusFaultCase{"OnExit_of_the_control_left_in_a_key_spin", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
