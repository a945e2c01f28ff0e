#include "SpinBoxHost.h"

#include <QEvent>

#include "Dispatch.h"
#include "TTavikSpinEdit.h"

TSpinBoxHost::TSpinBoxHost(QWidget* spinBox) : TControlHost(spinBox) {
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(spinBox);
    SetColourSource(spinBox);
    setGeometry(spinBox->rect());
    ColoursChanged();
}

void TSpinBoxHost::ColoursChanged() {
    QEvent change(QEvent::PaletteChange);
    event(&change);
}

TSpinBoxHost::~TSpinBoxHost() {
    if (FOrphaned) QuitLibrary(*this);
}

void TSpinBoxHost::SetControl(TTavikSpinEdit* control) {
    FControl = control;
    LayOut();
}

void TSpinBoxHost::SetFramed(bool framed) {
    if (framed == FFramed) return;
    FFramed = framed;
    LayOut();
}

void TSpinBoxHost::Orphan() {
    FOrphaned = true;
    FControl = nullptr;
    SetColourSource(nullptr);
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
    const int ring = FFramed ? 1 : 0;
    RunGuarded([this, ring] {
        FControl->SetBounds(int16_t(ring), int16_t(ring), int16_t(std::max(width() - 2 * ring, 0)),
                            int16_t(std::max(height() - 2 * ring, 0)));
    });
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
