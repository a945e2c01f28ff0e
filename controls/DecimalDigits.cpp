/*
 * Converts a double into 18 significant decimal digits, cuts them to a wanted length and lays them
 * out as fixed-point text, in that order. Rounding works in place and mostly just lowers the
 * count, since the writer puts '0' for every position outside it.
 */
#include "DecimalDigits.h"

#include <charconv>
#include <cstring>

DecimalDigits ToDecimalDigits(double magnitude) {
    DecimalDigits d{};
    if (magnitude == 0) {
        d.count = 0;
        d.exponent = 0;
        return d;
    }
    // d.ddddddddddddddddde[+-]xxx
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, SignificantDigits - 1);
    d.digit[0] = text[0];
    std::memcpy(d.digit + 1, text + 2, SignificantDigits - 1);
    // Index 20: the leading digit, the point, 17 digits and the 'e' come first. std::from_chars
    // takes a '-' but no '+', so a plus is stepped over.
    const char* exponentText = text + SignificantDigits + 2;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, d.exponent);
    d.count = SignificantDigits;
    return d;
}

void RoundToLeadingDigits(DecimalDigits& d, int keep) {
    if (keep >= d.count) return;
    if (keep < 0 || (keep == 0 && d.digit[0] < '5')) {
        d.count = 0;
        d.exponent = 0;
        return;
    }
    // 0.6 without decimals has exponent -1 and keeps 0 digits; its 6 rounds up to a single 1 at
    // exponent 0.
    if (keep == 0) {
        // Half a unit of the last kept place or more: one unit of that place.
        d.digit[0] = '1';
        d.count = 1;
        d.exponent += 1;
        return;
    }
    const bool roundUp = d.digit[keep] >= '5';
    d.count = keep;
    if (!roundUp) return;
    int i = keep - 1;
    while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
    if (i >= 0) {
        ++d.digit[i];
    } else {
        // All kept digits were nines: 9.99 cut to two digits becomes 1 at exponent 1, written as
        // 10.0.
        d.digit[0] = '1';
        d.count = 1;
        d.exponent += 1;
    }
}

static char DigitOf(const DecimalDigits& d, int exponent) {
    const int index = d.exponent - exponent;
    return index >= 0 && index < d.count ? d.digit[index] : '0';
}

int WriteFixedPoint(const DecimalDigits& d, int decimals, char separator, char point, char* out) {
    char* p = out;
    // Magnitudes below 1 start at the units, so a zero precedes the point.
    const int top = d.count > 0 && d.exponent > 0 ? d.exponent : 0;
    for (int e = top; e >= 0; --e) {
        *p++ = DigitOf(d, e);
        if (separator != '\0' && e > 0 && e % 3 == 0) *p++ = separator;
    }
    if (decimals > 0) {
        *p++ = point;
        for (int place = 1; place <= decimals; ++place) {
            *p++ = DigitOf(d, -place);
            if (separator != '\0' && place % 3 == 0 && place < decimals) *p++ = separator;
        }
    }
    return static_cast<int>(p - out);
}
