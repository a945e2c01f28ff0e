#include "SpinBoxPrivate.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>

#include "Dispatch.h"
#include "Exceptions.h"
#include "LocaleCharacters.h"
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
    ApplyColours();
    ApplyNumberForm();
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
    // Deleting a host whose focus proxy has the focus takes the focus from the spin box on the
    // way: its focus-out must find no host, half destroyed.
    delete std::exchange(host, nullptr);
}

void SpinBoxPrivate::ApplyColours() {
    // The system colours resolve from the host's palette at every paint, so a palette or style
    // sheet set later is followed without a call here. clWindowFrame is the palette's WindowText.
    Run([this](TTavikSpinEdit& s) {
        if (classicColours) {
            s.SetActiveDigitColors(clBlue, clWhite);
            s.SetMarkColor(clBlack);
        } else {
            s.SetActiveDigitColors(clHighlight, clHighlightText);
            s.SetMarkColor(clWindowFrame);
        }
    });
}

bool SpinBoxPrivate::ApplyNumberForm() {
    if (!spin) return false;
    const int explicitSeparator = separatorSet ? (separatorSet->isNull() ? 0 : CodePageByte(*separatorSet)) : -1;
    const int explicitPoint = pointSet.isNull() ? -1 : CodePageByte(pointSet);
    if ((separatorSet && explicitSeparator < 0) || (!pointSet.isNull() && explicitPoint < 0)) return false;
    const QLocale locale = box_->locale();
    const char point = explicitPoint >= 0 ? char(explicitPoint) : LocaleDecimalPoint(locale, char(std::max(explicitSeparator, 0)));
    const char separator = explicitSeparator >= 0 ? char(explicitSeparator) : groupShown ? LocaleGroupSeparator(locale, point) : 0;
    const char oldPoint = spin->DecimalPoint(), oldSeparator = spin->ThousandSeparator();
    if (point == oldPoint && separator == oldSeparator) return true;
    try {
        // No separator between, so that the two never clash on the way.
        spin->SetThousandSeparator(0);
        spin->SetDecimalPoint(point);
        spin->SetThousandSeparator(separator);
    } catch (const ERangeError&) {
        spin->SetThousandSeparator(0);
        spin->SetDecimalPoint(oldPoint);
        spin->SetThousandSeparator(oldSeparator);
        return false;
    }
    return true;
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
