#include "DisplayText.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <cmath>

std::string WorkText;

// 18 decimals, separators and a minus sign leave room for 173 integer digits: the largest double
// whose 18 significant digits stay below 10^173 (the double nearest 10^173 lies above it).
double MaxDisplayMagnitude() { return 0x1.9e056584240fdp+574; }

double ClampToDisplayRange(double v) {
    if (std::isnan(v)) return 0.0;
    const double max = MaxDisplayMagnitude();
    return std::fabs(v) > max ? std::copysign(max, v) : v;
}

void FormatDisplayText(double value, int decimals, char separator, std::string& out, char point) {
    decimals = std::clamp(decimals, 0, 18);
    value = ClampToDisplayRange(value);
    DecimalDigits digits = ToDecimalDigits(std::fabs(value));
    RoundToLeadingDigits(digits, DigitsDownTo(digits, -decimals));

    char text[FixedPointCapacity];
    int length = 0;
    if (std::signbit(value)) text[length++] = '-';
    length += WriteFixedPoint(digits, decimals, separator, point, text + length);
    out.assign(text, static_cast<size_t>(length));
}

double RoundToDecimals(double v, int decimals) {
    // Every double from 2^53 on is a whole number.
    constexpr double kWholeFrom = 9007199254740992.0;
    if (!std::isfinite(v) || std::fabs(v) >= kWholeFrom) return v;
    std::string text;
    FormatDisplayText(v, decimals, '\0', text);
    const double rounded = TextToNumber(text);
    return rounded == 0 ? 0.0 : rounded;
}

void SetStrLength(std::string& s, int n) {
    const size_t length = static_cast<size_t>(std::clamp(n, 0, MaxTextLength));
    if (s.size() > length) s.resize(length);
}
