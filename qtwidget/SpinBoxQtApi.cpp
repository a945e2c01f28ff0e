// The part of QAbstractSpinBox's API that the control's own properties do not name: wrapping,
// read-only, keyboard tracking, prefix, suffix and special value text, and the steps that a
// subclass may take over (stepBy, stepEnabled).
#include <QPointer>

#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"

namespace Tavik {

bool SpinBox::wrapping() const { return d->FModel.Wrapping(); }

void SpinBox::setWrapping(bool wrapping) {
    if (!d->FModel.SetWrapping(wrapping)) return;
    d->FollowStepsEnabled();
    emit wrappingChanged(wrapping);
}

bool SpinBox::isReadOnly() const { return d->FModel.ReadOnly(); }

void SpinBox::setReadOnly(bool readOnly) {
    if (!d->FModel.SetReadOnly(readOnly)) return;
    // No button can step now, and a style sheet's :read-only rules may apply.
    d->UpdateFrame();
    emit readOnlyChanged(readOnly);
}

bool SpinBox::keyboardTracking() const { return d->FModel.KeyboardTracking(); }

void SpinBox::setKeyboardTracking(bool tracking) {
    if (d->FModel.SetKeyboardTracking(tracking)) emit keyboardTrackingChanged(tracking);
}

QString SpinBox::prefix() const { return d->FModel.Prefix(); }

void SpinBox::setPrefix(const QString& prefix) {
    const QPointer<SpinBox> self(this);
    if (!d->FModel.SetPrefix(prefix) || !self) return;
    d->TellText();
    if (!self) return;
    emit prefixChanged(prefix);
    if (self) d->HintMayHaveChanged();
}

QString SpinBox::suffix() const { return d->FModel.Suffix(); }

void SpinBox::setSuffix(const QString& suffix) {
    const QPointer<SpinBox> self(this);
    if (!d->FModel.SetSuffix(suffix) || !self) return;
    d->TellText();
    if (!self) return;
    emit suffixChanged(suffix);
    if (self) d->HintMayHaveChanged();
}

QString SpinBox::specialValueText() const { return d->FModel.SpecialValueText(); }

void SpinBox::setSpecialValueText(const QString& text) {
    const QPointer<SpinBox> self(this);
    if (!d->FModel.SetSpecialValueText(text) || !self) return;
    d->TellText();
    if (!self) return;
    emit specialValueTextChanged(text);
    if (self) d->HintMayHaveChanged();
}

void SpinBox::stepBy(int steps) {
    // A step is the value of now: a value that a form asked for before is given up.
    d->FModel.Step(steps);
}

SpinBox::StepEnabled SpinBox::stepEnabled() const {
    if (!d->FSpin) return StepNone;
    const TStepDirections enabled = d->FSpin->StepsEnabled();
    return StepEnabled((enabled & sdUp ? StepUpEnabled : StepNone) | (enabled & sdDown ? StepDownEnabled : StepNone));
}

}  // namespace Tavik
