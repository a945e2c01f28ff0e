// What a screen reader learns of the spin edit: a spin box named after the label above it, its
// value as shown (its text, with the caret at the active digit), its range and step, and the
// active digit by weight and value ("hundredths, 4"); a change of the value shown, a move of the
// caret and a move of the active digit are announced. A reader may set the value and step it.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Accessibility.h"
#include "DisplayText.h"
#include "TTavikSpinEdit.h"

namespace {

// The English name of the digit at power `exponent`: "units", "hundreds", "ten thousands",
// "hundredths", "ten-thousandths"; beyond the sextillions, null (the power itself is named).
const char* DigitWeightName(int exponent) {
    static constexpr std::array<const char*, 24> whole = {TAVIK_TR_NOOP("Tavik", "units"),
                                                          TAVIK_TR_NOOP("Tavik", "tens"),
                                                          TAVIK_TR_NOOP("Tavik", "hundreds"),
                                                          TAVIK_TR_NOOP("Tavik", "thousands"),
                                                          TAVIK_TR_NOOP("Tavik", "ten thousands"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred thousands"),
                                                          TAVIK_TR_NOOP("Tavik", "millions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten millions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred millions"),
                                                          TAVIK_TR_NOOP("Tavik", "billions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten billions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred billions"),
                                                          TAVIK_TR_NOOP("Tavik", "trillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten trillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred trillions"),
                                                          TAVIK_TR_NOOP("Tavik", "quadrillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten quadrillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred quadrillions"),
                                                          TAVIK_TR_NOOP("Tavik", "quintillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten quintillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred quintillions"),
                                                          TAVIK_TR_NOOP("Tavik", "sextillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten sextillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred sextillions")};
    // Entry 0 only keeps the index equal to the distance from the units; power 0 takes its name
    // from the other table, so the empty string is never returned.
    static constexpr std::array<const char*, 24> fraction = {"",
                                                             TAVIK_TR_NOOP("Tavik", "tenths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundredths"),
                                                             TAVIK_TR_NOOP("Tavik", "thousandths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-thousandths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-thousandths"),
                                                             TAVIK_TR_NOOP("Tavik", "millionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-millionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-millionths"),
                                                             TAVIK_TR_NOOP("Tavik", "billionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-billionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-billionths"),
                                                             TAVIK_TR_NOOP("Tavik", "trillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-trillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-trillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "quadrillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-quadrillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-quadrillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "quintillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-quintillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-quintillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "sextillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-sextillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-sextillionths")};
    // Both tables have 24 entries, so this one check covers powers -23 to 23 on either side of the
    // point.
    const size_t n = size_t(std::abs(exponent));
    if (n >= whole.size()) return nullptr;
    return exponent >= 0 ? whole[n] : fraction[n];
}

}  // namespace

bool TTavikSpinEdit::DescribeAccessible(TAccessibleDescription& d) const {
    d.Role = TAccessibleRole::SpinBox;
    d.Name = CaptionAbove(*this);
    if (d.Name.empty()) d.Name = Name();
    d.Value = ShownText();
    d.Caret = ShownActiveIndex();
    const std::string& text = Text();
    d.DigitValue = TAVIK_TR_NOOP("Tavik", "not shown");  // an increment below the last decimal
    const int index = FLayout.ActiveIndex();
    if (index >= 1 && index <= int(text.size())) {
        const char ch = text[size_t(index - 1)];
        d.DigitValue = ch == PlaceholderDigit ? TAVIK_TR_NOOP("Tavik", "blank")
                       : ch == '-'            ? TAVIK_TR_NOOP("Tavik", "minus")
                                              : std::string(1, ch);
    }
    d.DigitPower = FActiveExponent;
    const char* weight = DigitWeightName(FActiveExponent);
    d.DigitWeight = weight ? weight : TAVIK_TR_NOOP("Tavik", "ten to the power of %1");
    std::string named = d.DigitWeight;
    if (!weight) named.replace(named.find("%1"), 2, std::to_string(FActiveExponent));
    d.Description = named + ", " + d.DigitValue;
    d.CurrentValue = FValue;
    if (FMinValue != FMaxValue) {
        d.MinimumValue = std::min(FMinValue, FMaxValue);
        d.MaximumValue = std::max(FMinValue, FMaxValue);
    } else {
        d.MinimumValue = -MaxDisplayMagnitude();
        d.MaximumValue = MaxDisplayMagnitude();
    }
    d.Step = FIncrement;
    return true;
}

int TTavikSpinEdit::ShownActiveIndex() const {
    // The special value text stands for the number as a whole: its start is the caret's place.
    if (SpecialValueShown()) return 0;
    return int(FPrefix.size()) + ActiveIndexInDigits();
}

int TTavikSpinEdit::ActiveIndexInDigits() const {
    // The placeholders (and their separators) that the shown text leaves out lie at the left.
    const int shown = int(CleanText().size());
    const int index = FLayout.ActiveIndex() - 1 - (int(Text().size()) - shown);
    return std::clamp(index, 0, shown);
}

bool TTavikSpinEdit::ShownIndexExponent(int index, int16_t& exponent) const {
    if (SpecialValueShown()) return false;
    // The prefix stands before the digits, the suffix after them: neither holds a digit.
    index -= int(FPrefix.size());
    const int shown = int(CleanText().size());
    if (index < 0 || index >= shown) return false;
    // The digits' places count from the right of the display text, its placeholders too.
    const int length = int(Text().size());
    const int wanted = length - shown + index + 1;
    for (int e = -FDecimals; e <= length; ++e) {
        const int at = TSpinEditLayout::ActiveIndexFor(e, length, Format());
        if (at == wanted) {
            exponent = int16_t(e);
            return true;
        }
        if (at < wanted) break;
    }
    return false;
}

void TTavikSpinEdit::AnnounceAccessibleChanges() {
    std::string shown = ShownText();
    const int caret = ShownActiveIndex();
    const bool valueChanged = shown != FAnnouncedText;
    const bool caretMoved = caret != FAnnouncedCaret;
    const bool digitMoved = FActiveExponent != FAnnouncedExponent;
    if (!valueChanged && !caretMoved && !digitMoved) return;
    FAnnouncedText = std::move(shown);
    FAnnouncedCaret = caret;
    FAnnouncedExponent = FActiveExponent;
    // In this order a reader speaks the new value, then finds the caret where it already is, and
    // speaks a moved digit's place ("hundredths, 4") last, after the character the caret reached.
    if (valueChanged) NotifyAccessible(TAccessibleChange::Value);
    if (caretMoved) NotifyAccessible(TAccessibleChange::Caret);
    if (digitMoved) NotifyAccessible(TAccessibleChange::Description);
}

bool TTavikSpinEdit::SetAccessibleValue(double value) {
    // Refused as a paste is while typing is off: the arrows and the spin buttons still step.
    if (!std::isfinite(value) || !FEditorEnabled) return false;
    SetValue(TypedValue(value));
    return true;
}

bool TTavikSpinEdit::StepAccessible(bool up) {
    SetValue(up ? FValue + FIncrement : FValue - FIncrement);
    return true;
}

bool TTavikSpinEdit::SetAccessibleCaret(int index) {
    int16_t exponent = 0;
    if (!ShownIndexExponent(index, exponent)) return false;
    SetActiveExponent(exponent);
    return true;
}
