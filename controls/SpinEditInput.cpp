// The input side: keys step and move the active digit, typed digits overwrite it, Ctrl+0 and
// double clicks zero the digits right of it, clicks choose a digit, focus changes redraw.
#include "DisplayText.h"
#include "TTavikSpinEdit.h"

void TTavikSpinEdit::HandleKeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomControl::HandleKeyDown(Key, Shift);
    switch (Key) {
        case VK_UP:
            FSpinning = true;
            StepUp(this);
            Key = 0;
            break;
        case VK_DOWN:
            FSpinning = true;
            StepDown(this);
            Key = 0;
            break;
        case VK_LEFT:
            // One more digit cell must fit left of the active one, at most a pixel cut off.
            if (FActiveRect.left > FDigitWidth - 2) SetActiveExponent(int16_t(FActiveExponent + 1));
            break;
        case VK_RIGHT:
            if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
            break;
        case '0':
        case VK_NUMPAD0:
            if (Shift & ssCtrl) ZeroTrailingDigits();
            break;
        default:
            break;
    }
}

void TTavikSpinEdit::HandleKeyPress(char& Key) {
    TCustomControl::HandleKeyPress(Key);
    if (Key < '0' || Key > '9' || !FEditorEnabled) return;
    WorkText = Text();
    const int length = int(WorkText.size());
    if (FActiveIndex >= 1 && FActiveIndex <= length) WorkText[size_t(FActiveIndex - 1)] = Key;
    for (int i = std::max<int>(FActiveIndex, 0); i < length; ++i)
        if (WorkText[size_t(i)] == PlaceholderDigit) WorkText[size_t(i)] = '0';
    if (FThousandSeparator != 0) {
        // A separator that is a "." too must not take the decimal point with it.
        const int point = FDecimals > 0 ? length - 1 - FDecimals - (FDecimals - 1) / 3 : -1;
        std::string kept;
        kept.reserve(size_t(length));
        for (int i = 0; i < length; ++i)
            if (WorkText[size_t(i)] != FThousandSeparator || i == point) kept.push_back(WorkText[size_t(i)]);
        WorkText = kept;
    }
    const double v = TextToNumber(WorkText);
    if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
    SetValue(v);
}

void TTavikSpinEdit::HandleKeyUp(uint16_t& Key, TShiftState Shift) {
    TCustomControl::HandleKeyUp(Key, Shift);
    EndSpin();
}

void TTavikSpinEdit::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    TCustomControl::HandleMouseDown(Button, Shift, X, Y);
    if (Button == mbLeft) {
        WorkText = Text();
        for (char& ch : WorkText)
            if (ch == PlaceholderDigit) ch = '0';
        const auto dropLast = [] { SetStrLength(WorkText, int(WorkText.size()) - 1); };
        const auto endsWithSeparator = [this] {
            return FThousandSeparator != 0 && !WorkText.empty() && WorkText.back() == FThousandSeparator;
        };
        if (!WorkText.empty()) {
            dropLast();
            if (endsWithSeparator()) dropLast();
        }
        // Each position's zone starts where the text left of it ends.
        int e = -FDecimals;
        while (!WorkText.empty()) {
            if (X - FTextLeft >= Canvas()->TextWidth(WorkText)) break;
            ++e;
            dropLast();
            if (!WorkText.empty()) {
                if (e == 0)
                    dropLast();
                else if (endsWithSeparator())
                    dropLast();
            }
        }
        if (X < FTextLeft) ++e;
        SetActiveExponent(int16_t(e));
    }
    if (Focused())
        PaintDigits();
    else if (CanFocus())
        SetFocus();
}

void TTavikSpinEdit::HandleDblClick() {
    ZeroTrailingDigits();
    TCustomControl::HandleDblClick();
}

void TTavikSpinEdit::HandleEnter() {
    TCustomControl::HandleEnter();
    PaintDigits();
}

void TTavikSpinEdit::HandleExit() {
    TCustomControl::HandleExit();
    PaintDigits();
}

void TTavikSpinEdit::HandleGetDlgCode(TMessage& message) {
    TCustomControl::HandleGetDlgCode(message);
    message.Result |= DLGC_WANTARROWS;
}

void TTavikSpinEdit::SpinButtonMouseDown(TObject*, TMouseButton Button, TShiftState, int16_t, int16_t) {
    if (Button == mbLeft) FSpinning = true;
}

void TTavikSpinEdit::SpinButtonMouseUp(TObject*, TMouseButton, TShiftState, int16_t, int16_t) { EndSpin(); }
