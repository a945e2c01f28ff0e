#include "SpinBoxPrivate.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>

#include "Dispatch.h"
#include "SpinBoxHost.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"
#include "qt/QtAccessibility.h"

namespace Tavik {

SpinBoxPrivate::SpinBoxPrivate(SpinBox* box) : box_(box) {
    JoinLibrary(*this);
    host = new TSpinBoxHost(box);
    RunGuarded([this] {
        spin = new TTavikSpinEdit(host->Root());
        spin->SetParent(host->Root());
        // The layout sizes the widget: the control fills it, with the hint computed as AutoSize
        // would size it.
        spin->SetAutoSize(false);
        spin->SetMaxValue(99.99);
    });
    if (!spin) return;
    SetQtAccessibleStandIn(*spin, box);
    shownExponent_ = spin->ActiveExponent();
    Wire();
    host->SetControl(spin);
}

SpinBoxPrivate::~SpinBoxPrivate() {
    if (!host) return;  // the library has stopped already
    QuitLibrary(*this);
    LeaveLibrary();
}

void SpinBoxPrivate::LeaveLibrary() {
    if (spin) {
        SetQtAccessibleStandIn(*spin, nullptr);
        // The control goes with the host's root, and no signal comes of it on the way.
        spin->OnChange = nullptr;
        spin->OnSetIncrement = nullptr;
        spin->OnPasteRefused = nullptr;
        spin = nullptr;
    }
    // Emptied first: the host's going moves the focus, and the spin box's focus events ask for it.
    delete std::exchange(host, nullptr);
}

void SpinBoxPrivate::Run(const std::function<void(TTavikSpinEdit&)>& f) const {
    if (TTavikSpinEdit* control = spin) RunGuarded([&] { f(*control); });
}

void SpinBoxPrivate::Wire() {
    spin->OnChange = [this](TObject*) { emit box_->valueChanged(spin->Value()); };
    spin->OnSetIncrement = [this](TObject*) { IncrementSet(); };
    // The clipboard's text as Qt has it, beyond the library's code page too.
    spin->OnPasteRefused = [this](TObject*, const std::string&) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        emit box_->pasteRefused(clipboard ? clipboard->text() : QString());
    };
}

void SpinBoxPrivate::IncrementSet() {
    // The control tells a new increment; the active digit may or may not have moved with it.
    const int exponent = spin->ActiveExponent();
    const double increment = spin->Increment();
    if (exponent != shownExponent_) {
        shownExponent_ = exponent;
        emit box_->activeDigitChanged(exponent);
    }
    emit box_->incrementChanged(increment);
}

}  // namespace Tavik
