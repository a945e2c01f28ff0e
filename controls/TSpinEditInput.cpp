#include "TSpinEditInput.h"

#include <algorithm>
#include <string_view>

#include "DisplayText.h"
#include "Exceptions.h"
#include "Messages.h"

namespace {

// One notch of a wheel.
constexpr int kNotch = 120;

// The 1-based position of the decimal point in a display text of that length, 0 without
// decimals. Counted from the right, so that a separator that is a "." too is told from it.
int DecimalPointPosition(int length, int decimals) { return decimals > 0 ? length - decimals - (decimals - 1) / 3 : 0; }

// Only the modifiers given are held (the mouse buttons aside).
bool OnlyHeld(TShiftState shift, TShiftState modifiers) { return (shift & (ssShift | ssAlt | ssCtrl)) == modifiers; }

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

TClipboardKey TSpinEditInput::ClipboardKeyOf(uint16_t key, TShiftState shift) {
    if ((key == 'C' || key == VK_INSERT) && OnlyHeld(shift, ssCtrl)) return TClipboardKey::Copy;
    if ((key == 'V' && OnlyHeld(shift, ssCtrl)) || (key == VK_INSERT && OnlyHeld(shift, ssShift)))
        return TClipboardKey::Paste;
    return TClipboardKey::None;
}

void TSpinEditInput::EditedText(const std::string& text, int index, char digit, const TDigitFormat& format) {
    WorkText = text;
    const int length = int(WorkText.size());
    if (index >= 1 && index <= length) WorkText[size_t(index - 1)] = digit;
    for (int i = std::max(index, 0); i < length; ++i)
        if (WorkText[size_t(i)] == PlaceholderDigit) WorkText[size_t(i)] = '0';
    const char separator = format.ThousandSeparator;
    if (separator == 0) return;
    // The decimal point stays, even when the separator is a "." too.
    const int point = DecimalPointPosition(length, format.Decimals);
    std::string kept;
    kept.reserve(size_t(length));
    for (int i = 1; i <= length; ++i)
        if (WorkText[size_t(i - 1)] != separator || i == point) kept.push_back(WorkText[size_t(i - 1)]);
    WorkText = kept;
}

int TSpinEditInput::ClickedExponent(int x, const std::string& text, const TDigitFormat& format,
                                    const TTextMetrics& font) {
    WorkText = text;
    for (char& ch : WorkText)
        if (ch == PlaceholderDigit) ch = '0';
    const auto dropLast = [] { SetStrLength(WorkText, int(WorkText.size()) - 1); };
    // The decimal point is never taken for a separator, even when the separator is a "." too.
    const int point = DecimalPointPosition(int(WorkText.size()), format.Decimals);
    const auto endsWithSeparator = [&format, point] {
        return format.ThousandSeparator != 0 && !WorkText.empty() && WorkText.back() == format.ThousandSeparator &&
               int(WorkText.size()) != point;
    };
    if (!WorkText.empty()) {
        dropLast();
        if (endsWithSeparator()) dropLast();
    }
    // Each position's zone starts where the text left of it ends.
    int e = -format.Decimals;
    while (!WorkText.empty()) {
        if (x >= font.TextWidth(WorkText)) break;
        ++e;
        dropLast();
        if (!WorkText.empty()) {
            if (e == 0)
                dropLast();
            else if (endsWithSeparator())
                dropLast();
        }
    }
    return e;
}

bool TSpinEditInput::ReadPastedNumber(const std::string& pasted, const TPastedForm& form, double& number) {
    const std::string& prefix = form.Prefix;
    const std::string& suffix = form.Suffix;
    const char separator = form.Format.ThousandSeparator;
    const char point = form.DecimalPoint;
    std::string_view text = Trimmed(pasted);
    // The number inside a prefix and a suffix, as copied.
    if (!prefix.empty() && text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix)
        text.remove_prefix(prefix.size());
    if (!suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        text.remove_suffix(suffix.size());
    text = Trimmed(text);
    // No number needs more; a longer text is refused before it is read.
    if (text.empty() || int(text.size()) > MaxTextLength) return false;
    std::string digits;
    digits.reserve(text.size());
    if (separator == 0) {
        digits = text;
    } else if (separator != '.' || point != '.') {
        for (char ch : text)
            if (ch != separator) digits.push_back(ch);
    } else {
        // A "." that separates too: in the display's form the point stands where the decimals
        // put it, and every other "." is a separator; a text in another form is read as it is.
        const int decimals = form.Format.Decimals;
        const int at = DecimalPointPosition(int(text.size()), decimals);
        const bool displayForm = decimals == 0 || (at >= 1 && text[size_t(at - 1)] == '.');
        for (int i = 1; i <= int(text.size()); ++i) {
            const char ch = text[size_t(i - 1)];
            if (ch != '.' || !displayForm || i == at) digits.push_back(ch);
        }
    }
    // Another separator (the locale's, not shown) anywhere but in the point's place.
    const char other = form.PastedSeparator;
    if (other != 0 && other != point && other != separator)
        digits.erase(std::remove(digits.begin(), digits.end(), other), digits.end());
    try {
        number = TypedValue(TextToNumber(digits, point), form.Format.Decimals);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

double TSpinEditInput::TypedValue(double v, int decimals) {
    std::string shown;
    FormatDisplayText(v, decimals, '\0', shown);
    return TextToNumber(shown);
}

void TSpinEditInput::AddWheelTurn(int delta) {
    if ((FWheelDelta > 0 && delta < 0) || (FWheelDelta < 0 && delta > 0)) FWheelDelta = 0;
    FWheelDelta += delta;
}

bool TSpinEditInput::TakeNotch(bool up) {
    if (up ? FWheelDelta < kNotch : FWheelDelta > -kNotch) return false;
    FWheelDelta += up ? -kNotch : kNotch;
    return true;
}

int TSpinEditInput::TakeNotches() {
    const int notches = FWheelDelta / kNotch;
    FWheelDelta -= notches * kNotch;
    return notches;
}
