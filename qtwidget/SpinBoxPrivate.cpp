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

SpinBoxPrivate::SpinBoxPrivate(SpinBox* box) : FBox(box) {
    JoinLibrary(*this);
    FHost = new TSpinBoxHost(box);
    RunGuarded([this] {
        FSpin = new TTavikSpinEdit(FHost->Root());
        FSpin->SetParent(FHost->Root());
        // The layout sizes the widget: the control fills it, with the hint computed as AutoSize
        // would size it.
        FSpin->SetAutoSize(false);
        FSpin->SetMaxValue(99.99);
    });
    if (!FSpin) return;
    SetQtAccessibleStandIn(*FSpin, box);
    FShownExponent = FSpin->ActiveExponent();
    ApplyColours();
    ApplyNumberForm();
    Wire();
    FHost->SetControl(FSpin);
}

SpinBoxPrivate::~SpinBoxPrivate() {
    if (!FHost) return;  // the library has stopped already
    QuitLibrary(*this);
    LeaveLibrary();
}

void SpinBoxPrivate::LeaveLibrary() {
    if (FSpin) {
        SetQtAccessibleStandIn(*FSpin, nullptr);
        // The control goes with the host's root, and no signal comes of it on the way.
        FSpin->OnChange = nullptr;
        FSpin->OnSetIncrement = nullptr;
        FSpin->OnPasteRefused = nullptr;
        FSpin = nullptr;
    }
    // Deleting a host whose focus proxy has the focus takes the focus from the spin box on the
    // way: its focus-out must find no host, half destroyed.
    delete std::exchange(FHost, nullptr);
}

void SpinBoxPrivate::ApplyColours() {
    // The system colours resolve from the host's palette at every paint, so a palette or style
    // sheet set later is followed without a call here. clWindowFrame is the palette's WindowText.
    Run([this](TTavikSpinEdit& s) {
        if (FClassicColours) {
            s.SetActiveDigitColors(clBlue, clWhite);
            s.SetMarkColor(clBlack);
        } else {
            s.SetActiveDigitColors(clHighlight, clHighlightText);
            s.SetMarkColor(clWindowFrame);
        }
    });
}

bool SpinBoxPrivate::ApplyNumberForm() {
    if (!FSpin) return false;
    const int explicitSeparator = FSeparatorSet ? (FSeparatorSet->isNull() ? 0 : CodePageByte(*FSeparatorSet)) : -1;
    const int explicitPoint = FPointSet.isNull() ? -1 : CodePageByte(FPointSet);
    if ((FSeparatorSet && explicitSeparator < 0) || (!FPointSet.isNull() && explicitPoint < 0)) return false;
    const QLocale locale = FBox->locale();
    const char point =
        explicitPoint >= 0 ? char(explicitPoint) : LocaleDecimalPoint(locale, char(std::max(explicitSeparator, 0)));
    const char separator = explicitSeparator >= 0 ? char(explicitSeparator)
                           : FGroupShown          ? LocaleGroupSeparator(locale, point)
                                                  : 0;
    const char oldPoint = FSpin->DecimalPoint(), oldSeparator = FSpin->ThousandSeparator();
    if (point == oldPoint && separator == oldSeparator) return true;
    try {
        // No separator between, so that the two never clash on the way.
        FSpin->SetThousandSeparator(0);
        FSpin->SetDecimalPoint(point);
        FSpin->SetThousandSeparator(separator);
    } catch (const ERangeError&) {
        FSpin->SetThousandSeparator(0);
        FSpin->SetDecimalPoint(oldPoint);
        FSpin->SetThousandSeparator(oldSeparator);
        return false;
    }
    return true;
}

void SpinBoxPrivate::HintMayHaveChanged() {
    if (!FGivenHint) return;
    const QSize given = *FGivenHint;
    if (FBox->sizeHint() != given) FBox->updateGeometry();
}

void SpinBoxPrivate::Run(const std::function<void(TTavikSpinEdit&)>& f) const {
    if (TTavikSpinEdit* control = FSpin) RunGuarded([&] { f(*control); });
}

void SpinBoxPrivate::Wire() {
    FSpin->OnChange = [this](TObject*) { emit FBox->valueChanged(FSpin->Value()); };
    FSpin->OnSetIncrement = [this](TObject*) { IncrementSet(); };
    // The clipboard's text as Qt has it, beyond the library's code page too.
    FSpin->OnPasteRefused = [this](TObject*, const std::string&) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        emit FBox->pasteRefused(clipboard ? clipboard->text() : QString());
    };
}

void SpinBoxPrivate::IncrementSet() {
    // The control tells a new increment; the active digit may or may not have moved with it.
    const int exponent = FSpin->ActiveExponent();
    const double increment = FSpin->Increment();
    if (exponent != FShownExponent) {
        FShownExponent = exponent;
        emit FBox->activeDigitChanged(exponent);
    }
    emit FBox->incrementChanged(increment);
}

}  // namespace Tavik
