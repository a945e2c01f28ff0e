// The display text of a spin edit: the fixed-point form of its value, the zeroing of trailing
// digits, and the conversion of an edited text back into a number. Free of any toolkit.
#pragma once

#include <string>

// The module's one scratch text, shared by every spin edit. Each routine fills it before use and
// finishes with it before it calls anything that could fill it again.
extern std::string WorkText;

// The character that stands for a digit position left of the number (drawn as a small box).
inline constexpr char PlaceholderDigit = '\x01';

// No display text, nor any text built from it, is longer than this.
inline constexpr int MaxTextLength = 255;

// The largest magnitude whose display text fits in MaxTextLength characters whatever the
// decimals (0..18), the separator and the sign. Values are held within it.
double MaxDisplayMagnitude();

// v with its magnitude held within MaxDisplayMagnitude (the sign kept); NaN gives 0.
double ClampToDisplayRange(double v);

// Writes into `out` the display text of `value` with `decimals` (0..18) fraction digits and the
// thousand separator `separator` ('\0' for none): the 18 significant digits of the correctly
// rounded decimal expansion, rounded again to `decimals` with ties away from zero; "-" whenever
// the sign bit is set; `point` ("." unless a locale asks for another) as decimal point;
// separators between groups of three digits on both sides of the point. Values outside
// ClampToDisplayRange are formatted as clamped, decimals outside 0..18 as the nearer bound.
void FormatDisplayText(double value, int decimals, char separator, std::string& out, char point = '.');

// v rounded to `decimals` (0..18) fraction digits as its display text shows it (ties away from
// zero), a zero without its sign. Magnitudes of 2^53 and more have no fraction digits and are
// kept as they are, beyond the display's range too; so are values that are not finite.
double RoundToDecimals(double v, int decimals);

// Whether a character can be a decimal point: printable, and neither a digit, a sign, a blank,
// the exponent's letter nor the placeholder digit.
bool IsValidDecimalPoint(char point);

// Writes into `out` the text that zeroing the digits right of the active digit yields: `value`
// in fixed-point form without separators, rounded (ties away from zero) to the smaller of 12
// significant digits and `decimals` fraction digits, then with the digits right of the digit of
// 10^activeExponent turned into "0" (the point and fraction dropped when activeExponent >= 0).
// The result always converts with TextToNumber. Value and decimals are held as in
// FormatDisplayText; a magnitude just below MaxDisplayMagnitude can round up to 10^173.
void FormatZeroedText(double value, int decimals, int activeExponent, std::string& out);

// Converts a text of the form  blanks [sign] digits [point digits] [(E|e) [sign] digits] blanks
// into the nearest double, `point` being "." unless a locale asks for another. Raises
// EConvertError "'<text>' is not a valid floating point value" for anything else, including
// separators, placeholder digits, an empty text, a lone sign and a magnitude beyond the double
// range. The whole text is read.
double TextToNumber(const std::string& text, char point = '.');

// Shortens `s` to its first n characters (n held within 0..MaxTextLength; a longer s is cut, a
// shorter one left as it is).
void SetStrLength(std::string& s, int n);
