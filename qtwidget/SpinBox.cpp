#include "Tavik/spinbox.h"

#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <optional>

#include "SpinBoxHost.h"
#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"

namespace Tavik {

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

double SpinBox::value() const { return d->FModel.Value(); }
double SpinBox::minimum() const { return d->FModel.Minimum(); }
double SpinBox::maximum() const { return d->FModel.Maximum(); }
int SpinBox::decimals() const { return d->FModel.Decimals(); }
double SpinBox::increment() const { return d->FModel.Increment(); }
int SpinBox::activeDigit() const { return d->FModel.ActiveDigit(); }
bool SpinBox::isEditorEnabled() const { return d->FModel.EditorEnabled(); }
bool SpinBox::trackSpin() const { return d->FModel.TrackSpin(); }
QChar SpinBox::thousandSeparator() const { return d->FModel.ThousandSeparator(); }
QChar SpinBox::decimalPoint() const { return d->FModel.DecimalPoint(); }
QString SpinBox::text() const { return d->FModel.Text(); }
QString SpinBox::cleanText() const { return d->FModel.CleanText(); }

void SpinBox::setValue(double value) { d->FModel.SetValue(value); }

void SpinBox::stepUp() { stepBy(1); }

void SpinBox::stepDown() { stepBy(-1); }

void SpinBox::setMinimum(double minimum) { setRange(minimum, this->maximum()); }

void SpinBox::setMaximum(double maximum) { setRange(this->minimum(), maximum); }

void SpinBox::setRange(double minimum, double maximum) {
    if (!d->FSpin) return;
    const double oldMinimum = this->minimum(), oldMaximum = this->maximum();
    const QPointer<SpinBox> self(this);
    d->FModel.SetRange(minimum, maximum);
    if (!self) return;
    d->TellText();
    if (self && this->minimum() != oldMinimum) emit minimumChanged(this->minimum());
    if (self && this->maximum() != oldMaximum) emit maximumChanged(this->maximum());
    if (self) d->FollowStepsEnabled();
    if (self) d->HintMayHaveChanged();
}

void SpinBox::setDecimals(int decimals) {
    const double oldMinimum = minimum(), oldMaximum = maximum();
    const QPointer<SpinBox> self(this);
    if (!d->FModel.SetDecimals(decimals) || !self) return;
    d->TellText();
    if (self) emit decimalsChanged(this->decimals());
    // The limits are rounded to the decimals too.
    if (self && minimum() != oldMinimum) emit minimumChanged(minimum());
    if (self && maximum() != oldMaximum) emit maximumChanged(maximum());
    if (self) d->HintMayHaveChanged();
}

void SpinBox::setIncrement(double increment) { d->FModel.SetIncrement(increment); }

void SpinBox::setSingleStep(double step) {
    // QDoubleSpinBox ignores a negative step.
    if (step >= 0) setIncrement(step);
}

void SpinBox::setActiveDigit(int exponent) { d->FModel.SetActiveDigit(exponent); }

void SpinBox::setThousandSeparator(QChar separator) {
    if (!d->FSpin) return;
    if (!d->ChangeNumberForm([=](TSpinBoxFaceModel& m) { return m.SetThousandSeparator(separator); }))
        qWarning() << "Tavik::SpinBox: the thousand separator" << separator << "is refused";
}

void SpinBox::resetThousandSeparator() {
    d->ChangeNumberForm([](TSpinBoxFaceModel& m) { return m.SetThousandSeparator(std::nullopt); });
}

void SpinBox::setDecimalPoint(QChar point) {
    if (!d->FSpin) return;
    if (!d->ChangeNumberForm([=](TSpinBoxFaceModel& m) { return m.SetDecimalPoint(point); }))
        qWarning() << "Tavik::SpinBox: the decimal point" << point << "is refused";
}

void SpinBox::resetDecimalPoint() { setDecimalPoint(QChar()); }

bool SpinBox::isGroupSeparatorShown() const { return d->FModel.GroupSeparatorShown(); }

void SpinBox::setGroupSeparatorShown(bool shown) {
    if (shown == isGroupSeparatorShown()) return;
    const QPointer<SpinBox> self(this);
    d->ChangeNumberForm([=](TSpinBoxFaceModel& m) {
        m.SetGroupSeparatorShown(shown);
        return true;
    });
    if (self) emit groupSeparatorShownChanged(shown);
}

void SpinBox::setEditorEnabled(bool enabled) {
    if (d->FModel.SetEditorEnabled(enabled)) emit editorEnabledChanged(enabled);
}

void SpinBox::setTrackSpin(bool track) {
    if (d->FModel.SetTrackSpin(track)) emit trackSpinChanged(track);
}

void SpinBox::showEvent(QShowEvent* event) {
    // The form is built: from now on a value is set as it is asked, into the range as it is.
    d->FModel.Complete();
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
        case QEvent::LocaleChange: {
            const QLocale locale = this->locale();
            d->ChangeNumberForm([&](TSpinBoxFaceModel& m) {
                m.SetLocale(locale);
                return true;
            });
            break;
        }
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
