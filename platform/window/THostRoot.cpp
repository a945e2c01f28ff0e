#include "THostRoot.h"

#include <algorithm>

#include "Dispatch.h"
#include "FirstException.h"
#include "TWindowRoot.h"

namespace {

bool TabReaches(const TWinControl* c) { return c->TabStop() && c->CanFocus(); }

bool Inside(const TControl* c, const TControl* ancestor) {
    for (; c; c = c->Parent())
        if (c == ancestor) return true;
    return false;
}

}  // namespace

const TClassInfo& THostRoot::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<THostRoot>("THostRoot", &TWinControl::StaticClassInfo(), [](auto&) {});
    return info;
}

THostRoot::THostRoot(TPeerFactory peerFactory) : TWinControl(nullptr), FPeerFactory(std::move(peerFactory)) {}

THostRoot::~THostRoot() {
    // The hosted controls go first, while the root is still whole.
    DestroyComponents();
}

std::unique_ptr<ITopLevelPeer> THostRoot::CreateTopLevelPeer() { return FPeerFactory(*this); }

TLayoutHints THostRoot::SizeHints() const {
    int right = 0, bottom = 0;
    int besideWidth = 0, stackedHeight = 0;  // of the controls aligned left or right, top or bottom
    TLayoutHints hints;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        if (!c->Visible()) continue;
        switch (c->Align()) {
            case alNone:
                // A framed control's frame lies one pixel outside it.
                right = std::max(right, c->Left() + c->Width() + 1);
                bottom = std::max(bottom, c->Top() + c->Height() + 1);
                break;
            case alTop:
            case alBottom:
                stackedHeight += c->Height();
                hints.GrowsWidth = true;
                break;
            case alLeft:
            case alRight:
                besideWidth += c->Width();
                hints.GrowsHeight = true;
                break;
            case alClient:  // takes what the others leave
                hints.GrowsWidth = hints.GrowsHeight = true;
                break;
        }
    }
    hints.Width = std::max(right, besideWidth);
    hints.Height = std::max(bottom, stackedHeight);
    return hints;
}

void THostRoot::TopLevelGeometryChanged() {
    const TWindowRoot* root = Root();
    if (!root || FHintsStale) return;
    FHintsStale = true;
    root->Peer().SizeHintsChanged();
}

void THostRoot::Dispatch(TMessage& m) {
    if (m.Msg != CM_SIZEHINTS) return TWinControl::Dispatch(m);
    FHintsStale = false;
    const TWindowRoot* root = Root();
    const TLayoutHints hints = SizeHints();
    if (!root || hints == FHinted) return;
    FHinted = hints;
    root->Peer().SetSizeHints(hints);
}

TWinControl* THostRoot::EdgeControl(bool first) const {
    for (TWinControl* c = FirstInTabOrder(first); c; c = NextInTabOrder(c, first))
        if (TabReaches(c)) return c;
    return nullptr;
}

bool THostRoot::HandleDialogKey(TWinControl* target, uint16_t key, TShiftState shift) {
    if (key != VK_TAB || (shift & (ssCtrl | ssAlt))) return false;
    if (target->Perform(WM_GETDLGCODE) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
    const bool forward = !(shift & ssShift);
    if (target == this || !Inside(target, this)) return false;
    for (TWinControl* next = NextInTabOrder(target, forward); next; next = NextInTabOrder(next, forward))
        if (TabReaches(next)) {
            next->SetFocus();
            return true;
        }
    // Past the last hosted control the key is not ours: the toolkit moves on to its widgets.
    return false;
}

TWinControl* THostRoot::FocusTarget(TFocusReason reason) {
    TWinControl* target = nullptr;
    if (reason == TFocusReason::Tab)
        target = EdgeControl(true);
    else if (reason == TFocusReason::Backtab)
        target = EdgeControl(false);
    else if (const TWindowRoot* root = Root(); root && root->Focus() != this && root->Focus()->CanFocus())
        target = root->Focus();
    else
        target = EdgeControl(true);
    return target ? target : this;
}

void THostRoot::ChildFocused(TWinControl* control) {
    if (control == this || control == FFocusedControl) return;
    TWinControl* old = FFocusedControl;
    // While the old control exits no control is the focused one: an exit handler that moves the
    // focus on enters its own choice, and the control passed by is neither entered nor exited.
    FFocusedControl = nullptr;
    // The window focus has moved already: an exit that raises must not leave the new control
    // focused but never entered.
    const TLiveGuard life(this);
    TFirstException failure;
    if (old) failure.Run([old] { old->Perform(CM_EXIT); });
    if (life.Alive() && !FFocusedControl && control->Focused()) {
        FFocusedControl = control;
        failure.Run([control] { control->Perform(CM_ENTER); });
    }
    failure.RaiseKept();
}

void THostRoot::ChildDefocused(TWinControl* control) {
    if (Inside(FFocusedControl, control)) FFocusedControl = nullptr;
}

void THostRoot::ToolkitFocusLost(TFocusReason reason) {
    // Another widget of the program took the focus: the hosted control exits, as it would for
    // another control of a form. A window that is merely deactivated keeps its control.
    if (reason == TFocusReason::Deactivated || !FFocusedControl) return;
    TWinControl* old = FFocusedControl;
    FFocusedControl = nullptr;
    old->Perform(CM_EXIT);
}
