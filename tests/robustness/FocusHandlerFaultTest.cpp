// An OnEnter handler that raises: the error is reported once, and both controls still show
// where the focus went, the box on the control entered and the underline on the one left.
#include "Exceptions.h"
#include "OneSpinEditForm.h"
#include "ShownPixels.h"

namespace {

class FocusHandlerFault : public OneSpinEditForm {};

TEST_F(FocusHandlerFault, ARaisingOnEnterLeavesTheDigitsDrawnForTheNewFocus) {
    TTavikSpinEdit* g = Form().Find<TTavikSpinEdit>("G");
    g->OnEnter = [](TObject*) { throw EConvertError("Handler failed"); };
    g->SetFocus();
    ProcessEvents();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Handler failed.");
    ASSERT_TRUE(g->Focused());
    EXPECT_EQ(StalePixels(*g), "") << "the control entered";
    EXPECT_EQ(StalePixels(*E), "") << "the control left";
}

}  // namespace
