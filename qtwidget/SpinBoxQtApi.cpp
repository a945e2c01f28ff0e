// The part of QAbstractSpinBox's API that the control's own properties do not name: wrapping,
// read-only, keyboard tracking, prefix, suffix and special value text, and the steps that a
// subclass may take over (stepBy, stepEnabled).
#include <QPointer>

#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"

namespace Tavik {

bool SpinBox::wrapping() const { return d->FSpin && d->FSpin->Wrapping(); }

void SpinBox::setWrapping(bool wrapping) {
    if (!d->FSpin || wrapping == this->wrapping()) return;
    d->FSpin->SetWrapping(wrapping);
    d->FollowStepsEnabled();
    emit wrappingChanged(wrapping);
}

bool SpinBox::isReadOnly() const { return d->FSpin && d->FSpin->ReadOnly(); }

void SpinBox::setReadOnly(bool readOnly) {
    if (!d->FSpin || readOnly == isReadOnly()) return;
    d->FSpin->SetReadOnly(readOnly);
    // No button can step now, and a style sheet's :read-only rules may apply.
    d->UpdateFrame();
    emit readOnlyChanged(readOnly);
}

bool SpinBox::keyboardTracking() const { return !d->FSpin || d->FSpin->KeyboardTracking(); }

void SpinBox::setKeyboardTracking(bool tracking) {
    if (!d->FSpin || tracking == keyboardTracking()) return;
    d->FSpin->SetKeyboardTracking(tracking);
    emit keyboardTrackingChanged(tracking);
}

QString SpinBox::prefix() const { return d->FPrefix; }

void SpinBox::setPrefix(const QString& prefix) {
    if (!d->FSpin || prefix == d->FPrefix) return;
    d->FPrefix = prefix;
    const std::string bytes = SpinBoxPrivate::CodePageText(prefix, "prefix");
    const QPointer<SpinBox> self(this);
    d->Run([&](TTavikSpinEdit& s) { s.SetPrefix(bytes); });
    d->TellText();
    if (!self) return;
    emit prefixChanged(prefix);
    if (self) d->HintMayHaveChanged();
}

QString SpinBox::suffix() const { return d->FSuffix; }

void SpinBox::setSuffix(const QString& suffix) {
    if (!d->FSpin || suffix == d->FSuffix) return;
    d->FSuffix = suffix;
    const std::string bytes = SpinBoxPrivate::CodePageText(suffix, "suffix");
    const QPointer<SpinBox> self(this);
    d->Run([&](TTavikSpinEdit& s) { s.SetSuffix(bytes); });
    d->TellText();
    if (!self) return;
    emit suffixChanged(suffix);
    if (self) d->HintMayHaveChanged();
}

QString SpinBox::specialValueText() const { return d->FSpecialValueText; }

void SpinBox::setSpecialValueText(const QString& text) {
    if (!d->FSpin || text == d->FSpecialValueText) return;
    d->FSpecialValueText = text;
    const std::string bytes = SpinBoxPrivate::CodePageText(text, "special value text");
    const QPointer<SpinBox> self(this);
    d->Run([&](TTavikSpinEdit& s) { s.SetSpecialValueText(bytes); });
    d->TellText();
    if (!self) return;
    emit specialValueTextChanged(text);
    if (self) d->HintMayHaveChanged();
}

void SpinBox::stepBy(int steps) {
    // A step is the value of now: a value that a form asked for before is given up.
    d->Run([=](TTavikSpinEdit& s) { s.StepBy(steps); });
}

SpinBox::StepEnabled SpinBox::stepEnabled() const {
    if (!d->FSpin) return StepNone;
    const TStepDirections enabled = d->FSpin->StepsEnabled();
    return StepEnabled((enabled & sdUp ? StepUpEnabled : StepNone) | (enabled & sdDown ? StepDownEnabled : StepNone));
}

}  // namespace Tavik
