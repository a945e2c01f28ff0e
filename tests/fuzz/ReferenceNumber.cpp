/*
 * One index moves left to right over the text and checks its form by hand, and only a number that
 * passed goes to the C library, so that spellings strtod also takes, such as "inf" or "0x10", are
 * refused first.
 */
#include "ReferenceNumber.h"

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ReferenceTextToNumber(std::string_view text) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    const auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i - start;
    };
    skipBlanks();
    const std::size_t numberStart = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t mantissaStart = i;
    std::size_t mantissaDigits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    // A lone "." gets past this, as the index has moved, while an empty text or a bare "+" does
    // not.
    if (i == mantissaStart) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (skipDigits() == 0) return std::nullopt;
    }
    const std::string number(text.substr(numberStart, i - numberStart));
    skipBlanks();
    if (i != text.size()) return std::nullopt;

    const bool negative = number[0] == '-';
    // For "-." strtod would convert nothing and return a positive zero, losing the sign.
    if (mantissaDigits == 0) return negative ? -0.0 : 0.0;
    // Whatever locale the process runs in, the point is ".".
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    // "1e999" overflows to infinity and is refused, while a number too small for a double is still
    // accepted.
    if (std::isinf(value)) return std::nullopt;
    return value;
}
