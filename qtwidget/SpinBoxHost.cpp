#include "SpinBoxHost.h"

#include <QEvent>

#include "Dispatch.h"
#include "TTavikSpinEdit.h"

TSpinBoxHost::TSpinBoxHost(QWidget* spinBox) : TControlHost(spinBox) {
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(spinBox);
    setGeometry(spinBox->rect());
}

TSpinBoxHost::~TSpinBoxHost() {
    if (FOrphaned) QuitLibrary(*this);
}

void TSpinBoxHost::SetControl(TTavikSpinEdit* control) {
    FControl = control;
    LayOut();
}

void TSpinBoxHost::Orphan() {
    FOrphaned = true;
    FControl = nullptr;
    // No more of Qt's events for the library's root: the delivery under way sees it, and stops.
    Attach(nullptr);
    hide();
    setParent(nullptr);
    JoinLibrary(*this);
    deleteLater();
}

void TSpinBoxHost::LeaveLibrary() { delete this; }

void TSpinBoxHost::LayOut() {
    if (!FControl) return;
    // The frame lies one pixel outside the control.
    RunGuarded(
        [this] { FControl->SetBounds(1, 1, int16_t(std::max(width() - 2, 0)), int16_t(std::max(height() - 2, 0))); });
}

bool TSpinBoxHost::event(QEvent* e) {
    // A wheel turn goes on to the spin box, which takes it whether it has the focus or not.
    if (e->type() == QEvent::Wheel) {
        e->ignore();
        return false;
    }
    const bool handled = TControlHost::event(e);
    if (e->type() == QEvent::Resize) LayOut();
    return handled;
}
