#include "SpinBoxPrivate.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QStyle>

#include "AnsiText.h"
#include "TControlCanvas.h"
#include "DisplayText.h"
#include "Dispatch.h"
#include "Exceptions.h"
#include "LocaleCharacters.h"
#include "SpinBoxHost.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"
#include "qt/QtAccessibility.h"
#include "qt/QtGuiThread.h"
#include "qt/QtInput.h"
#include "qt/QtText.h"

namespace Tavik {

namespace {

TShiftState ShiftOf(int modifier) {
    switch (modifier) {
        case Qt::ControlModifier: return ssCtrl;
        case Qt::ShiftModifier: return ssShift;
        case Qt::AltModifier: return ssAlt;
        default: return 0;  // none, or one the library's shift state has no flag for
    }
}

}  // namespace

SpinBoxPrivate::SpinBoxPrivate(SpinBox* box) : FBox(box) {
    RequireGuiThread("Tavik::SpinBox");
    JoinLibrary(*this);
    FHost = new TSpinBoxHost(box);
    RunGuarded([this] {
        FSpin = new TTavikSpinEdit(FHost->Root());
        FSpin->SetParent(FHost->Root());
        // The layout sizes the widget: the control fills it, with the hint computed as AutoSize
        // would size it.
        FSpin->SetAutoSize(false);
        FSpin->SetToolkitRules(true);
        FSpin->SetMaxValue(99.99);
    });
    if (!FSpin) return;
    SetQtAccessibleStandIn(*FSpin, box, this);
    FShownExponent = FSpin->ActiveExponent();
    ApplyColours();
    ApplyNumberForm();
    ApplyStepModifier();
    Wire();
    FHost->SetControl(FSpin);
    FToldText = ToQString(FSpin->ShownText());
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
        FSpin->OnDigitRefused = nullptr;
        FSpin->OnStepBy = nullptr;
        FSpin->OnStepsEnabled = nullptr;
        FSpin = nullptr;
    }
    ReleaseHost();
}

void SpinBoxPrivate::ReleaseHost() {
    TSpinBoxHost* host = std::exchange(FHost, nullptr);
    if (!host) return;
    // Deleting a host whose focus proxy has the focus would take the focus from the spin box on
    // the way, half destroyed: without the proxy the host has no focus to give up.
    host->setFocusProxy(nullptr);
    // A slot that deletes the widget runs inside a delivery to the control, whose frames are
    // still on the stack (the host's own event handling, say): they finish first.
    if (InDelivery())
        host->Orphan();
    else
        delete host;
}

QString SpinBoxPrivate::AccessibleText(int& caret) const {
    // text() is the control's ShownText(), prefix and suffix included: the caret's place in one is
    // its place in the other.
    caret = FSpin ? FSpin->ShownActiveIndex() : -1;
    return FBox->text();
}

void SpinBoxPrivate::SetAccessibleValue(double value) { FBox->setValue(value); }

void SpinBoxPrivate::StepAccessible(bool up) {
    if (up)
        FBox->stepUp();
    else
        FBox->stepDown();
}

void SpinBoxPrivate::SetAccessibleCaret(int index) {
    int16_t exponent = 0;
    if (FSpin && FSpin->ShownIndexExponent(index, exponent)) FBox->setActiveDigit(exponent);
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
    const char localeSeparator = LocaleGroupSeparator(locale, point);
    const char separator = explicitSeparator >= 0 ? char(explicitSeparator) : FGroupShown ? localeSeparator : 0;
    // A pasted number may hold the locale's separator, shown or not.
    FSpin->SetPastedSeparator(localeSeparator);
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

void SpinBoxPrivate::ApplyStepModifier() {
    const TShiftState modifier = ShiftOf(FBox->style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, FBox));
    Run([=](TTavikSpinEdit& s) { s.SetStepModifier(modifier); });
}

void SpinBoxPrivate::ApplyValue(double value) {
    Run([&](TTavikSpinEdit& s) {
        // QAbstractSpinBox bounds a value set with wrapping on so.
        if (s.Wrapping() && s.MinValue() != s.MaxValue()) {
            const double rounded = RoundToDecimals(value, s.Decimals());
            if (rounded < s.MinValue())
                value = s.MaxValue();
            else if (rounded > s.MaxValue())
                value = s.MinValue();
        }
        s.SetValue(value);
    });
}

void SpinBoxPrivate::ApplyAsked() {
    if (FShown || !FSpin) return;
    const TProgramChange change(*this);
    if (FAskedDigit && *FAskedDigit != FSpin->ActiveExponent()) {
        const auto n = int16_t(*FAskedDigit);
        Run([=](TTavikSpinEdit& s) { s.SetActiveExponent(n); });
    }
    if (FAskedValue) ApplyValue(*FAskedValue);
}

void SpinBoxPrivate::UserChanged() {
    FAskedValue.reset();
    FAskedDigit.reset();
}

void SpinBoxPrivate::TellText() {
    if (!FSpin || FDestroying) return;
    QString text = ToQString(FSpin->ShownText());
    if (text == FToldText) return;
    FToldText = text;
    emit FBox->textChanged(text);
}

void SpinBoxPrivate::HintMayHaveChanged() {
    if (!FGivenHint) return;
    const QSize given = *FGivenHint;
    if (FBox->sizeHint() != given) FBox->updateGeometry();
}

void SpinBoxPrivate::Run(const std::function<void(TTavikSpinEdit&)>& f) const {
    TTavikSpinEdit* control = FSpin;
    if (!control) return;
    RunGuarded([&] {
        try {
            f(*control);
        } catch (const std::exception& e) {
            // A program's call never opens a message box.
            qWarning("Tavik::SpinBox: %s", e.what());
        }
    });
}

TDelivery SpinBoxPrivate::DeliverKey(const QKeyEvent* event, bool press) {
    TTavikSpinEdit* control = FSpin;
    if (!control) return TDelivery::NotUsed;
    // Asked before each message: a slot may delete the widget on the way.
    const QPointer<SpinBox> box(FBox);
    const auto target = [box, control]() -> TWinControl* {
        return box && box->d->FSpin == control ? control : nullptr;
    };
    return press ? DeliverKeyPress(event, target) : DeliverKeyRelease(event, target);
}

bool SpinBoxPrivate::DeliverWheel(const QWheelEvent* event) {
    if (!FSpin) return false;
    // The host fills the widget: its coordinates are the widget's.
    const TPoint origin = FSpin->ClientOrigin();
    const QPoint p = event->position().toPoint() - QPoint(origin.x, origin.y);
    const int delta = event->angleDelta().y();
    TMessage m{WM_MOUSEWHEEL,
               MouseKeysOf(event->buttons(), event->modifiers()) | (uintptr_t(uint16_t(int16_t(delta))) << 16),
               PointToLParam(p.x(), p.y()), 0};
    DeliverMessage(FSpin, m);
    return m.Result != 0;
}

void SpinBoxPrivate::DeliverTyped(const QString& text) {
    TTavikSpinEdit* control = FSpin;
    const QPointer<SpinBox> box(FBox);
    for (QChar ch : text) {
        if (!box || box->d->FSpin != control || !control) return;
        const int byte = UnicodeToAnsi(ch.unicode());
        if (byte < 0) continue;
        TMessage m{WM_CHAR, uintptr_t(uint8_t(byte)), 1, 0};
        DeliverMessage(control, m);
    }
}

std::string SpinBoxPrivate::CodePageText(const QString& text, const char* what) {
    std::string bytes = FromQString(text);
    static bool warned = false;
    if (!warned && ToQString(bytes) != text) {
        warned = true;
        qWarning("Tavik::SpinBox: the %s holds characters beyond the code page (Windows-1252): they show as \"?\"",
                 what);
    }
    return bytes;
}

void SpinBoxPrivate::Wire() {
    FSpin->OnChange = [this](TObject*) {
        if (*FProgramChange == 0) UserChanged();
        const QPointer<SpinBox> box(FBox);
        const double value = FSpin->Value();
        // As QDoubleSpinBox: the text first, then the value.
        TellText();
        if (box) emit box->valueChanged(value);
    };
    FSpin->OnSetIncrement = [this](TObject*) { IncrementSet(); };
    // The clipboard's text as Qt has it, beyond the library's code page too.
    FSpin->OnPasteRefused = [this](TObject*, const std::string&) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        emit FBox->pasteRefused(clipboard ? clipboard->text() : QString());
    };
    FSpin->OnDigitRefused = [this](TObject*, char digit) {
        emit FBox->digitRefused(QChar(char16_t(AnsiToUnicode(uint8_t(digit)))));
    };
    // The input's steps go through the widget's virtual functions, which a subclass may take over.
    FSpin->OnStepBy = [this](TObject*, int steps) { FBox->stepBy(steps); };
    FSpin->OnStepsEnabled = [this](TObject*) {
        const SpinBox::StepEnabled enabled = FBox->stepEnabled();
        return TStepDirections((enabled & SpinBox::StepUpEnabled ? sdUp : sdNone) |
                               (enabled & SpinBox::StepDownEnabled ? sdDown : sdNone));
    };
}

void SpinBoxPrivate::IncrementSet() {
    if (*FProgramChange == 0) UserChanged();
    // The control tells a new increment; the active digit may or may not have moved with it.
    const int exponent = FSpin->ActiveExponent();
    const double increment = FSpin->Increment();
    const QPointer<SpinBox> box(FBox);
    if (exponent != FShownExponent) {
        FShownExponent = exponent;
        emit box->activeDigitChanged(exponent);
        if (!box) return;
    }
    emit box->incrementChanged(increment);
}

}  // namespace Tavik
