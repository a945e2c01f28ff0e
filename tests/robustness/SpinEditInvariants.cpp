/*
 * Checks a spin edit by working out afresh, from its properties, the text and active index it
 * should have, and comparing them with what it holds. BrokenInvariant returns at the first check
 * that fails and adds the state from DescribeState. The order counts: value and decimals are
 * checked before they are used to format the expected text.
 */
#include "SpinEditInvariants.h"
#include "TTavikSpinEditProbes.h"

#include <cmath>
#include <cstdio>

#include "DisplayText.h"
#include "TTavikSpinEdit.h"

namespace {

// The active index before padding, by the layout's rule: counted from the right end of the
// bare text, the point and the separators right of the active digit left out.
int ActiveIndexOf(int exponent, int decimals, bool separated, int textLength) {
    // For "1,234.50" with 2 decimals, exponent 0 gives 8 - 0 - 2 - 1 = 5, the digit 4, and
    // exponent 3 gives 1. The result is below 1 when the active digit lies left of the text.
    int index = textLength - exponent - decimals;
    if (exponent >= 0 && decimals != 0) --index;
    if (separated) {
        index -= (decimals - 1) / 3;
        index += exponent < 0 ? (-1 - exponent) / 3 : -(exponent / 3);
    }
    return index;
}

// Placeholders, with the separator at every fourth position counted leftwards from the units.
std::string PaddingFor(int count, int exponent, char separator) {
    // For "5.00" with separator and exponent 4 the index is -4, so five characters are needed:
    // "##,##", which puts the active digit first.
    std::string padding(size_t(count), PlaceholderDigit);
    for (int p = 1; p <= count; ++p)
        if (separator != 0 && (exponent + exponent / 3 + 2 - p) % 4 == 0) padding[size_t(p - 1)] = separator;
    return padding;
}

std::string Visible(const std::string& text) {
    std::string shown;
    for (char ch : text) shown += ch == PlaceholderDigit ? '#' : ch;
    return shown;
}

bool ValueInRange(double value, double min, double max) {
    // Equal limits mean no limits.
    if (min == max) return true;
    if (min < max) return value >= min && value <= max;
    // Limits the wrong way round clamp every value onto one of them.
    return value == min || value == max;
}

}  // namespace

std::string DescribeState(const TTavikSpinEdit& e) {
    char buffer[256];
    // The text is appended outside the buffer, so a long one is not cut. 17 digits identify a
    // double exactly.
    std::snprintf(buffer, sizeof buffer,
                  "%s: Value %.17g, range [%.17g, %.17g], Increment %.17g, Decimals %d, separator %d, "
                  "ActiveExponent %d, ActiveIndex %d, Spinning %d, text \"",
                  e.Name().c_str(), e.Value(), e.MinValue(), e.MaxValue(), e.Increment(), e.Decimals(),
                  int(uint8_t(e.ThousandSeparator())), e.ActiveExponent(), Probe(e).ActiveIndex(),
                  int(Probe(e).Spinning()));
    return buffer + Visible(e.Text()) + "\"";
}

std::string BrokenInvariant(const TTavikSpinEdit& e) {
    const auto broken = [&](const std::string& what) { return what + " -- " + DescribeState(e); };
    if (!std::isfinite(e.Value()) || std::fabs(e.Value()) > MaxDisplayMagnitude())
        return broken("value beyond what is shown");
    if (!ValueInRange(e.Value(), e.MinValue(), e.MaxValue())) return broken("value outside its range");
    if (e.Decimals() < 0 || e.Decimals() > 18) return broken("decimals outside 0..18");
    // Negated so that NaN fails too.
    if (!(e.Increment() >= 0) || !std::isfinite(e.Increment())) return broken("increment negative or not finite");

    const std::string& text = e.Text();
    if (int(text.size()) > MaxTextLength) return broken("display text longer than " + std::to_string(MaxTextLength));
    std::string bare;
    FormatDisplayText(e.Value(), e.Decimals(), e.ThousandSeparator(), bare);
    // Uses the unpadded length, since padding would shift the count.
    const int index = ActiveIndexOf(e.ActiveExponent(), e.Decimals(), e.ThousandSeparator() != 0, int(bare.size()));
    const std::string expected =
        (index < 1 ? PaddingFor(1 - index, e.ActiveExponent(), e.ThousandSeparator()) : "") + bare;
    if (text != expected) return broken("display text is not \"" + Visible(expected) + "\"");
    if (Probe(e).ActiveIndex() != std::max(index, 1))
        return broken("active index is not " + std::to_string(std::max(index, 1)) + " for its exponent");
    return {};
}
