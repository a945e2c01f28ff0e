#include "DisplayText.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Digits past the 12th significant one are zeroed as well: the residues that binary arithmetic
// leaves far right of the shown digits go with them.
static constexpr int ZeroingSignificantDigits = 12;

void FormatZeroedText(double value, int decimals, int activeExponent, std::string& out) {
    decimals = std::clamp(decimals, 0, 18);
    value = ClampToDisplayRange(value);
    DecimalDigits digits = ToDecimalDigits(std::fabs(value));
    RoundToLeadingDigits(digits, std::min(ZeroingSignificantDigits, DigitsDownTo(digits, -decimals)));

    char text[FixedPointCapacity];
    int length = 0;
    if (std::signbit(value) && digits.count > 0) text[length++] = '-';
    length += WriteFixedPoint(digits, decimals, '\0', '.', text + length);

    int zeroed;
    if (activeExponent < 0) {
        zeroed = std::max(decimals + activeExponent, 0);
    } else {
        if (decimals > 0) length -= decimals + 1;
        zeroed = std::min(activeExponent, length);
    }
    // A minus sign reached here is overwritten too: the number then reads as plain zero.
    std::memset(text + length - zeroed, '0', static_cast<size_t>(zeroed));
    out.assign(text, static_cast<size_t>(length));
}
