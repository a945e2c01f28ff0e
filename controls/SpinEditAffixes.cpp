// What the control shows beside and instead of its digits: a prefix left of them, a suffix right
// of them (the digits end at its left edge), and the special value text in their place while the
// value stands at the minimum; and the width that a toolkit's layout asks for all of it.
#include <algorithm>
#include <cstdlib>

#include "DisplayText.h"
#include "TTavikSpinEdit.h"

namespace {

// Without limits the hint fits this many integer digits.
constexpr double kUnlimitedWidest = 999999;

std::string Bounded(const std::string& text) { return text.substr(0, size_t(MaxTextLength)); }

}  // namespace

void TTavikSpinEdit::SetPrefix(const std::string& prefix) {
    if (prefix == FPrefix) return;
    FPrefix = Bounded(prefix);
    RefreshAffixes();
}

void TTavikSpinEdit::SetSuffix(const std::string& suffix) {
    if (suffix == FSuffix) return;
    FSuffix = Bounded(suffix);
    RefreshAffixes();
}

void TTavikSpinEdit::SetSpecialValueText(const std::string& text) {
    if (text == FSpecialValueText) return;
    FSpecialValueText = Bounded(text);
    RefreshAffixes();
}

bool TTavikSpinEdit::SpecialValueShown() const {
    return !FSpecialValueText.empty() && !FTyping && FMinValue != FMaxValue && FValue == FMinValue;
}

void TTavikSpinEdit::RefreshAffixes() {
    // The suffix moves the digits' right end: the bounds are laid out again, and all is redrawn.
    if (FAutoSize)
        SetAutoSize(true);
    else if (HandleAllocated())
        SetBounds(Left(), Top(), Width(), Height());
}

int16_t TTavikSpinEdit::HintWidth(int maxCharacters) const {
    return ClampToInt16(HintTextWidth(maxCharacters) + FittingHeight());
}

int TTavikSpinEdit::HintTextWidth(int maxCharacters, const std::string& trailing) const {
    const int fontHeight = std::abs(Font()->Height());
    const auto widthOf = [&](const std::string& text) {
        if (text.empty()) return 0;
        if (!HandleAllocated()) return int(text.size() + 1) * fontHeight;
        return AffixWidth(text);
    };
    const auto limitText = [&](double limit) {
        std::string text;
        FormatDisplayText(limit, FDecimals, FThousandSeparator, text);
        if (int(text.size()) > maxCharacters) text.resize(size_t(std::max(maxCharacters, 0)));
        return text;
    };
    int digits = 0;
    if (FMinValue != FMaxValue)
        digits = std::max(widthOf(limitText(FMinValue)), widthOf(limitText(FMaxValue)));
    else
        digits = widthOf(limitText(kUnlimitedWidest));
    return std::max(digits + widthOf(FPrefix) + widthOf(FSuffix) + widthOf(trailing), widthOf(FSpecialValueText));
}
