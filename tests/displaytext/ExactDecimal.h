// An independent model of the display text, for checking the library against: the exact decimal
// expansion of a double (by big-integer arithmetic) and string-level rounding, formatting,
// separator insertion and zeroing, each done the plain way.
#pragma once

#include <string>

// value = 0.d1 d2 d3 ... * 10^(exponent + 1): digits holds the significant digits without leading
// or trailing zeros, digits[0] standing for 10^exponent. Empty digits is zero.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

// Every digit of the magnitude of a finite double.
ExactDecimal ExactExpansion(double v);

// Rounded to n significant digits, ties to even. *tie, when given, tells whether the dropped part
// was exactly one half.
ExactDecimal RoundSignificantHalfEven(const ExactDecimal& d, int n, bool* tie = nullptr);

// Rounded to the digit of 10^lastKept, ties away from zero.
ExactDecimal RoundHalfAwayAt(const ExactDecimal& d, int lastKept, bool* tie = nullptr);

// Integer digits (at least "0"), then "." and `decimals` digits when decimals > 0. d must have no
// digit below 10^-decimals.
std::string FixedPointText(const ExactDecimal& d, int decimals);

// The separators inserted one by one: fraction separators from the point rightwards, then the
// integer ones from the point leftwards where a digit stands left of the group.
std::string InsertSeparatorsOneByOne(std::string text, int decimals, char separator);

// The digits right of the digit of 10^activeExponent turned into "0", the point and the fraction
// dropped when activeExponent >= 0.
std::string ZeroRightOf(std::string text, int decimals, int activeExponent);

// The display text of v built from its exact expansion (no clamping).
std::string ReferenceDisplayText(double v, int decimals, char separator);

// The zeroing text of v built from its exact expansion.
std::string ReferenceZeroedText(double v, int decimals, int activeExponent);
