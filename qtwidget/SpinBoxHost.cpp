/*
 * Keeps the control fitted to the host, when it is set and after each resize.
 */
#include "SpinBoxHost.h"

#include <QEvent>

#include "Dispatch.h"
#include "TTavikSpinEdit.h"

TSpinBoxHost::TSpinBoxHost(QWidget* spinBox) : TControlHost(spinBox) {
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(spinBox);
    setGeometry(spinBox->rect());
}

void TSpinBoxHost::SetControl(TTavikSpinEdit* control) {
    FControl = control;
    LayOut();
}

// At 80 by 23 the control gets 78 by 21 at (1, 1); a host narrower than two pixels gives width 0,
// not a negative one.
void TSpinBoxHost::LayOut() {
    if (!FControl) return;
    // The frame lies one pixel outside the control.
    RunGuarded(
        [this] { FControl->SetBounds(1, 1, int16_t(std::max(width() - 2, 0)), int16_t(std::max(height() - 2, 0))); });
}

bool TSpinBoxHost::event(QEvent* e) {
    const bool handled = TControlHost::event(e);
    if (e->type() == QEvent::Resize) LayOut();
    return handled;
}
