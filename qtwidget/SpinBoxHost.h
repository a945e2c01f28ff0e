// The widget inside a Tavik::SpinBox in which the library composes the spin edit: a control host
// that fills the spin box and lays its one control out over all of it but the one-pixel ring
// where the host draws the control's sunken frame. It takes no focus itself: the spin box is its
// focus proxy and hands it the keys and focus changes it gets.
#pragma once

#include "qt/TControlHost.h"

class TTavikSpinEdit;

class TSpinBoxHost : public TControlHost {
public:
    explicit TSpinBoxHost(QWidget* spinBox);

    void SetControl(TTavikSpinEdit* control);
    // An event of the spin box, handled as the host's own.
    void Forward(QEvent* e) { event(e); }

protected:
    bool event(QEvent* e) override;

private:
    void LayOut();

    TTavikSpinEdit* FControl = nullptr;
};
