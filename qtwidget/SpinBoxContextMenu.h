// The context menu of a Tavik::SpinBox, on the right button and the Menu key (or wherever Qt's
// context-menu policy asks for it): Copy, Paste, Step up and Step down, as QAbstractSpinBox
// offers them.
#pragma once

class QContextMenuEvent;

namespace Tavik {

class SpinBox;
class SpinBoxPrivate;

class TSpinBoxContextMenu {
public:
    TSpinBoxContextMenu(SpinBox* box, SpinBoxPrivate& behind);

    // Shows the menu where the event asks, and acts on the choice once it is closed; the widget
    // may be gone by then (a slot run while the menu was open may delete it), and so may this.
    void Open(const QContextMenuEvent& event);

private:
    SpinBox* FBox;
    SpinBoxPrivate& FBehind;
};

}  // namespace Tavik
