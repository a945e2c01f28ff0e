// The control as a toolkit's spin box: steps that a face may take over (its toolkit's virtual
// stepBy and stepEnabled), wrapping at the limits, the keys every toolkit's spin box has
// (PageUp, PageDown, Home, End, the sign keys, Delete), and typing that ends at Return, at the
// focus leaving or at a step, with its change held back until then when keyboard tracking is off.
#include <cfloat>
#include <cmath>

#include "DisplayText.h"
#include "TTavikSpinEdit.h"

bool TTavikSpinEdit::ToolkitStep(int steps, TShiftState shift, bool modifiable) {
    if (steps == 0) return false;
    if (modifiable && FStepModifier != 0 && (shift & FStepModifier)) steps *= 10;
    const TStepDirections enabled = OnStepsEnabled ? OnStepsEnabled(this) : StepsEnabled();
    if (!(enabled & (steps > 0 ? sdUp : sdDown))) return false;
    if (OnStepBy)
        OnStepBy(this, steps);
    else
        StepBy(steps);
    return true;
}

TStepDirections TTavikSpinEdit::StepsEnabled() const {
    if (FReadOnly) return sdNone;
    if (FWrapping || FMinValue == FMaxValue) return sdUp | sdDown;
    TStepDirections enabled = sdNone;
    if (FValue < FMaxValue) enabled |= sdUp;
    if (FValue > FMinValue) enabled |= sdDown;
    return enabled;
}

void TTavikSpinEdit::StepBy(int steps) {
    // A step ends the typing; a change it owes is told with the step's, or alone if the step
    // changes nothing.
    const bool wasSpecial = SpecialValueShown();
    const bool owed = FTyping && FTypedChangePending && FValue != FValueBeforeTyping;
    FTyping = FTypedChangePending = false;
    const double old = FValue;
    double v = old + FIncrement * steps;
    if (!std::isfinite(v)) v = std::copysign(DBL_MAX, v);
    if (FWrapping && FMinValue != FMaxValue) {
        // At a limit a step over it goes to the other limit; elsewhere it stops at the limit first.
        if (v > FMaxValue)
            v = old == FMaxValue && steps > 0 ? FMinValue : FMaxValue;
        else if (v < FMinValue)
            v = old == FMinValue || old == FMaxValue ? FMaxValue : FMinValue;
    }
    const TLiveGuard life(this);
    SetValue(v);
    if (!life.Alive() || FValue != old) return;
    if (!wasSpecial && SpecialValueShown() && FLayout.Valid()) PaintDigits();
    if (owed) TellChange();
}

void TTavikSpinEdit::SetTypedValue(double v) {
    const bool wasSpecial = SpecialValueShown();
    if (!FTyping) {
        FTyping = true;
        FValueBeforeTyping = FValue;
    }
    const TLiveGuard life(this);
    FTypedInput = true;
    SetValue(v);
    // Typing shows the digits in place of the special value text, changed or not.
    if (wasSpecial && life.Alive() && FLayout.Valid()) PaintDigits();
}

void TTavikSpinEdit::EndTyping() {
    if (!FTyping) return;
    FTyping = false;
    const bool owed = FTypedChangePending && FValue != FValueBeforeTyping;
    FTypedChangePending = false;
    const TLiveGuard life(this);
    if (SpecialValueShown() && FLayout.Valid()) PaintDigits();
    if (owed && life.Alive()) TellChange();
}

int16_t TTavikSpinEdit::LeadingDigitExponent() const {
    std::string digits;
    FormatDisplayText(std::fabs(FValue), FDecimals, '\0', digits);
    const size_t point = digits.find('.');
    const size_t whole = point == std::string::npos ? digits.size() : point;
    return int16_t(whole > 0 ? whole - 1 : 0);
}

bool TTavikSpinEdit::HandleToolkitKey(uint16_t& Key, TShiftState Shift) {
    const bool plain = !(Shift & (ssCtrl | ssAlt));
    switch (Key) {
        case VK_PRIOR:
        case VK_NEXT: {
            // Ten steps, the step modifier aside; held, a spin as Up and Down make.
            const int steps = Key == VK_PRIOR ? 10 : -10;
            Key = 0;
            FSpinning = true;
            ToolkitStep(steps, Shift, false);
            return true;
        }
        case VK_HOME:
        case VK_END: {
            if (!plain) return false;
            const int16_t exponent = Key == VK_HOME ? LeadingDigitExponent() : int16_t(-FDecimals);
            Key = 0;
            SetActiveExponent(exponent);
            return true;
        }
        case VK_DELETE: {
            if (!plain) return false;
            Key = 0;
            double v = 0;
            if (Editable() && EditedValue('0', v)) SetTypedValue(v);
            return true;
        }
        default: return false;
    }
}

bool TTavikSpinEdit::HandleToolkitChar(char Key) {
    if (Key != '-' && Key != '+') return false;
    if (!Editable()) return true;
    // A zero has no sign to set.
    const double v = Key == '-' ? -std::fabs(FValue) : std::fabs(FValue);
    if (v != 0 && v != FValue) SetTypedValue(v);
    return true;
}
