// The top-level window of the library inside a widget of a toolkit program: the owner and
// parent of the controls that the program hosts there. It has no form of its own: the toolkit's
// window around it is the program's, so Tab moves through the hosted controls in tab order and
// then on to the program's widgets, and the hosted controls exit when the focus leaves for one
// of them.
#pragma once

#include <functional>
#include <memory>

#include "TWinControl.h"
#include "TopLevelPolicy.h"

class THostRoot : public TWinControl, private ITopLevelPolicy {
    TAVIK_CLASS(THostRoot)
public:
    // The toolkit's widget is the program's: the root only borrows it as its peer.
    using TPeerFactory = std::function<std::unique_ptr<ITopLevelPeer>(THostRoot& root)>;
    explicit THostRoot(TPeerFactory peerFactory);
    ~THostRoot() override;

    // What the widget asks a layout for: the hosted controls' extent, their frames included.
    // Aligned controls count only by the size they keep themselves (an alTop control's height,
    // say); a host with aligned controls can grow in the direction they fill.
    TLayoutHints SizeHints() const;
    ITopLevelPolicy& TopLevelPolicy() override { return *this; }

protected:
    std::unique_ptr<ITopLevelPeer> CreateTopLevelPeer() override;
    void Dispatch(TMessage& message) override;

private:
    // The host's policy: Tab (Shift+Tab) from the program's widgets enters the first (last)
    // hosted control that Tab reaches, and moves through them in tab order up to the last
    // (first), after which the key is the toolkit's again; another widget taking the focus
    // makes the hosted control exit; the size hints follow the controls.
    TWinControl* FirstControl(TFocusReason reason, TWinControl* last) override;
    bool TakeDialogKey(TWinControl& target, uint16_t key, TShiftState shift, intptr_t dialogCode) override;
    bool ExitsWhenFocusLeaves(TFocusReason reason) const override;
    bool KeepsEarlyFocus(TWinControl& control) override;
    void LayoutChanged() override;

    // The first (or last) hosted control that Tab may reach, or null.
    TWinControl* EdgeControl(bool first) const;

    TPeerFactory FPeerFactory;
    TLayoutHints FHinted{-1, -1, false, false};
    bool FHintsStale = false;  // the toolkit was told, and has not asked yet
};
