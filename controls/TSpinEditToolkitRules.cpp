/*
 * Turns a value, its limits and the modifier keys held into answers that the control acts on;
 * nothing here draws, fires events or sets the control's value. Most queries work from their
 * arguments and the stored settings alone. Typing is the exception, and its calls have an order:
 * StartTypedInput before a typed value is set, TakeTypedInput and HoldChange while it is being
 * set, EndTyping once the typing is over.
 */
#include "TSpinEditToolkitRules.h"

#include <cmath>

#include "DisplayText.h"
#include "Messages.h"

namespace {

std::string Bounded(const std::string& text) { return text.substr(0, size_t(MaxTextLength)); }

// Sets `held` to the bounded text; false when it is the one held.
bool SetBounded(std::string& held, const std::string& text) {
    if (text == held) return false;
    held = Bounded(text);
    return true;
}

}  // namespace

double TSpinEditToolkitRules::Rounded(double v, int decimals) const { return FOn ? RoundToDecimals(v, decimals) : v; }

double TSpinEditToolkitRules::Limit(double given, int decimals) const {
    return FOn ? RoundToDecimals(given, decimals) : ClampToDisplayRange(given);
}

bool TSpinEditToolkitRules::SetPrefix(const std::string& prefix) { return SetBounded(FPrefix, prefix); }

bool TSpinEditToolkitRules::SetSuffix(const std::string& suffix) { return SetBounded(FSuffix, suffix); }

bool TSpinEditToolkitRules::SetSpecialValueText(const std::string& text) { return SetBounded(FSpecialValueText, text); }

bool TSpinEditToolkitRules::SpecialValueShown(double value, double minValue, double maxValue) const {
    // The exact comparison works because SetValue clamps to the minimum itself.
    return !FSpecialValueText.empty() && !FTyping && minValue != maxValue && value == minValue;
}

TStepDirections TSpinEditToolkitRules::StepsEnabled(double value, double minValue, double maxValue) const {
    if (FReadOnly) return sdNone;
    if (FWrapping || minValue == maxValue) return sdUp | sdDown;
    TStepDirections enabled = sdNone;
    if (value < maxValue) enabled |= sdUp;
    if (value > minValue) enabled |= sdDown;
    return enabled;
}

int TSpinEditToolkitRules::ModifiedSteps(int steps, TShiftState shift, bool modifiable) const {
    // PageUp and PageDown pass `modifiable` as false, so their ten steps never become a hundred.
    return modifiable && FStepModifier != 0 && (shift & FStepModifier) ? steps * 10 : steps;
}

double TSpinEditToolkitRules::Wrapped(double old, double v, int steps, double minValue, double maxValue) const {
    if (!FWrapping || minValue == maxValue) return v;
    // With limits 0 and 10, five steps of 1 from 8 reach 13 and stop at 10; the next step up goes
    // to 0.
    if (v > maxValue) return old == maxValue && steps > 0 ? minValue : maxValue;
    if (v < minValue) return old == minValue || old == maxValue ? maxValue : minValue;
    return v;
}

TToolkitKey TSpinEditToolkitRules::KeyOf(uint16_t key, TShiftState shift) {
    const bool plain = !(shift & (ssCtrl | ssAlt));
    switch (key) {
        case VK_PRIOR: return TToolkitKey::PageUp;
        case VK_NEXT: return TToolkitKey::PageDown;
        case VK_HOME: return plain ? TToolkitKey::Home : TToolkitKey::None;
        case VK_END: return plain ? TToolkitKey::End : TToolkitKey::None;
        case VK_DELETE: return plain ? TToolkitKey::Delete : TToolkitKey::None;
        default: return TToolkitKey::None;
    }
}

int16_t TSpinEditToolkitRules::LeadingDigitExponent(double value, int decimals) {
    std::string digits;
    FormatDisplayText(std::fabs(value), decimals, '\0', digits);
    const size_t point = digits.find('.');
    const size_t whole = point == std::string::npos ? digits.size() : point;
    // 1234.5 with two decimals is "1234.50": four whole digits, so exponent 3. The absolute value
    // and the absent separator keep other characters out of the count.
    return int16_t(whole > 0 ? whole - 1 : 0);
}

double TSpinEditToolkitRules::Signed(char key, double value) {
    // Sets the sign rather than toggling it: "-" on -5 leaves -5.
    return key == '-' ? -std::fabs(value) : std::fabs(value);
}

void TSpinEditToolkitRules::StartTypedInput(double value) {
    // Later keys keep the first value, so typing that ends where it began owes no change.
    if (!FTyping) {
        FTyping = true;
        FValueBeforeTyping = value;
    }
    FTypedInput = true;
}

bool TSpinEditToolkitRules::TakeTypedInput() {
    const bool typed = FTypedInput;
    // Cleared on reading, so a later value set by code does not pass for a typed one.
    FTypedInput = false;
    return typed;
}

bool TSpinEditToolkitRules::HoldChange(bool typed) {
    if (!typed || FKeyboardTracking) return false;
    FTypedChangePending = true;
    return true;
}

bool TSpinEditToolkitRules::EndTyping(double value) {
    // A change is held back only while typing is under way.
    const bool owed = FTyping && FTypedChangePending && value != FValueBeforeTyping;
    FTyping = FTypedChangePending = false;
    return owed;
}
