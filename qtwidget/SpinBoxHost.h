// The widget inside a Tavik::SpinBox in which the library composes the spin edit: a control host
// that fills the spin box and lays its one control out over all of it but the one-pixel ring
// where the host draws the control's sunken frame. It takes no focus itself: the spin box is its
// focus proxy and hands it the focus changes it gets; keys, wheel turns and typed text go from
// the spin box to the control straight.
#pragma once

#include "qt/LibrarySession.h"
#include "qt/TControlHost.h"

class TTavikSpinEdit;

class TSpinBoxHost : public TControlHost, private TLibraryUser {
public:
    explicit TSpinBoxHost(QWidget* spinBox);
    ~TSpinBoxHost() override;

    void SetControl(TTavikSpinEdit* control);
    // An event of the spin box, handled as the host's own.
    void Forward(QEvent* e) { event(e); }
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
};
