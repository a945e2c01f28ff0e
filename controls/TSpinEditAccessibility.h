// TSpinEditAccessibility: what a screen reader learns of a spin edit beside its name and text:
// the active digit by weight and value ("hundredths, 4"), the range and step, the caret's place
// in the text as shown and the digit at a place of it; and what it was last told (the text, the
// caret, the active digit), so that each change is announced once, in the order a reader speaks
// them well.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Accessibility.h"
#include "TSpinEditLayout.h"

// What changed since assistive technology was last told.
struct TAccessibleChanges {
    bool Value = false;  // the text shown
    bool Caret = false;  // the caret in it
    bool Digit = false;  // the active digit (its place, told as the description)
};

class TSpinEditAccessibility {
public:
    // The active digit of a display text (padded; `activeIndex` counts from 1, the digit's power
    // is `exponent`): its weight, its value ("blank" for a placeholder, "minus", "not shown" below
    // the last decimal) and the description that joins them.
    static void DescribeActiveDigit(TAccessibleDescription& description, std::string_view displayText, int activeIndex,
                                    int16_t exponent);
    // The value, the range in force (without limits, the widest that can be shown) and the step.
    static void DescribeRange(TAccessibleDescription& description, double value, double minValue, double maxValue,
                              double step);

    // Where the active digit stands among the digits shown (the display text without its padding,
    // `shownLength` long), counted from 0.
    static int IndexInDigits(int displayLength, int shownLength, int activeIndex);
    // The exponent of the digit at `index` of the digits shown; false where no digit stands (the
    // point, a separator, beyond them).
    static bool ExponentInDigits(int index, int displayLength, int shownLength, const TDigitFormat& format,
                                 int16_t& exponent);

    // What differs from what was last told; from now on this is what was told.
    TAccessibleChanges Changes(std::string shown, int caret, int16_t exponent);

private:
    std::string FAnnouncedText;
    int FAnnouncedCaret = -1;
    int16_t FAnnouncedExponent = 0;
};
