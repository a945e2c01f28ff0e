// TSpinEditPainter: how a spin edit draws its band, the row of the digits' cells between its
// left edge and its buttons: the prefix, the digits with each placeholder digit as a small hollow
// box, the suffix, or the special value text in their place; and the active digit's mark, a box
// with the digit in it while focused (blue and white, or the colours asked for, such as the
// system's highlight) and an underline while not. The boxes and the underline take the canvas's
// pen, or the mark colour asked for. Disabled, glyphs, boxes and underline are in the disabled
// text colour, as a disabled text field draws. Nothing lands outside the band, which is cleared
// first.
#pragma once

#include <string>

#include "TColor.h"
#include "TSpinEditLayout.h"

class TCanvas;
class TFont;

// What one painting of the band shows, and how.
struct TSpinEditBand {
    const std::string& Text;  // the display text, padded
    const std::string& Prefix;
    const std::string& Suffix;
    const std::string& SpecialValueText;
    bool Special;  // the special value text stands in place of all the rest
    bool Focused;
    bool Enabled;
    TColor Background;
    const TFont& Font;  // the control's, which the canvas has again afterwards
};

class TSpinEditPainter {
public:
    TColor MarkColor() const { return FMarkColor; }
    TColor ActiveDigitColor() const { return FActiveDigitColor; }
    TColor ActiveDigitTextColor() const { return FActiveDigitTextColor; }
    // False when the colours are the ones held.
    bool SetMarkColor(TColor color);
    bool SetActiveDigitColors(TColor box, TColor digit);

    // Draws the band where the layout puts it, on the control's canvas.
    void Paint(TCanvas& canvas, const TSpinEditLayout& layout, const TSpinEditBand& band) const;

private:
    TColor FMarkColor = clBlack;
    TColor FActiveDigitColor = clBlue;
    TColor FActiveDigitTextColor = clWhite;
};
