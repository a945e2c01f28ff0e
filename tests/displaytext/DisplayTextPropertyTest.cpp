// Random doubles of every shown magnitude, every number of decimals and every kind of separator,
// checked against the exact decimal expansion. TAVIK_PROPERTY_CASES sets the number of cases
// (lower it for sanitizer builds), TAVIK_PROPERTY_SEED replays a run.
#include "DisplayText.h"
#include "DoubleBits.h"
#include "ExactDecimal.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

long long EnvironmentNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoll(text, nullptr, 10) : fallback;
}

// The nearest double to a decimal text, by the C library: independent of the conversion tested.
double NearestDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

class ValueSource {
public:
    explicit ValueSource(uint64_t seed) : rng_(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Cycles through the kinds of values that stress different parts of the rounding.
    double Next(long long caseIndex) {
        for (;;) {
            double v = 0;
            switch (caseIndex % 4) {
                case 0: v = AnyBits(); break;
                case 1: v = ShortDecimal(); break;
                case 2: v = ShortBinary(); break;
                default: v = RunOfNines(); break;
            }
            if (Uniform(0, 1) == 1) v = -v;
            if (std::fabs(v) <= MaxDisplayMagnitude()) return v;
        }
    }

private:
    // Uniform over the binary exponents, from the subnormals up.
    double AnyBits() {
        const int topExponent = std::ilogb(MaxDisplayMagnitude()) + 1023;
        const uint64_t biased = static_cast<uint64_t>(Uniform(0, topExponent));
        const uint64_t mantissa = rng_() & ((uint64_t{1} << 52) - 1);
        return std::bit_cast<double>(biased << 52 | mantissa);
    }

    // A decimal of a few digits, often with a trailing 5: the ties of every rounding step.
    double ShortDecimal() {
        std::string text = std::to_string(rng_() % 1000000000000ull);
        text.resize(static_cast<size_t>(Uniform(1, static_cast<int>(text.size()))));
        if (Uniform(0, 1) == 1) text += '5';
        return NearestDouble(text + "e" + std::to_string(Uniform(-30, 25)));
    }

    // m * 2^k with a short m: exact expansions of a few tens of digits, some exactly at an
    // 18-digit tie.
    double ShortBinary() {
        const int bits = Uniform(1, 30);
        const uint64_t m = (rng_() & ((uint64_t{1} << bits) - 1)) | 1;
        return std::ldexp(static_cast<double>(m), Uniform(-80, 50));
    }

    // 0.999..95 and its kind, near a power of ten: carries through every digit.
    double RunOfNines() {
        std::string text(static_cast<size_t>(Uniform(1, 22)), '9');
        text += "459"[Uniform(0, 2)];
        double v = NearestDouble(text + "e" + std::to_string(Uniform(-40, 150)));
        const int step = Uniform(-2, 2);
        for (int i = 0; i < std::abs(step); ++i) v = std::nextafter(v, step < 0 ? 0.0 : HUGE_VAL);
        return v;
    }

    std::mt19937_64 rng_;
};

struct Tally {
    long long cases = 0;
    long long displayMismatches = 0;
    long long conversionMismatches = 0;
    long long zeroingMismatches = 0;
    long long zeroingConversionMismatches = 0;
    long long tiesAt18Digits = 0;
    long long tiesAtDecimals = 0;

    long long Mismatches() const {
        return displayMismatches + conversionMismatches + zeroingMismatches + zeroingConversionMismatches;
    }
};

void Report(long long& count, const char* what, double v, int decimals, const std::string& got,
            const std::string& expected) {
    if (++count <= 5)
        ADD_FAILURE() << what << " of " << std::hexfloat << v << std::defaultfloat << " (" << v << ") with " << decimals
                      << " decimals: '" << got << "' instead of '" << expected << "'";
}

double ConvertedOrNaN(const std::string& text) {
    try {
        return TextToNumber(text);
    } catch (const EConvertError&) {
        return std::nan("");
    }
}

TEST(DisplayTextProperty, MatchesTheExactExpansion) {
    const long long cases = EnvironmentNumber("TAVIK_PROPERTY_CASES", 1000000);
    const uint64_t seed = static_cast<uint64_t>(EnvironmentNumber("TAVIK_PROPERTY_SEED", std::random_device{}()));
    std::printf("seed %llu (TAVIK_PROPERTY_SEED replays it), %lld cases\n", static_cast<unsigned long long>(seed),
                cases);
    RecordProperty("seed", std::to_string(seed));

    ValueSource source(seed);
    const char separators[] = {'\0', ',', ' ', '.'};
    Tally tally;
    std::string got;
    for (long long i = 0; i < cases; ++i) {
        const double v = source.Next(i);
        const int decimals = source.Uniform(0, 18);
        const char separator = separators[source.Uniform(0, 3)];
        ++tally.cases;

        bool tie18 = false;
        bool tieShown = false;
        const ExactDecimal digits18 = RoundSignificantHalfEven(ExactExpansion(v), 18, &tie18);
        const ExactDecimal shown = RoundHalfAwayAt(digits18, -decimals, &tieShown);
        tally.tiesAt18Digits += tie18;
        tally.tiesAtDecimals += tieShown;
        const std::string plain = (std::signbit(v) ? "-" : "") + FixedPointText(shown, decimals);
        const std::string expected = InsertSeparatorsOneByOne(plain, decimals, separator);

        FormatDisplayText(v, decimals, separator, got);
        if (got != expected) Report(tally.displayMismatches, "display text", v, decimals, got, expected);

        // The shown digits, separators left out, read back as the double nearest to them.
        const double back = ConvertedOrNaN(plain);
        if (Bits(back) != Bits(NearestDouble(plain)))
            Report(tally.conversionMismatches, "conversion", v, decimals, std::to_string(back), plain);

        const int integerDigits = digits18.exponent > 0 ? digits18.exponent + 1 : 1;
        const int activeExponent = source.Uniform(-decimals - 1, integerDigits + 1);
        const std::string zeroed = ReferenceZeroedText(v, decimals, activeExponent);
        FormatZeroedText(v, decimals, activeExponent, got);
        if (got != zeroed) Report(tally.zeroingMismatches, "zeroing text", v, decimals, got, zeroed);
        const double zeroedBack = ConvertedOrNaN(zeroed);
        if (Bits(zeroedBack) != Bits(NearestDouble(zeroed)))
            Report(tally.zeroingConversionMismatches, "zeroing conversion", v, decimals, std::to_string(zeroedBack),
                   zeroed);
    }
    std::printf(
        "%lld cases: %lld display, %lld conversion, %lld zeroing, %lld zeroing conversion "
        "mismatches; %lld exact ties at the 18th digit, %lld ties at the last decimal\n",
        tally.cases, tally.displayMismatches, tally.conversionMismatches, tally.zeroingMismatches,
        tally.zeroingConversionMismatches, tally.tiesAt18Digits, tally.tiesAtDecimals);
    EXPECT_EQ(tally.Mismatches(), 0) << "seed " << seed;
}

// The largest shown magnitude fills the worst configuration exactly; the next double would not
// fit.
TEST(DisplayTextProperty, MaxDisplayMagnitudeIsTheLargestThatFits) {
    const double max = MaxDisplayMagnitude();
    EXPECT_EQ(ReferenceDisplayText(-max, 18, ',').size(), size_t{MaxTextLength});
    EXPECT_GT(ReferenceDisplayText(-std::nextafter(max, HUGE_VAL), 18, ',').size(), size_t{MaxTextLength});
}

}  // namespace
