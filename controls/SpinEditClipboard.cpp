// The clipboard, as every number field has it: the value goes out as shown, and a pasted number
// comes in as a typed one does.
#include <string_view>

#include "Backend.h"
#include "DisplayText.h"
#include "Exceptions.h"
#include "TTavikSpinEdit.h"

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The display text without the placeholder digits (and their separators) at its left.
std::string_view WithoutPadding(std::string_view text, char separator) {
    while (!text.empty() && (text.front() == PlaceholderDigit || (separator != 0 && text.front() == separator)))
        text.remove_prefix(1);
    return text;
}

// The 1-based place of the decimal point in a display text of that length, 0 without decimals.
int DisplayPointPosition(int length, int decimals) { return decimals > 0 ? length - decimals - (decimals - 1) / 3 : 0; }

}  // namespace

std::string TTavikSpinEdit::ShownText() const { return std::string(WithoutPadding(Text(), FThousandSeparator)); }

void TTavikSpinEdit::CopyToClipboard() const {
    if (BackendInstalled()) Backend().SetClipboardText(ShownText());
}

bool TTavikSpinEdit::ReadPastedNumber(const std::string& pasted, double& number) const {
    const std::string_view text = Trimmed(pasted);
    // No number needs more; a longer text is refused before it is read.
    if (text.empty() || int(text.size()) > MaxTextLength) return false;
    std::string digits;
    digits.reserve(text.size());
    if (FThousandSeparator == 0) {
        digits = text;
    } else if (FThousandSeparator != '.' || FDecimalPoint != '.') {
        for (char ch : text)
            if (ch != FThousandSeparator) digits.push_back(ch);
    } else {
        // A "." that separates too: in the display's form the point stands where the decimals
        // put it, and every other "." is a separator; a text in another form is read as it is.
        const int point = DisplayPointPosition(int(text.size()), FDecimals);
        const bool displayForm = FDecimals == 0 || (point >= 1 && text[size_t(point - 1)] == '.');
        for (int i = 1; i <= int(text.size()); ++i) {
            const char ch = text[size_t(i - 1)];
            if (ch != '.' || !displayForm || i == point) digits.push_back(ch);
        }
    }
    try {
        // Set as a typed value is: to the number that the shown decimals make of it.
        std::string shown;
        FormatDisplayText(TextToNumber(digits, FDecimalPoint), FDecimals, '\0', shown);
        number = TextToNumber(shown);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

void TTavikSpinEdit::PasteFromClipboard() {
    const std::string text = BackendInstalled() ? Backend().ClipboardText() : std::string();
    double v = 0;
    if (FEditorEnabled && ReadPastedNumber(text, v)) {
        SetValue(v);
        return;
    }
    if (BackendInstalled()) Backend().Beep();
    Fire(OnPasteRefused, this, text);
}
