// The widget inside a Tavik::SpinBox in which the library composes the spin edit: a control host
// on the spin box's edit field, with its one control over all of it, or (framed, the classic
// look) over all of the spin box but the one-pixel ring where the host draws the control's sunken
// frame. It takes no focus itself: the spin box is its focus proxy and hands it the focus changes
// it gets; keys, wheel turns and typed text go from the spin box to the control straight. Its
// colours are the spin box's, which style sheets style.
#pragma once

#include "qt/LibrarySession.h"
#include "qt/TControlHost.h"

class TTavikSpinEdit;

class TSpinBoxHost : public TControlHost, private TLibraryUser {
public:
    explicit TSpinBoxHost(QWidget* spinBox);
    ~TSpinBoxHost() override;

    void SetControl(TTavikSpinEdit* control);
    // The control inside the sunken frame's ring, or over all of the host.
    void SetFramed(bool framed);
    // An event of the spin box, handled as the host's own.
    void Forward(QEvent* e) { event(e); }
    // The spin box's palette changed: the control's colours follow it.
    void ColoursChanged();
    // The spin box goes while the library delivers to its control: the host leaves it at once,
    // hidden and without a parent, and is deleted once the event loop takes over again (or
    // when the library stops, if that comes first).
    void Orphan();

protected:
    bool event(QEvent* e) override;

private:
    void LayOut();
    void LeaveLibrary() override;

    TTavikSpinEdit* FControl = nullptr;
    bool FOrphaned = false;
    bool FFramed = true;
};
