// TSpinEditLayout: where things lie inside a spin edit, worked out from plain inputs with no
// window: the font's digit cell, the spin buttons at the right edge of the client area, the
// right-aligned text beside them, its padding with placeholder digits so that the active digit
// has a character of its own, the active digit's cell, and the size AutoSize gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Types.h"

// What the layout needs of a font: the width of a text (the sum of its glyphs' advances) and the
// height of its character cell.
class TTextMetrics {
public:
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int CellHeight() const = 0;

protected:
    ~TTextMetrics() = default;
};

// The form of the display text, as far as places and widths go. (The decimal point is measured
// as "." whichever the control shows.)
struct TDigitFormat {
    int16_t Decimals = 0;
    char ThousandSeparator = 0;
};

// A child's place in the client area: left, top, width and height.
struct TChildBounds {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    bool operator==(const TChildBounds&) const = default;
};

class TSpinEditLayout {
public:
    // The digit cell: the width and height of "0".
    void MeasureFont(const TTextMetrics& font);
    // The two buttons at the right edge of a client area of that size, each reaching a pixel past
    // it on three sides, and the text's right end and top beside them (left of a suffix that
    // wide, if there is one).
    void PlaceButtons(int clientWidth, int clientHeight, int suffixWidth = 0);
    // Makes sure the active digit at `exponent` has a character of its own: pads `text` at the
    // left with placeholder digits (and separators where the grouping puts them) or strips them
    // again, and sets ActiveIndex. An exponent whose padded text would outgrow MaxTextLength is
    // lowered to the highest that fits. True when the text changed.
    bool PadText(std::string& text, int16_t& exponent, const TDigitFormat& format);
    // TextLeft and ActiveRect of a padded text, its placeholders measured as "0"; the layout is
    // then valid.
    void Measure(std::string_view text, const TTextMetrics& font);
    // The control lost its window, or never had one: TextLeft and ActiveRect are stale.
    void Invalidate() { FValid = false; }

    // The height AutoSize gives for the font: odd, so that the buttons split it evenly.
    int16_t FittingHeight() const;
    // The width that shows the text of `widest` beside the buttons.
    int16_t FittingWidth(double widest, const TDigitFormat& format, const TTextMetrics& font) const;
    // The same without a window: estimated from the font's height.
    static int16_t EstimatedWidth(double widest, const TDigitFormat& format, int fontHeight);
    // The limit whose text is the wider: the one with the longer integer part (on a tie the
    // minimum).
    static double WidestLimit(double minValue, double maxValue);

    // The 1-based index of the digit at `exponent` in a display text of that length, before
    // padding (below 1 when it lies left of the text).
    static int ActiveIndexFor(int exponent, int textLength, const TDigitFormat& format);
    // The highest exponent, at most `wanted`, whose padded text still fits in MaxTextLength.
    static int16_t FittingExponent(std::string_view text, int16_t wanted, const TDigitFormat& format);
    // The display text without the placeholder digits (and their separators) at its left.
    static std::string_view WithoutPadding(std::string_view text, char separator);

    int16_t DigitWidth() const { return FDigitWidth; }
    int16_t DigitHeight() const { return FDigitHeight; }
    int16_t TextLeft() const { return FTextLeft; }
    int16_t TextRight() const { return FTextRight; }
    int16_t TextTop() const { return FTextTop; }
    int16_t ActiveIndex() const { return FActiveIndex; }
    // The active character's cell; right and bottom are inclusive.
    const TRect& ActiveRect() const { return FActiveRect; }
    const TChildBounds& UpButton() const { return FUpButton; }
    const TChildBounds& DownButton() const { return FDownButton; }
    // TextLeft and ActiveRect hold a measured layout.
    bool Valid() const { return FValid; }

private:
    int16_t FDigitWidth = 0;
    int16_t FDigitHeight = 0;
    int16_t FTextLeft = 0;
    int16_t FTextRight = 0;
    int16_t FTextTop = 0;
    int16_t FActiveIndex = 0;
    TRect FActiveRect;
    TChildBounds FUpButton;
    TChildBounds FDownButton;
    bool FValid = false;
};

// The power of ten of the leading digit of x: max(1, floor(log10 |x|)), plus one for x < 0.
int16_t LeadingExponent(double x);
