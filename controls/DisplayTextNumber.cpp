#include "DisplayText.h"

#include "Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectText(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

// The power of ten of the leading nonzero digit of a checked number (saturating, so that any
// exponent text stays meaningful). Only its sign matters: it tells an overflow from an underflow.
int64_t LeadingPowerOfTen(const char* number, const char* end) {
    int64_t integerDigits = 0;
    int64_t power = 0;
    bool found = false;
    const char* p = number;
    for (; p < end && IsDigit(*p); ++p, ++integerDigits) {
        if (!found && *p != '0') {
            found = true;
            power = -integerDigits;
        }
    }
    if (found) power += integerDigits - 1;
    if (p < end && *p == '.') ++p;
    for (int64_t place = 1; p < end && IsDigit(*p); ++p, ++place) {
        if (!found && *p != '0') {
            found = true;
            power = -place;
        }
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-')) ++p;
        int64_t exponent = 0;
        for (; p < end && IsDigit(*p); ++p) exponent = std::min<int64_t>(exponent * 10 + (*p - '0'), INT64_C(1) << 40);
        power += negative ? -exponent : exponent;
    }
    return power;
}

}  // namespace

bool IsValidDecimalPoint(char point) {
    const auto c = static_cast<unsigned char>(point);
    return c > ' ' && c != 127 && !IsDigit(point) && point != '+' && point != '-' && point != 'e' && point != 'E' &&
           point != PlaceholderDigit;
}

double TextToNumber(const std::string& text, char point) {
    if (point != '.') {
        // The grammar below knows the point "."; another point stands for it, and a "." is then
        // no point at all.
        if (!IsValidDecimalPoint(point) || text.find('.') != std::string::npos) RejectText(text);
        std::string standard = text;
        std::replace(standard.begin(), standard.end(), point, '.');
        try {
            return TextToNumber(standard, '.');
        } catch (const EConvertError&) {
            RejectText(text);
        }
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && *p == ' ') ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    const char* const number = p;
    bool hasDigits = false;
    for (; p < end && IsDigit(*p); ++p) hasDigits = true;
    if (p < end && *p == '.')
        for (++p; p < end && IsDigit(*p); ++p) hasDigits = true;
    if (p == number) RejectText(text);
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        const char* const exponentDigits = p;
        while (p < end && IsDigit(*p)) ++p;
        if (p == exponentDigits) RejectText(text);
    }
    const char* const numberEnd = p;
    while (p < end && *p == ' ') ++p;
    if (p != end) RejectText(text);

    // A lone point (possibly with an exponent) is zero; the conversion below wants a digit.
    double magnitude = 0.0;
    if (hasDigits) {
        const auto [stop, error] = std::from_chars(number, numberEnd, magnitude);
        if (error == std::errc::result_out_of_range) {
            // The same error stands for an overflow and for an underflow; only the latter is a
            // number (zero).
            if (LeadingPowerOfTen(number, numberEnd) >= 0) RejectText(text);
            magnitude = 0.0;
        } else if (error != std::errc() || stop != numberEnd) {
            RejectText(text);
        }
    }
    return negative ? -magnitude : magnitude;
}
