/*
 * Answers with fixed defaults and leaves the inherited empty LayoutChanged as it is.
 */
#include "TopLevelPolicy.h"

namespace {

class TPlainTopLevelPolicy : public ITopLevelPolicy {
public:
    TWinControl* FirstControl(TFocusReason, TWinControl* last) override { return last; }
    bool TakeDialogKey(TWinControl&, uint16_t, TShiftState, intptr_t) override { return false; }
    bool ExitsWhenFocusLeaves(TFocusReason) const override { return false; }
    bool KeepsEarlyFocus(TWinControl&) override { return false; }
};

}  // namespace

ITopLevelPolicy& PlainTopLevelPolicy() {
    // Having no state, one object made on the first call can serve every top level.
    static TPlainTopLevelPolicy policy;
    return policy;
}
