// The top-level window of the library inside a widget of a toolkit program: the owner and
// parent of the controls that the program hosts there. It has no form of its own: the toolkit's
// window around it is the program's, so Tab moves through the hosted controls in tab order and
// then on to the program's widgets, and the hosted controls exit when the focus leaves for one
// of them.
#pragma once

#include <functional>
#include <memory>

#include "TWinControl.h"

class THostRoot : public TWinControl {
    TAVIK_CLASS(THostRoot)
public:
    // The toolkit's widget is the program's: the root only borrows it as its peer.
    using TPeerFactory = std::function<std::unique_ptr<ITopLevelPeer>(THostRoot& root)>;
    explicit THostRoot(TPeerFactory peerFactory);
    ~THostRoot() override;

    // The hosted controls' extent, their frames included: what the widget asks a layout for.
    // Aligned controls take their size from the root and do not count.
    TPoint Extent() const;

    bool HandleDialogKey(TWinControl* target, uint16_t key, TShiftState shift) override;
    TWinControl* FocusTarget(TFocusReason reason) override;
    void ChildFocused(TWinControl* control) override;
    void ChildDefocused(TWinControl* control) override;
    void ToolkitFocusLost(TFocusReason reason) override;
    void TopLevelGeometryChanged() override;

protected:
    std::unique_ptr<ITopLevelPeer> CreateTopLevelPeer() override;

private:
    // The first (or last) hosted control that Tab may reach, or null.
    TWinControl* EdgeControl(bool first) const;

    TPeerFactory FPeerFactory;
    TWinControl* FFocusedControl = nullptr;
    TPoint FHintedExtent{-1, -1};
};
