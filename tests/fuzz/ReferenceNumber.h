// An independent reading of the texts that TextToNumber accepts:
//   blanks [+|-] digits* [. digits*] [(E|e) [+|-] digits+] blanks
// with at least one character in the mantissa, blanks being character 32 only; the value is the
// C library's strtod of the number in the "C" locale, a mantissa without digits is zero, and a
// result beyond the double range is no number.
#pragma once

#include <optional>
#include <string_view>

std::optional<double> ReferenceTextToNumber(std::string_view text);
