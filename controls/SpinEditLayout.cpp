// Where things lie inside the spin edit: the font's digit cell, the control's size for its font
// and range, the spin buttons at the right edge, the right-aligned text, its padding with
// placeholder digits, and the active digit's cell.
#include <cstdlib>

#include "DisplayText.h"
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"

namespace {

bool IsPadding(char ch, char separator) { return ch == PlaceholderDigit || (separator != 0 && ch == separator); }

}  // namespace

int TTavikSpinEdit::ActiveIndexFor(int exponent, int textLength) const {
    int index = textLength - exponent - FDecimals;
    if (exponent >= 0 && FDecimals != 0) index -= 1;  // the point lies right of the digit
    if (FThousandSeparator != 0) {
        index -= (FDecimals - 1) / 3;
        if (exponent < 0)
            index += (-1 - exponent) / 3;
        else
            index -= exponent / 3;
    }
    return index;
}

int16_t TTavikSpinEdit::FittingExponent(int16_t wanted) const {
    const std::string& text = Text();
    size_t padding = 0;
    while (padding < text.size() && IsPadding(text[padding], FThousandSeparator)) ++padding;
    const int bare = int(text.size() - padding);
    // Each step left adds a digit position, and now and then a separator; an exponent that
    // fits needs no step back at all.
    int exponent = wanted;
    while (exponent > -FDecimals && bare + std::max(0, 1 - ActiveIndexFor(exponent, bare)) > MaxTextLength) --exponent;
    return int16_t(exponent);
}

void TTavikSpinEdit::UpdateLayout() {
    WorkText = Text();
    int index = ActiveIndexFor(FActiveExponent, int(WorkText.size()));
    bool changed = false;
    if (index < 1 && int(WorkText.size()) + 1 - index > MaxTextLength) {
        // An exponent set while the text was shorter: the active digit goes as far left as the
        // text can hold (the increment is left as it is).
        FActiveExponent = FittingExponent(FActiveExponent);
        WorkText = Text();
        index = ActiveIndexFor(FActiveExponent, int(WorkText.size()));
    }
    if (index < 1) {
        const int count = 1 - index;
        std::string padding(size_t(count), PlaceholderDigit);
        const int e = FActiveExponent;
        for (int p = 1; p <= count; ++p)
            if (FThousandSeparator != 0 && (e + e / 3 + 2 - p) % 4 == 0) padding[size_t(p - 1)] = FThousandSeparator;
        WorkText.insert(0, padding);
        index = 1;
        changed = true;
    }
    while (index > 1 && !WorkText.empty() && IsPadding(WorkText[0], FThousandSeparator)) {
        WorkText.erase(0, 1);
        --index;
        changed = true;
    }
    if (changed) ShowDisplayText(WorkText);
    FActiveIndex = int16_t(index);
    AnnounceAccessibleChanges();
    if (!HandleAllocated()) {
        FLayoutValid = false;
        return;
    }
    TCanvas& canvas = *Canvas();
    canvas.Font()->Assign(*Font());
    for (char& ch : WorkText)
        if (ch == PlaceholderDigit) ch = '0';
    const int textWidth = canvas.TextWidth(WorkText);
    FTextLeft = int16_t(FTextRight - textWidth);
    if (index <= int(WorkText.size())) {
        const int w = canvas.TextWidth(std::string_view(WorkText).substr(size_t(index - 1), 1));
        FActiveRect.right = int16_t(FTextLeft + canvas.TextWidth(std::string_view(WorkText).substr(0, size_t(index))) - 1);
        FActiveRect.left = int16_t(FActiveRect.right - w + 1);
    } else {
        // An increment below one unit of the last decimal: the cell right of the text.
        FActiveRect.left = int16_t(FTextLeft + textWidth);
        FActiveRect.right = int16_t(FActiveRect.left + FDigitWidth - 1);
    }
    FActiveRect.top = FTextTop;
    FActiveRect.bottom = int16_t(FTextTop + canvas.TextHeight("0") - 1);
    FLayoutValid = true;
}

void TTavikSpinEdit::SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!HandleAllocated()) return;
    const int cw = ClientWidth(), ch = ClientHeight();
    const int bw = FDigitWidth + FDigitWidth / 2;
    FUpButton->SetBounds(int16_t(cw - bw + 1), -1, int16_t(bw), int16_t(ch / 2 + 2));
    FDownButton->SetBounds(int16_t(cw - bw + 1), int16_t(ch / 2), int16_t(bw), int16_t(ch - ch / 2 + 1));
    FTextRight = int16_t(FUpButton->Left() - FDigitWidth / 2);
    FTextTop = int16_t((ch - FDigitHeight) / 2);
    UpdateLayout();
    Invalidate();
}

void TTavikSpinEdit::CreateWnd() {
    TCustomControl::CreateWnd();
    TMessage message{CM_FONTCHANGED, 0, 0, 0};
    HandleFontChanged(message);
}

void TTavikSpinEdit::HandleFontChanged(TMessage& message) {
    TCustomControl::HandleFontChanged(message);
    if (!HandleAllocated()) return;
    TCanvas& canvas = *Canvas();
    canvas.Font()->Assign(*Font());
    FDigitHeight = int16_t(canvas.TextHeight("0"));
    FDigitWidth = int16_t(canvas.TextWidth("0"));
    if (FAutoSize)
        SetAutoSize(true);
    else
        SetBounds(Left(), Top(), Width(), Height());
}

void TTavikSpinEdit::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (FBorderStyle == bsSingle) params.Style |= WS_BORDER;
}

void TTavikSpinEdit::SetAutoSize(bool Value) {
    FAutoSize = Value;
    if (!Value) return;
    // Sizes stop at the largest the geometry holds (an odd one) instead of wrapping.
    int16_t h = ClampToInt16(FDigitHeight + FDigitHeight / 3);
    if (h % 2 == 0) ++h;  // always odd, so that the buttons split it evenly
    int16_t w;
    if (FMinValue == FMaxValue) {
        w = Width();
    } else {
        // Measure the text of the limit with the longer integer part; no setter, no event.
        const double remembered = FValue;
        FValue = LeadingExponent(FMaxValue) > LeadingExponent(FMinValue) ? FMaxValue : FMinValue;
        FormatText();
        if (HandleAllocated()) {
            Canvas()->Font()->Assign(*Font());
            w = ClampToInt16(Canvas()->TextWidth(Text()) + h);
        } else {
            w = ClampToInt16((int(Text().size()) + 1) * std::abs(Font()->Height()));
        }
        FValue = remembered;
        FormatText();
    }
    SetBounds(Left(), Top(), w, h);
}
