#include "TSpinEditLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "DisplayText.h"

namespace {

bool IsPadding(char ch, char separator) { return ch == PlaceholderDigit || (separator != 0 && ch == separator); }

// The digits above this are those of a number beyond any finite double.
constexpr int kHighestFiniteExponent = 308;

std::string DisplayTextOf(double value, const TDigitFormat& format) {
    std::string text;
    FormatDisplayText(value, format.Decimals, format.ThousandSeparator, text);
    return text;
}

}  // namespace

int16_t LeadingExponent(double x) {
    // The digit count of the integer part, from the exact decimal expansion: no power of ten
    // computed in floating point can come out above the exact one.
    const double a = std::fabs(x);
    int k = 0;
    if (a >= 10.0 && std::isfinite(a)) {
        char digits[320];
        const auto result = std::to_chars(digits, digits + sizeof digits, std::floor(a), std::chars_format::fixed, 0);
        k = int(result.ptr - digits) - 1;
    } else if (!std::isfinite(a)) {
        k = kHighestFiniteExponent + 1;
    }
    if (k < 1) k = 1;
    if (x < 0) ++k;
    return int16_t(k);
}

void TSpinEditLayout::MeasureFont(const TTextMetrics& font) {
    FDigitHeight = int16_t(font.CellHeight());
    FDigitWidth = int16_t(font.TextWidth("0"));
}

void TSpinEditLayout::PlaceButtons(int clientWidth, int clientHeight, int suffixWidth, int prefixWidth) {
    const int cw = clientWidth, ch = clientHeight;
    const int bw = FDigitWidth + FDigitWidth / 2;
    FClientWidth = ClampToInt16(cw);
    FPrefixWidth = ClampToInt16(prefixWidth);
    FSuffixWidth = ClampToInt16(suffixWidth);
    FUpButton = {int16_t(cw - bw + 1), -1, int16_t(bw), int16_t(ch / 2 + 2)};
    FDownButton = {int16_t(cw - bw + 1), int16_t(ch / 2), int16_t(bw), int16_t(ch - ch / 2 + 1)};
    FTextRight = ClampToInt16(AreaEnd() - suffixWidth);
    FTextTop = int16_t((ch - FDigitHeight) / 2);
}

int TSpinEditLayout::AreaLeft() const { return FFace.Buttons ? FDigitWidth / 2 : FaceMargin; }

int TSpinEditLayout::AreaEnd() const {
    return FFace.Buttons ? FUpButton.Left - FDigitWidth / 2 : FClientWidth - FaceMargin;
}

int TSpinEditLayout::ContentLeft(int width) const {
    switch (FFace.Alignment) {
        case taLeftJustify: return AreaLeft();
        case taCenter: return AreaLeft() + (AreaEnd() - AreaLeft() - width) / 2;
        default: return AreaEnd() - width;
    }
}

int16_t TSpinEditLayout::AlignedLeft(int width) const { return ClampToInt16(ContentLeft(width)); }

int TSpinEditLayout::ShiftInView(int contentLeft, int contentWidth) const {
    const int left = AreaLeft(), right = AreaEnd();
    if (!FFace.KeepActiveInView || contentWidth <= right - left) return 0;
    // The shifts that keep the area covered; the last one holds while it shows the active digit,
    // as a line edit keeps its scroll while the cursor stays in view.
    const int lowest = right - (contentLeft + contentWidth), highest = left - contentLeft;
    int shift = std::clamp(int(FShift), std::min(lowest, highest), std::max(lowest, highest));
    // The active cell and, room allowing, a digit's width of its neighbours, as far as the
    // content reaches (a cell past the text is shown whole).
    const int cell = FActiveRect.right - FActiveRect.left + 1;
    const int neighbour = std::clamp((right - left - cell) / 2, 0, int(FDigitWidth));
    const int contentRight = contentLeft + contentWidth;
    const int needLeft = std::min(int(FActiveRect.left), std::max(FActiveRect.left - neighbour, contentLeft));
    const int needRight = std::max(FActiveRect.right + 1, std::min(FActiveRect.right + 1 + neighbour, contentRight));
    if (needLeft + shift < left) shift = left - needLeft;
    if (needRight + shift > right) shift = right - needRight;
    return shift;
}

int TSpinEditLayout::ActiveIndexFor(int exponent, int textLength, const TDigitFormat& format) {
    const int decimals = format.Decimals;
    int index = textLength - exponent - decimals;
    if (exponent >= 0 && decimals != 0) index -= 1;  // the point lies right of the digit
    if (format.ThousandSeparator != 0) {
        index -= (decimals - 1) / 3;
        if (exponent < 0)
            index += (-1 - exponent) / 3;
        else
            index -= exponent / 3;
    }
    return index;
}

std::string_view TSpinEditLayout::WithoutPadding(std::string_view text, char separator) {
    while (!text.empty() && IsPadding(text.front(), separator)) text.remove_prefix(1);
    return text;
}

int16_t TSpinEditLayout::FittingExponent(std::string_view text, int16_t wanted, const TDigitFormat& format) {
    const int bare = int(WithoutPadding(text, format.ThousandSeparator).size());
    // Each step left adds a digit position, and now and then a separator; an exponent that
    // fits needs no step back at all.
    int exponent = wanted;
    while (exponent > -format.Decimals &&
           bare + std::max(0, 1 - ActiveIndexFor(exponent, bare, format)) > MaxTextLength)
        --exponent;
    return int16_t(exponent);
}

bool TSpinEditLayout::PadText(std::string& text, int16_t& exponent, const TDigitFormat& format) {
    const char separator = format.ThousandSeparator;
    int index = ActiveIndexFor(exponent, int(text.size()), format);
    if (index < 1 && int(text.size()) + 1 - index > MaxTextLength) {
        // An exponent set while the text was shorter: the active digit goes as far left as the
        // text can hold.
        exponent = FittingExponent(text, exponent, format);
        index = ActiveIndexFor(exponent, int(text.size()), format);
    }
    bool changed = false;
    if (index < 1) {
        const int count = 1 - index;
        std::string padding(size_t(count), PlaceholderDigit);
        const int e = exponent;
        // Every fourth position left of the units digit holds a separator.
        for (int p = 1; p <= count; ++p)
            if (separator != 0 && (e + e / 3 + 2 - p) % 4 == 0) padding[size_t(p - 1)] = separator;
        text.insert(0, padding);
        index = 1;
        changed = true;
    }
    while (index > 1 && !text.empty() && IsPadding(text[0], separator)) {
        text.erase(0, 1);
        --index;
        changed = true;
    }
    FActiveIndex = int16_t(index);
    return changed;
}

void TSpinEditLayout::Measure(std::string_view padded, const TTextMetrics& font) {
    std::string text(padded);
    for (char& ch : text)
        if (ch == PlaceholderDigit) ch = '0';
    const int index = FActiveIndex;
    const int textWidth = font.TextWidth(text);
    const int contentWidth = FPrefixWidth + textWidth + FSuffixWidth;
    const int contentLeft = ContentLeft(contentWidth);
    // Right-aligned, the text ends where PlaceButtons puts its end.
    if (FFace.Alignment == taRightJustify) {
        FTextRight = ClampToInt16(AreaEnd() - FSuffixWidth);
        FTextLeft = int16_t(FTextRight - textWidth);
    } else {
        FTextLeft = int16_t(contentLeft + FPrefixWidth);
        FTextRight = int16_t(FTextLeft + textWidth);
    }
    if (index <= int(text.size())) {
        const int w = font.TextWidth(std::string_view(text).substr(size_t(index - 1), 1));
        FActiveRect.right = int16_t(FTextLeft + font.TextWidth(std::string_view(text).substr(0, size_t(index))) - 1);
        FActiveRect.left = int16_t(FActiveRect.right - w + 1);
    } else {
        // An increment below one unit of the last decimal: the cell right of the text.
        FActiveRect.left = int16_t(FTextLeft + textWidth);
        FActiveRect.right = int16_t(FActiveRect.left + FDigitWidth - 1);
    }
    FActiveRect.top = FTextTop;
    FActiveRect.bottom = int16_t(FTextTop + font.CellHeight() - 1);
    FShift = ClampToInt16(ShiftInView(contentLeft, contentWidth));
    if (FShift != 0) {
        FTextLeft = int16_t(FTextLeft + FShift);
        FTextRight = int16_t(FTextRight + FShift);
        FActiveRect.left = int16_t(FActiveRect.left + FShift);
        FActiveRect.right = int16_t(FActiveRect.right + FShift);
    }
    FValid = true;
}

int16_t TSpinEditLayout::FittingHeight() const {
    // Sizes stop at the largest the geometry holds (an odd one) instead of wrapping.
    int16_t h = ClampToInt16(FDigitHeight + FDigitHeight / 3);
    if (h % 2 == 0) ++h;
    return h;
}

int16_t TSpinEditLayout::FittingWidth(double widest, const TDigitFormat& format, const TTextMetrics& font) const {
    return ClampToInt16(font.TextWidth(DisplayTextOf(widest, format)) + FittingHeight());
}

int16_t TSpinEditLayout::EstimatedWidth(double widest, const TDigitFormat& format, int fontHeight) {
    return ClampToInt16((int(DisplayTextOf(widest, format).size()) + 1) * std::abs(fontHeight));
}

double TSpinEditLayout::WidestLimit(double minValue, double maxValue) {
    return LeadingExponent(maxValue) > LeadingExponent(minValue) ? maxValue : minValue;
}
