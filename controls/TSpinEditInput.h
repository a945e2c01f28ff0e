// TSpinEditInput: what a spin edit's input makes of its display text and of the wheel: the text a
// typed digit makes in place of the active one, the digit a click lands on, the keys of the
// clipboard, the number a pasted text stands for, and the whole notches of a wheel's turn (120
// units each; a high-resolution wheel sends parts of one). The control's handlers act on what it
// finds.
#pragma once

#include <cstdint>
#include <string>

#include "TSpinEditLayout.h"
#include "Types.h"

enum class TClipboardKey : uint8_t { None, Copy, Paste };

// The forms a pasted number may come in: the display's, with or without its separators (and the
// other separator a locale may put in), inside the prefix and suffix or not, blanks around it.
struct TPastedForm {
    const std::string& Prefix;
    const std::string& Suffix;
    TDigitFormat Format;
    char DecimalPoint;
    char PastedSeparator;  // 0 for none
};

class TSpinEditInput {
public:
    // Ctrl+C and Ctrl+Insert copy, Ctrl+V and Shift+Insert paste, with no other modifier held.
    static TClipboardKey ClipboardKeyOf(uint16_t key, TShiftState shift);
    // Fills WorkText with the display text that `digit` typed at the active index (from 1) makes:
    // placeholders right of it zero and the separators dropped (the point kept, even when the
    // separator is a "." too), to be read as a number.
    static void EditedText(const std::string& text, int activeIndex, char digit, const TDigitFormat& format);
    // The exponent of the digit whose zone holds a point `x` pixels right of the text's left edge:
    // each position's zone starts where the text left of it ends; left of the text, the leading
    // digit's.
    static int ClickedExponent(int x, const std::string& text, const TDigitFormat& format, const TTextMetrics& font);
    // The number a pasted text stands for, as a typed value is set (the shown decimals); false
    // when it stands for none.
    static bool ReadPastedNumber(const std::string& pasted, const TPastedForm& form, double& number);
    // The number that the shown decimals make of v.
    static double TypedValue(double v, int decimals);

    // A turn of the wheel: one back the other way starts afresh, so that its first notch steps.
    void AddWheelTurn(int delta);
    // Takes one whole notch of the turn that way, if there is one.
    bool TakeNotch(bool up);
    // Takes all the whole notches of the turn (negative: down).
    int TakeNotches();
    void ForgetWheelTurn() { FWheelDelta = 0; }

private:
    // The part of a wheel turn not yet taken as a step.
    int FWheelDelta = 0;
};
