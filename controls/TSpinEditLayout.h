// TSpinEditLayout: where things lie inside a spin edit, worked out from plain inputs with no
// window: the font's digit cell, the spin buttons at the right edge of the client area, the
// right-aligned text beside them, its padding with placeholder digits so that the active digit
// has a character of its own, the active digit's cell, and the size AutoSize gives. A toolkit's
// face may lay it out its own way (TSpinEditFace): without the buttons, aligned left, right or
// centred, and shifted so that the active digit stays in view.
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

// How a face of the control in a toolkit lays it out; the defaults are the class library's layout.
struct TSpinEditFace {
    // The control's own spin buttons at the right edge; without them the text runs within a
    // margin of the client area's edges, where the face draws buttons of its own outside it.
    bool Buttons = true;
    // Where the prefix, the text and the suffix lie between the area's ends.
    TAlignment Alignment = taRightJustify;
    // A text wider than its area shifts so that the active digit and a neighbour stay in view.
    bool KeepActiveInView = false;
    bool operator==(const TSpinEditFace&) const = default;
};

class TSpinEditLayout {
public:
    // The text's margin at both ends of a client area without the buttons, as a line edit has it.
    static constexpr int FaceMargin = 2;

    void SetFace(const TSpinEditFace& face) { FFace = face; }
    const TSpinEditFace& Face() const { return FFace; }

    // The digit cell: the width and height of "0".
    void MeasureFont(const TTextMetrics& font);
    // The two buttons at the right edge of a client area of that size, each reaching a pixel past
    // it on three sides, and the text's right end and top beside them (left of a suffix that
    // wide, if there is one, and right of a prefix that wide).
    void PlaceButtons(int clientWidth, int clientHeight, int suffixWidth = 0, int prefixWidth = 0);
    // Makes sure the active digit at `exponent` has a character of its own: pads `text` at the
    // left with placeholder digits (and separators where the grouping puts them) or strips them
    // again, and sets ActiveIndex. An exponent whose padded text would outgrow MaxTextLength is
    // lowered to the highest that fits. True when the text changed.
    bool PadText(std::string& text, int16_t& exponent, const TDigitFormat& format);
    // TextLeft, TextRight and ActiveRect of a padded text, its placeholders measured as "0"; the
    // layout is then valid.
    void Measure(std::string_view text, const TTextMetrics& font);
    // Where a text `width` wide starts that stands in place of the prefix, text and suffix (the
    // special value text), aligned as they are.
    int16_t AlignedLeft(int width) const;
    // A cell fits left of one starting at `left` for the active digit to move to: a digit's, with
    // at most a pixel cut off at the control's left edge (always, with a face that keeps the
    // active digit in view: the text shifts to show it).
    bool RoomLeftOf(int left) const { return FFace.KeepActiveInView || left > FDigitWidth - 2; }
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
    // The columns that painting clears and draws in: from BandLeft up to AreaRight (excluded),
    // the left edge of the buttons or, without them, the client area's right edge.
    int16_t BandLeft() const { return FFace.Buttons ? 1 : 0; }
    int16_t AreaRight() const { return FFace.Buttons ? FUpButton.Left : FClientWidth; }
    // How far a text wider than its area is shifted right of its aligned place (negative: left).
    int16_t Shift() const { return FShift; }
    const TChildBounds& UpButton() const { return FUpButton; }
    const TChildBounds& DownButton() const { return FDownButton; }
    // TextLeft and ActiveRect hold a measured layout.
    bool Valid() const { return FValid; }

private:
    // The ends of the area that the prefix, the text and the suffix are aligned in.
    int AreaLeft() const;
    int AreaEnd() const;
    // Where content `width` wide starts, aligned between them.
    int ContentLeft(int width) const;
    // The shift that brings the active cell and a neighbour into the area, starting from the last.
    int ShiftInView(int contentLeft, int contentWidth) const;

    TSpinEditFace FFace;
    int16_t FClientWidth = 0;
    int16_t FPrefixWidth = 0;
    int16_t FSuffixWidth = 0;
    int16_t FShift = 0;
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
