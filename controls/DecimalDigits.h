// A magnitude held as its leading significant decimal digits: the common ground of the display
// text and of the zeroing text, so that both start from the same correctly rounded digits.
#pragma once

inline constexpr int SignificantDigits = 18;

// digit[0] stands for 10^exponent, digit[i] for 10^(exponent - i); positions past count are
// zeros. count 0 is the number zero.
struct DecimalDigits {
    char digit[SignificantDigits];
    int count;
    int exponent;
};

// The 18 significant digits of the correctly rounded decimal expansion of a finite magnitude
// (ties to even, as the exact conversion of the standard library rounds).
DecimalDigits ToDecimalDigits(double magnitude);

// Keeps the first keep digits, rounding up (away from zero) when the first dropped digit is 5 or
// more. keep may be 0 or negative: the kept part then lies left of the leading digit.
void RoundToLeadingDigits(DecimalDigits& d, int keep);

// The number of digits from the leading one down to the digit of 10^lowestExponent.
inline int DigitsDownTo(const DecimalDigits& d, int lowestExponent) { return d.exponent - lowestExponent + 1; }

// Enough room for the fixed-point form of any finite double, sign and separators included.
inline constexpr int FixedPointCapacity = 512;

// Writes the fixed-point form of d (no sign) with `decimals` fraction digits, "." as the point and
// `separator` ('\0' for none) between groups of three digits on both sides of the point, never
// after the last fraction digit. Returns the number of characters written.
int WriteFixedPoint(const DecimalDigits& d, int decimals, char separator, char point, char* out);
