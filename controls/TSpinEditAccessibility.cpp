/*
 * Turns the state of a spin edit into words and numbers for assistive technology. The two
 * describing methods fill separate fields of one description, so they can run in either order, and
 * the active digit's wording comes from a table of weight names. Two conversions work in opposite
 * directions: one turns the active digit's place in the padded text into a place in the shown
 * text, the other turns a shown place back into an exponent. All of these depend on their
 * arguments alone. Only the change check keeps state between calls, the text, caret and exponent
 * it was last given.
 */
#include "TSpinEditAccessibility.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "DisplayText.h"

namespace {

// The English name of the digit at power `exponent`: "units", "hundreds", "ten thousands",
// "hundredths", "ten-thousandths"; beyond the sextillions, null (the power itself is named).
const char* DigitWeightName(int exponent) {
    static constexpr std::array<const char*, 24> whole = {TAVIK_TR_NOOP("Tavik", "units"),
                                                          TAVIK_TR_NOOP("Tavik", "tens"),
                                                          TAVIK_TR_NOOP("Tavik", "hundreds"),
                                                          TAVIK_TR_NOOP("Tavik", "thousands"),
                                                          TAVIK_TR_NOOP("Tavik", "ten thousands"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred thousands"),
                                                          TAVIK_TR_NOOP("Tavik", "millions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten millions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred millions"),
                                                          TAVIK_TR_NOOP("Tavik", "billions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten billions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred billions"),
                                                          TAVIK_TR_NOOP("Tavik", "trillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten trillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred trillions"),
                                                          TAVIK_TR_NOOP("Tavik", "quadrillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten quadrillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred quadrillions"),
                                                          TAVIK_TR_NOOP("Tavik", "quintillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten quintillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred quintillions"),
                                                          TAVIK_TR_NOOP("Tavik", "sextillions"),
                                                          TAVIK_TR_NOOP("Tavik", "ten sextillions"),
                                                          TAVIK_TR_NOOP("Tavik", "hundred sextillions")};
    // The empty first entry keeps the index equal to the power, so that -2 finds "hundredths" at
    // 2. It is never returned, because exponent 0 takes its name from the other table.
    static constexpr std::array<const char*, 24> fraction = {"",
                                                             TAVIK_TR_NOOP("Tavik", "tenths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundredths"),
                                                             TAVIK_TR_NOOP("Tavik", "thousandths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-thousandths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-thousandths"),
                                                             TAVIK_TR_NOOP("Tavik", "millionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-millionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-millionths"),
                                                             TAVIK_TR_NOOP("Tavik", "billionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-billionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-billionths"),
                                                             TAVIK_TR_NOOP("Tavik", "trillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-trillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-trillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "quadrillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-quadrillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-quadrillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "quintillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-quintillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-quintillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "sextillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "ten-sextillionths"),
                                                             TAVIK_TR_NOOP("Tavik", "hundred-sextillionths")};
    const size_t n = size_t(std::abs(exponent));
    // One check covers both tables only while they have the same length. With 24 entries each, the
    // named powers run from -23 to 23.
    if (n >= whole.size()) return nullptr;
    return exponent >= 0 ? whole[n] : fraction[n];
}

}  // namespace

void TSpinEditAccessibility::DescribeActiveDigit(TAccessibleDescription& d, std::string_view text, int index,
                                                 int16_t exponent) {
    d.DigitValue = TAVIK_TR_NOOP("Tavik", "not shown");  // an increment below the last decimal
    // An index outside the text is allowed and leaves "not shown" in place. In "12.50" index 4
    // gives "5", while index 6, the cell right of the text, stays "not shown".
    if (index >= 1 && index <= int(text.size())) {
        const char ch = text[size_t(index - 1)];
        d.DigitValue = ch == PlaceholderDigit ? TAVIK_TR_NOOP("Tavik", "blank")
                       : ch == '-'            ? TAVIK_TR_NOOP("Tavik", "minus")
                                              : std::string(1, ch);
    }
    d.DigitPower = exponent;
    const char* weight = DigitWeightName(exponent);
    // The weight keeps its %1 unfilled for a power without a name; the number itself travels in
    // DigitPower.
    d.DigitWeight = weight ? weight : TAVIK_TR_NOOP("Tavik", "ten to the power of %1");
    std::string named = d.DigitWeight;
    // The fallback text must contain %1, since replace throws when find comes back with npos.
    // Exponent 30 on a placeholder reads "ten to the power of 30, blank".
    if (!weight) named.replace(named.find("%1"), 2, std::to_string(exponent));
    d.Description = named + ", " + d.DigitValue;
}

void TSpinEditAccessibility::DescribeRange(TAccessibleDescription& d, double value, double minValue, double maxValue,
                                           double step) {
    d.CurrentValue = value;
    // Equal limits mean that no range is set, so the largest magnitude that can be displayed
    // serves on both sides. Limits given in reverse order are swapped, keeping the minimum at or
    // below the maximum.
    if (minValue != maxValue) {
        d.MinimumValue = std::min(minValue, maxValue);
        d.MaximumValue = std::max(minValue, maxValue);
    } else {
        d.MinimumValue = -MaxDisplayMagnitude();
        d.MaximumValue = MaxDisplayMagnitude();
    }
    d.Step = step;
}

// With 8 characters displayed, 6 shown and active index 5, the result is 4 - 2 = 2. An active
// digit that is itself a placeholder would come out negative and is held at 0; one right of the
// last decimal gives shownLength, just past the end.
int TSpinEditAccessibility::IndexInDigits(int displayLength, int shownLength, int activeIndex) {
    // The placeholders (and their separators) that the shown text leaves out lie at the left.
    return std::clamp(activeIndex - 1 - (displayLength - shownLength), 0, shownLength);
}

// Searches by trying exponents instead of inverting the index formula, so the point and the
// separators are handled in one place. On false, `exponent` is left untouched.
bool TSpinEditAccessibility::ExponentInDigits(int index, int displayLength, int shownLength, const TDigitFormat& format,
                                              int16_t& exponent) {
    if (index < 0 || index >= shownLength) return false;
    // The digits' places count from the right of the display text, its placeholders too.
    const int wanted = displayLength - shownLength + index + 1;
    // Starts at the last decimal and moves left. With two decimals, 7 characters displayed and 5
    // shown, index 0 wants place 3; exponents -2, -1, 0 and 1 lie at 7, 6, 4 and 3, so the answer
    // is 1.
    for (int e = -format.Decimals; e <= displayLength; ++e) {
        const int at = TSpinEditLayout::ActiveIndexFor(e, displayLength, format);
        if (at == wanted) {
            exponent = int16_t(e);
            return true;
        }
        // Places only fall as the exponent grows, so once past the wanted one no later exponent
        // can match. In "123.45" the point is place 4, and the search jumps from 5 to 3.
        if (at < wanted) break;
    }
    return false;
}

// Each call replaces what is remembered, even if the caller ignores the result, so a repeat with
// the same arguments reports nothing. On the first call any caret from 0 up counts as changed,
// because the remembered one starts at -1, but an empty text or exponent 0 does not.
TAccessibleChanges TSpinEditAccessibility::Changes(std::string shown, int caret, int16_t exponent) {
    TAccessibleChanges changes;
    changes.Value = shown != FAnnouncedText;
    changes.Caret = caret != FAnnouncedCaret;
    changes.Digit = exponent != FAnnouncedExponent;
    // Moved only after the comparison above, which still needs the text.
    FAnnouncedText = std::move(shown);
    FAnnouncedCaret = caret;
    FAnnouncedExponent = exponent;
    return changes;
}
