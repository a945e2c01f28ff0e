#include "Tavik/spinbox.h"

#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <cmath>
#include <optional>

#include "AnsiText.h"
#include "Exceptions.h"
#include "SpinBoxHost.h"
#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "qt/QtText.h"

namespace Tavik {

namespace {

bool Finite(double v, const char* what) {
    if (std::isfinite(v)) return true;
    qWarning("Tavik::SpinBox: a %s that is not finite is refused", what);
    return false;
}

}  // namespace

SpinBox::SpinBox(QWidget* parent) : QWidget(parent), d(std::make_unique<SpinBoxPrivate>(this)) {
    // As QAbstractSpinBox's: a turn of the wheel over it focuses it too.
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::SpinBox));
    setAttribute(Qt::WA_KeyCompression, false);
    setAttribute(Qt::WA_InputMethodEnabled);
    // The style draws the hovered button, as it does a QAbstractSpinBox's.
    setAttribute(Qt::WA_Hover);
    d->ApplyLook();
}

SpinBox::~SpinBox() {
    // A widget being destroyed emits nothing, editingFinished() at the loss of the focus neither.
    d->FDestroying = true;
    blockSignals(true);
    d.reset();
}

double SpinBox::value() const { return d->FSpin ? d->FSpin->Value() : 0; }
double SpinBox::minimum() const { return d->FSpin ? d->FSpin->MinValue() : 0; }
double SpinBox::maximum() const { return d->FSpin ? d->FSpin->MaxValue() : 0; }
int SpinBox::decimals() const { return d->FSpin ? d->FSpin->Decimals() : 0; }
double SpinBox::increment() const { return d->FSpin ? d->FSpin->Increment() : 0; }
int SpinBox::activeDigit() const { return d->FSpin ? d->FSpin->ActiveExponent() : 0; }
bool SpinBox::isEditorEnabled() const { return d->FSpin && d->FSpin->EditorEnabled(); }
bool SpinBox::trackSpin() const { return d->FSpin && d->FSpin->TrackSpin(); }

QChar SpinBox::thousandSeparator() const {
    const char c = d->FSpin ? d->FSpin->ThousandSeparator() : '\0';
    return c == '\0' ? QChar() : QChar(char16_t(AnsiToUnicode(uint8_t(c))));
}

QString SpinBox::text() const { return d->FSpin ? ToQString(d->FSpin->ShownText()) : QString(); }

QString SpinBox::cleanText() const { return d->FSpin ? ToQString(d->FSpin->CleanText()) : QString(); }

void SpinBox::setValue(double value) {
    if (!Finite(value, "value")) return;
    if (!d->FShown) d->FAskedValue = value;
    const TProgramChange change(*d);
    d->ApplyValue(value);
}

void SpinBox::stepUp() { stepBy(1); }

void SpinBox::stepDown() { stepBy(-1); }

void SpinBox::setMinimum(double minimum) { setRange(minimum, this->maximum()); }

void SpinBox::setMaximum(double maximum) { setRange(this->minimum(), maximum); }

void SpinBox::setRange(double minimum, double maximum) {
    if (!Finite(minimum, "minimum") || !Finite(maximum, "maximum") || !d->FSpin) return;
    const double oldMinimum = this->minimum(), oldMaximum = this->maximum();
    const QPointer<SpinBox> self(this);
    {
        const TProgramChange change(*d);
        d->Run([=](TTavikSpinEdit& s) {
            // The limit that moves away from the other goes first, so that the value is clamped
            // once, into the new range.
            if (minimum > s.MaxValue()) {
                s.SetMaxValue(maximum);
                s.SetMinValue(minimum);
            } else {
                s.SetMinValue(minimum);
                s.SetMaxValue(maximum);
            }
        });
        if (!self) return;
        d->ApplyAsked();
        if (!self) return;
    }
    d->TellText();
    if (self && this->minimum() != oldMinimum) emit minimumChanged(this->minimum());
    if (self && this->maximum() != oldMaximum) emit maximumChanged(this->maximum());
    if (self) d->FollowStepsEnabled();
    if (self) d->HintMayHaveChanged();
}

void SpinBox::setDecimals(int decimals) {
    decimals = std::clamp(decimals, 0, 18);
    if (!d->FSpin || decimals == this->decimals()) return;
    const double oldMinimum = minimum(), oldMaximum = maximum();
    const QPointer<SpinBox> self(this);
    {
        const TProgramChange change(*d);
        d->Run([=](TTavikSpinEdit& s) { s.SetDecimals(int16_t(decimals)); });
        if (!self) return;
        d->ApplyAsked();
        if (!self) return;
    }
    d->TellText();
    if (self) emit decimalsChanged(decimals);
    // The limits are rounded to the decimals too.
    if (self && minimum() != oldMinimum) emit minimumChanged(minimum());
    if (self && maximum() != oldMaximum) emit maximumChanged(maximum());
    if (self) d->HintMayHaveChanged();
}

void SpinBox::setIncrement(double increment) {
    if (!Finite(increment, "increment")) return;
    // The active digit follows the increment: one that a form asked for before is given up.
    d->FAskedDigit.reset();
    const TProgramChange change(*d);
    d->Run([=](TTavikSpinEdit& s) { s.SetIncrement(increment); });
}

void SpinBox::setSingleStep(double step) {
    // QDoubleSpinBox ignores a negative step.
    if (step >= 0) setIncrement(step);
}

void SpinBox::setActiveDigit(int exponent) {
    if (!d->FShown) d->FAskedDigit = exponent;
    // A property written with the value it holds changes nothing (the increment neither).
    if (exponent == activeDigit()) return;
    const auto n = int16_t(std::clamp(exponent, -400, 400));
    const TProgramChange change(*d);
    d->Run([=](TTavikSpinEdit& s) { s.SetActiveExponent(n); });
}

QChar SpinBox::decimalPoint() const {
    return d->FSpin ? QChar(char16_t(AnsiToUnicode(uint8_t(d->FSpin->DecimalPoint())))) : QChar(u'.');
}

void SpinBox::setThousandSeparator(QChar separator) {
    if (!d->FSpin) return;
    const std::optional<QChar> old = d->FSeparatorSet;
    d->FSeparatorSet = separator;
    if (!changeNumberForm()) {
        d->FSeparatorSet = old;
        qWarning() << "Tavik::SpinBox: the thousand separator" << separator << "is refused";
    }
}

void SpinBox::resetThousandSeparator() {
    d->FSeparatorSet.reset();
    changeNumberForm();
}

void SpinBox::setDecimalPoint(QChar point) {
    if (!d->FSpin) return;
    const QChar old = d->FPointSet;
    d->FPointSet = point;
    if (!changeNumberForm()) {
        d->FPointSet = old;
        qWarning() << "Tavik::SpinBox: the decimal point" << point << "is refused";
    }
}

void SpinBox::resetDecimalPoint() { setDecimalPoint(QChar()); }

bool SpinBox::isGroupSeparatorShown() const { return d->FGroupShown; }

void SpinBox::setGroupSeparatorShown(bool shown) {
    if (shown == d->FGroupShown) return;
    d->FGroupShown = shown;
    const QPointer<SpinBox> self(this);
    changeNumberForm();
    if (self) emit groupSeparatorShownChanged(shown);
}

bool SpinBox::changeNumberForm() {
    const QChar oldPoint = decimalPoint(), oldSeparator = thousandSeparator();
    if (!d->ApplyNumberForm()) return false;
    const QPointer<SpinBox> self(this);
    const QChar point = decimalPoint(), separator = thousandSeparator();
    d->TellText();
    if (self && point != oldPoint) emit decimalPointChanged(point);
    if (self && separator != oldSeparator) emit thousandSeparatorChanged(separator);
    if (self && (point != oldPoint || separator != oldSeparator)) d->HintMayHaveChanged();
    return true;
}

void SpinBox::setEditorEnabled(bool enabled) {
    if (!d->FSpin || enabled == isEditorEnabled()) return;
    d->FSpin->SetEditorEnabled(enabled);
    emit editorEnabledChanged(enabled);
}

void SpinBox::setTrackSpin(bool track) {
    if (!d->FSpin || track == trackSpin()) return;
    d->FSpin->SetTrackSpin(track);
    emit trackSpinChanged(track);
}

void SpinBox::showEvent(QShowEvent* event) {
    // The form is built: from now on a value is set as it is asked, into the range as it is.
    d->FShown = true;
    d->FAskedValue.reset();
    d->FAskedDigit.reset();
    QWidget::showEvent(event);
}

void SpinBox::resizeEvent(QResizeEvent* event) {
    d->PlaceHost();
    QWidget::resizeEvent(event);
}

void SpinBox::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::EnabledChange: {
            const bool enabled = isEnabled();
            d->Run([=](TTavikSpinEdit& s) { s.SetEnabled(enabled); });
            break;
        }
        case QEvent::LocaleChange: changeNumberForm(); break;
        case QEvent::StyleChange:
            d->ApplyStepModifier();
            // A new style or style sheet may paint the field anew.
            d->FFieldKey = {};
            d->PlaceHost();
            d->HintMayHaveChanged();
            break;
        case QEvent::FontChange:
            // A style sheet's font is the widget's alone: the host draws in it too.
            if (d->FHost && d->FHost->font() != font()) d->FHost->setFont(font());
            d->HintMayHaveChanged();
            break;
        case QEvent::PaletteChange:
            d->FFieldKey = {};
            // The host's colours are the widget's, which a style sheet may set on it alone.
            if (d->FHost) d->FHost->ColoursChanged();
            break;
        case QEvent::LayoutDirectionChange: d->ApplyLook(); break;
        case QEvent::ActivationChange:
            // As a QAbstractSpinBox's: a held button lets go when the window is left.
            if (!isActiveWindow()) d->Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
            break;
        default: break;
    }
    QWidget::changeEvent(event);
}

}  // namespace Tavik
