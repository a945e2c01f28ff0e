// FormatDisplayText and FormatZeroedText on arbitrary doubles, decimals, separators and active
// exponents, against the exact decimal expansion: the texts are the correctly rounded digits,
// never longer than MaxTextLength, and zeroing never raises and always yields a number.
//
// Input: byte 0 holds the decimals ((byte >> 1) - 20, so that both clamps are reached) and, in
// bit 0, how the value is given: 0 its eight bytes of IEEE bits from byte 4, 1 a decimal text
// from byte 4 (so that ties and short decimals are easy to reach). Byte 1 is the separator,
// bytes 2 and 3 the active exponent (16 bits, little-endian).
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "DisplayText.h"
#include "ExactDecimal.h"
#include "Exceptions.h"
#include "FuzzFailure.h"

namespace {

struct Case {
    double value = 0;
    int decimals = 0;
    char separator = '\0';
    int activeExponent = 0;
};

Case Decode(const uint8_t* data, size_t size) {
    uint8_t header[4] = {};
    std::memcpy(header, data, std::min(size, sizeof header));
    const uint8_t* rest = data + std::min(size, sizeof header);
    const size_t restSize = size - std::min(size, sizeof header);
    Case c;
    c.decimals = (header[0] >> 1) - 20;
    c.separator = char(header[1]);
    c.activeExponent = int16_t(uint16_t(header[2] | header[3] << 8));
    if (header[0] & 1) {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string text(reinterpret_cast<const char*>(rest), restSize);
        c.value = strtod_l(text.c_str(), nullptr, cLocale);
    } else {
        uint8_t bits[8] = {};
        std::memcpy(bits, rest, std::min(restSize, sizeof bits));
        c.value = std::bit_cast<double>(bits);
    }
    return c;
}

std::string Describe(const Case& c) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "value %a (%.17g), decimals %d, separator %d, exponent %d", c.value, c.value,
                  c.decimals, int(uint8_t(c.separator)), c.activeExponent);
    return buffer;
}

void CheckClamp(double v, double clamped) {
    const double max = MaxDisplayMagnitude();
    if (std::isnan(v)) {
        FUZZ_CHECK(clamped == 0, "NaN is held as 0");
        return;
    }
    FUZZ_CHECK(std::fabs(clamped) <= max, "within the range shown");
    FUZZ_CHECK(std::signbit(clamped) == std::signbit(v), "the sign is kept");
    if (std::fabs(v) <= max) FUZZ_CHECK(std::bit_cast<uint64_t>(clamped) == std::bit_cast<uint64_t>(v), "unchanged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Case c = Decode(data, size);
    const double shown = ClampToDisplayRange(c.value);
    CheckClamp(c.value, shown);
    const int decimals = std::clamp(c.decimals, 0, 18);

    std::string text;
    FormatDisplayText(c.value, c.decimals, c.separator, text);
    FUZZ_CHECK(int(text.size()) <= MaxTextLength, Describe(c) + ": " + text);
    const std::string expected = ReferenceDisplayText(shown, decimals, c.separator);
    FUZZ_CHECK(text == expected, Describe(c) + ": got " + text + ", expected " + expected);

    std::string zeroed;
    try {
        FormatZeroedText(c.value, c.decimals, c.activeExponent, zeroed);
    } catch (const std::exception& e) {
        FuzzFailure(Describe(c) + ": zeroing raised " + e.what());
    }
    FUZZ_CHECK(int(zeroed.size()) <= MaxTextLength, Describe(c) + ": " + zeroed);
    const std::string expectedZeroed = ReferenceZeroedText(shown, decimals, c.activeExponent);
    FUZZ_CHECK(zeroed == expectedZeroed, Describe(c) + ": got " + zeroed + ", expected " + expectedZeroed);
    try {
        TextToNumber(zeroed);
    } catch (const EConvertError& e) {
        FuzzFailure(Describe(c) + ": the zeroed text does not convert: " + e.Message);
    }
    return 0;
}
