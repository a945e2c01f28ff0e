/*
 * Hosts library controls in a widget supplied through the peer factory, reporting their size and
 * sharing the keyboard focus with the toolkit. For the size, LayoutChanged signals the peer, and
 * CM_SIZEHINTS later computes the hints and passes them on if they differ from the last ones. For
 * the focus, FirstControl picks where it enters, and TakeDialogKey steps Tab through the controls
 * until none is left in that direction. Both pass over controls that are no tab stop or cannot
 * take the focus.
 */
#include "THostRoot.h"

#include <algorithm>

#include "TWindowRoot.h"
#include "TabOrder.h"

namespace {

bool TabReaches(const TWinControl* c) { return c->TabStop() && c->CanFocus(); }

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
                // A control at top 10 with height 20 needs 10 + 20 + 1 = 31.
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
    // The two extents are not added: a free control reaching 101 and left-aligned ones totalling
    // 80 give 101.
    hints.Width = std::max(right, besideWidth);
    hints.Height = std::max(bottom, stackedHeight);
    return hints;
}

void THostRoot::LayoutChanged() {
    const TWindowRoot* root = Root();
    // One notice covers a burst of changes; the flag holds further ones back until CM_SIZEHINTS
    // clears it.
    if (!root || FHintsStale) return;
    FHintsStale = true;
    root->Peer().SizeHintsChanged();
}

void THostRoot::Dispatch(TMessage& m) {
    if (m.Msg != CM_SIZEHINTS) return TWinControl::Dispatch(m);
    FHintsStale = false;
    const TWindowRoot* root = Root();
    const TLayoutHints hints = SizeHints();
    // FHinted starts at -1 by -1, which no computed hints can equal, so the first ones get
    // through.
    if (!root || hints == FHinted) return;
    FHinted = hints;
    root->Peer().SetSizeHints(hints);
}

TWinControl* THostRoot::EdgeControl(bool first) const {
    for (TWinControl* c = FirstInTabOrder(*this, first); c; c = NextInTabOrder(*this, c, first))
        if (TabReaches(c)) return c;
    return nullptr;
}

bool THostRoot::TakeDialogKey(TWinControl& target, uint16_t key, TShiftState shift, intptr_t dialogCode) {
    if (key != VK_TAB || (shift & (ssCtrl | ssAlt))) return false;
    if (dialogCode & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
    const bool forward = !(shift & ssShift);
    // The root itself, or a window outside it, has no place among the hosted controls to move on
    // from.
    if (&target == this || !target.LiesWithin(this)) return false;
    for (TWinControl* next = NextInTabOrder(*this, &target, forward); next; next = NextInTabOrder(*this, next, forward))
        if (TabReaches(next)) {
            next->SetFocus();
            return true;
        }
    // Past the last hosted control the key is not ours: the toolkit moves on to its widgets.
    return false;
}

TWinControl* THostRoot::FirstControl(TFocusReason reason, TWinControl* last) {
    if (reason == TFocusReason::Tab) return EdgeControl(true);
    if (reason == TFocusReason::Backtab) return EdgeControl(false);
    // Focus that comes back other than by Tab returns to the control that had it, if that can
    // still take it.
    if (last && last != this && last->CanFocus()) return last;
    return EdgeControl(true);
}

// A window that is merely deactivated keeps its control.
bool THostRoot::ExitsWhenFocusLeaves(TFocusReason reason) const { return reason != TFocusReason::Deactivated; }

bool THostRoot::KeepsEarlyFocus(TWinControl&) { return false; }
