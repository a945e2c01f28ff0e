/*
 * Builds the expected display text of a double from its bits with integer arithmetic and string
 * edits, so no floating-point rounding enters. ExactExpansion produces every decimal digit,
 * KeepLeading cuts them first to 18 significant digits and then at a decimal place, and
 * FixedPointText lays them out before separators or zeroing are applied. Between these steps a
 * value travels as an ExactDecimal without outer zeros and without a sign, so the two Reference
 * functions take the minus from the original double.
 */
#include "ExactDecimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// Little-endian limbs of nine decimal digits.
class BigDecimal {
public:
    // The loop body runs at least once, so zero still has one limb and ToString can read back().
    explicit BigDecimal(uint64_t v) {
        do {
            limbs_.push_back(static_cast<uint32_t>(v % Base));
            v /= Base;
        } while (v != 0);
    }

    void MultiplyBy(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            // Cannot overflow: limb is below 10^9, and factor and carry both fit in 32 bits.
            const uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product % Base);
            carry = product / Base;
        }
        // The carry may need two limbs, because a factor above Base, such as 1220703125, can leave
        // a carry of 10^9 or more.
        while (carry != 0) {
            limbs_.push_back(static_cast<uint32_t>(carry % Base));
            carry /= Base;
        }
    }

    // chunkFactor must equal base to the chunkPower. For 5^30 with chunks of 13 this makes two
    // chunk multiplications and four single ones instead of thirty.
    void MultiplyByPowerOf(uint32_t base, int power, uint32_t chunkFactor, int chunkPower) {
        for (; power >= chunkPower; power -= chunkPower) MultiplyBy(chunkFactor);
        for (; power > 0; --power) MultiplyBy(base);
    }

    std::string ToString() const {
        std::string s = std::to_string(limbs_.back());
        // Limbs below the top one need their inner zeros back: 1000000005 is held as 5 and 1, and
        // without padding would print as "15".
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            const std::string part = std::to_string(*it);
            s.append(9 - part.size(), '0');
            s += part;
        }
        return s;
    }

private:
    static constexpr uint64_t Base = 1000000000;
    std::vector<uint32_t> limbs_;
};

// exponent belongs to digits[0], so each leading zero removed lowers it by one, while trailing
// zeros leave it alone: "0050" with exponent 3 becomes "5" with exponent 1.
ExactDecimal Trimmed(std::string digits, int exponent) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    exponent -= static_cast<int>(first);
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

// Adds one unit of the last digit; returns true when the carry made a new leading digit.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Keeps `keep` leading digits of d (keep may be <= 0), rounding up when roundUp says so.
template <class RoundUp>
ExactDecimal KeepLeading(const ExactDecimal& d, int keep, bool* tie, RoundUp roundUp) {
    if (tie) *tie = false;
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size())) return d;
    // Pad on the left so that the kept part has at least one digit.
    std::string digits = d.digits;
    int exponent = d.exponent;
    // Rounding 0.005 to two decimals arrives as "5", exponent -3, keep 0. Padding gives "05",
    // exponent -2, keep 1, so the kept "0" can round up to "1", which is 0.01.
    if (keep <= 0) {
        digits.insert(0, static_cast<size_t>(1 - keep), '0');
        exponent += 1 - keep;
        keep = 1;
    }
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    const char next = digits[static_cast<size_t>(keep)];
    const bool rest = digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos;
    if (tie) *tie = next == '5' && !rest;
    // A carry out of the top, as in "99" to "100", puts the new first digit one power of ten
    // higher.
    if (roundUp(kept, next, rest) && Increment(kept)) ++exponent;
    return Trimmed(kept, exponent);
}

}  // namespace

ExactDecimal ExactExpansion(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("not finite");
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int binaryExponent;
    // Subnormals have no implicit leading bit and share the scale of the smallest normal numbers.
    if (biased == 0) {
        binaryExponent = -1074;
    } else {
        mantissa |= uint64_t{1} << 52;
        binaryExponent = biased - 1075;
    }
    if (mantissa == 0) return {};
    BigDecimal n(mantissa);
    int exponentOfLast;
    if (binaryExponent >= 0) {
        n.MultiplyByPowerOf(2, binaryExponent, uint32_t{1} << 29, 29);
        exponentOfLast = 0;
    } else {
        // m * 2^-k = m * 5^k * 10^-k
        n.MultiplyByPowerOf(5, -binaryExponent, 1220703125u, 13);
        exponentOfLast = binaryExponent;
    }
    // For 0.5 the product is 2^52 * 5^53 = 5 * 10^52, which has 53 digits; -53 + 53 - 1 gives the
    // exponent -1.
    const std::string digits = n.ToString();
    return Trimmed(digits, exponentOfLast + static_cast<int>(digits.size()) - 1);
}

ExactDecimal RoundSignificantHalfEven(const ExactDecimal& d, int n, bool* tie) {
    return KeepLeading(d, n, tie, [](const std::string& kept, char next, bool rest) {
        const bool lastOdd = (kept.back() - '0') % 2 == 1;
        return next > '5' || (next == '5' && (rest || lastOdd));
    });
}

ExactDecimal RoundHalfAwayAt(const ExactDecimal& d, int lastKept, bool* tie) {
    // 1234.5678 has exponent 3, so lastKept -2 keeps 3 + 2 + 1 = 6 digits.
    return KeepLeading(d, d.exponent - lastKept + 1, tie,
                       [](const std::string&, char next, bool) { return next >= '5'; });
}

std::string FixedPointText(const ExactDecimal& d, int decimals) {
    // All digits from 10^max(exponent, 0) down to 10^-decimals.
    const int top = d.digits.empty() ? 0 : std::max(d.exponent, 0);
    std::string all;
    for (int e = top; e >= -decimals; --e) {
        // Negative for places above the first digit and past the end for places below the last;
        // both print as zero, as in "0.05".
        const int index = d.exponent - e;
        all += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
    }
    if (decimals > 0) all.insert(all.size() - static_cast<size_t>(decimals), ".");
    return all;
}

std::string InsertSeparatorsOneByOne(std::string text, int decimals, char separator) {
    if (separator == '\0') return text;
    const auto insertAt = [&](int position) { text.insert(static_cast<size_t>(position - 1), 1, separator); };
    // Counts the characters up to and including the point; line positions here start at 1.
    int l = static_cast<int>(text.size()) - decimals;
    int p = l + 4;
    for (int i = 0; i < (decimals - 1) / 3; ++i, p += 4) insertAt(p);
    // Without a point l is one short, so this makes the integer loop start from the same place.
    if (decimals == 0) ++l;
    for (; l > 4; l -= 3) {
        // A minus left of the group is not a digit, so "-123" gets no separator.
        const char c = text[static_cast<size_t>(l - 4 - 1)];
        if (c >= '0' && c <= '9') insertAt(l - 3);
    }
    return text;
}

std::string ZeroRightOf(std::string text, int decimals, int activeExponent) {
    const auto zeroLast = [&](int k) {
        for (int i = 0; i < k; ++i) text[text.size() - 1 - static_cast<size_t>(i)] = '0';
    };
    if (activeExponent < 0) {
        if (decimals + activeExponent > 0) zeroLast(decimals + activeExponent);
    } else {
        if (decimals > 0) text.resize(text.size() - static_cast<size_t>(decimals) - 1);
        // The count includes the minus once it exceeds the digits: "-12" becomes "-00" for 2 and
        // "000" for 3.
        zeroLast(std::min(activeExponent, static_cast<int>(text.size())));
    }
    return text;
}

std::string ReferenceDisplayText(double v, int decimals, char separator) {
    // The order matters: the 18-digit rounding can lift a value stored just below a tie onto it,
    // as with 1000.005.
    const ExactDecimal shown = RoundHalfAwayAt(RoundSignificantHalfEven(ExactExpansion(v), 18), -decimals);
    const std::string text = (std::signbit(v) ? "-" : "") + FixedPointText(shown, decimals);
    return InsertSeparatorsOneByOne(text, decimals, separator);
}

std::string ReferenceZeroedText(double v, int decimals, int activeExponent) {
    const ExactDecimal digits18 = RoundSignificantHalfEven(ExactExpansion(v), 18);
    // The coarser of twelve significant digits and the shown decimals wins.
    const ExactDecimal rounded = RoundHalfAwayAt(digits18, std::max(digits18.exponent - 11, -decimals));
    const bool minus = std::signbit(v) && !rounded.digits.empty();
    return ZeroRightOf((minus ? "-" : "") + FixedPointText(rounded, decimals), decimals, activeExponent);
}
