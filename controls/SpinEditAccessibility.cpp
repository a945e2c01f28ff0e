// What a screen reader learns of the spin edit: a spin box named after the label above it, its
// value as shown, its range and step, and the active digit by weight and value ("hundredths,
// 4"); a change of the value shown and a move of the active digit are announced.
#include <algorithm>
#include <array>

#include "Accessibility.h"
#include "DisplayText.h"
#include "TTavikSpinEdit.h"

namespace {

// The display text without the placeholder digits (and their separators) at its left.
std::string ShownValue(const std::string& text, char separator) {
    size_t padding = 0;
    while (padding < text.size() && (text[padding] == PlaceholderDigit || (separator != 0 && text[padding] == separator)))
        ++padding;
    return text.substr(padding);
}

// The English name of the digit at power `exponent`: "units", "hundreds", "ten thousands",
// "hundredths", "ten-thousandths"; beyond the sextillions, the power itself.
std::string DigitWeightName(int exponent) {
    static constexpr std::array<const char*, 8> groups = {"",         "thousand",    "million",     "billion",
                                                          "trillion", "quadrillion", "quintillion", "sextillion"};
    const int n = std::abs(exponent);
    const size_t group = size_t(n / 3);
    if (group >= groups.size()) return "ten to the power of " + std::to_string(exponent);
    const int place = n % 3;
    if (exponent >= 0) {
        if (group == 0) return std::array{"units", "tens", "hundreds"}[size_t(place)];
        return std::string(std::array{"", "ten ", "hundred "}[size_t(place)]) + groups[group] + "s";
    }
    if (group == 0) return place == 1 ? "tenths" : "hundredths";
    return std::string(std::array{"", "ten-", "hundred-"}[size_t(place)]) + groups[group] + "ths";
}

}  // namespace

bool TTavikSpinEdit::DescribeAccessible(TAccessibleDescription& d) const {
    d.Role = TAccessibleRole::SpinBox;
    d.Name = CaptionAbove(*this);
    if (d.Name.empty()) d.Name = Name();
    d.Value = ShownValue(Text(), FThousandSeparator);
    const std::string& text = Text();
    std::string digit = "not shown";  // an increment below the last decimal
    if (FActiveIndex >= 1 && FActiveIndex <= int(text.size())) {
        const char ch = text[size_t(FActiveIndex - 1)];
        digit = ch == PlaceholderDigit ? "blank" : ch == '-' ? "minus" : std::string(1, ch);
    }
    d.Description = DigitWeightName(FActiveExponent) + ", " + digit;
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

void TTavikSpinEdit::AnnounceAccessibleChanges() {
    const std::string& text = Text();
    const bool digitMoved = FActiveExponent != FAnnouncedExponent;
    if (text == FAnnouncedText && !digitMoved) return;
    const bool valueChanged = ShownValue(text, FThousandSeparator) != ShownValue(FAnnouncedText, FThousandSeparator);
    FAnnouncedText = text;
    FAnnouncedExponent = FActiveExponent;
    if (valueChanged) NotifyAccessible(*this, TAccessibleChange::Value);
    if (digitMoved) NotifyAccessible(*this, TAccessibleChange::Description);
}
