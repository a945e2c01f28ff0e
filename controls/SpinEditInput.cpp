// The input side: keys step and move the active digit, typed digits overwrite it, Ctrl+0 and
// double clicks zero the digits right of it, the clipboard keys copy and paste, clicks choose a
// digit, focus changes redraw.
#include <algorithm>

#include "DisplayText.h"
#include "FirstException.h"
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"

namespace {

// The 1-based position of the decimal point in a display text of that length, 0 without
// decimals. Counted from the right, so that a separator that is a "." too is told from it.
int DecimalPointPosition(int length, int decimals) { return decimals > 0 ? length - decimals - (decimals - 1) / 3 : 0; }

// One more digit cell fits left of a cell starting at `left`, with at most a pixel cut off at
// the control's left edge.
bool RoomForACellLeftOf(int left, int digitWidth) { return left > digitWidth - 2; }

// Only the modifiers given are held (the mouse buttons aside).
bool OnlyHeld(TShiftState shift, TShiftState modifiers) { return (shift & (ssShift | ssAlt | ssCtrl)) == modifiers; }

}  // namespace

void TTavikSpinEdit::HandleKeyDown(uint16_t& Key, TShiftState Shift) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyDown(Key, Shift);
    if (!life.Alive()) return;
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
            if (RoomForACellLeftOf(FLayout.ActiveRect().left, FLayout.DigitWidth())) SetActiveExponent(int16_t(FActiveExponent + 1));
            break;
        case VK_RIGHT:
            if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
            break;
        case '0':
        case VK_NUMPAD0:
            if (Shift & ssCtrl) ZeroTrailingDigits();
            break;
        case 'C':
        case 'V':
        case VK_INSERT: {
            // Ctrl+C and Ctrl+Insert copy, Ctrl+V and Shift+Insert paste; the key is used even when
            // the paste is refused.
            const bool copy = Key != 'V' && OnlyHeld(Shift, ssCtrl);
            const bool paste = (Key == 'V' && OnlyHeld(Shift, ssCtrl)) || (Key == VK_INSERT && OnlyHeld(Shift, ssShift));
            if (!copy && !paste) break;
            Key = 0;
            if (copy)
                CopyToClipboard();
            else
                PasteFromClipboard();
            break;
        }
        default:
            break;
    }
}

void TTavikSpinEdit::HandleKeyPress(char& Key) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyPress(Key);
    if (!life.Alive() || Key < '0' || Key > '9' || !FEditorEnabled) return;
    WorkText = Text();
    const int length = int(WorkText.size());
    const int index = FLayout.ActiveIndex();
    if (index >= 1 && index <= length) WorkText[size_t(index - 1)] = Key;
    for (int i = std::max(index, 0); i < length; ++i)
        if (WorkText[size_t(i)] == PlaceholderDigit) WorkText[size_t(i)] = '0';
    if (FThousandSeparator != 0) {
        // The decimal point stays, even when the separator is a "." too.
        const int point = DecimalPointPosition(length, FDecimals);
        std::string kept;
        kept.reserve(size_t(length));
        for (int i = 1; i <= length; ++i)
            if (WorkText[size_t(i - 1)] != FThousandSeparator || i == point) kept.push_back(WorkText[size_t(i - 1)]);
        WorkText = kept;
    }
    const double v = TextToNumber(WorkText, FDecimalPoint);
    if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
    if (life.Alive()) SetValue(v);
}

void TTavikSpinEdit::HandleKeyUp(uint16_t& Key, TShiftState Shift) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyUp(Key, Shift);
    if (life.Alive()) EndSpin();
}

void TTavikSpinEdit::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    TCustomControl::HandleMouseDown(Button, Shift, X, Y);
    if (!life.Alive()) return;
    if (Button == mbLeft) {
        WorkText = Text();
        for (char& ch : WorkText)
            if (ch == PlaceholderDigit) ch = '0';
        const auto dropLast = [] { SetStrLength(WorkText, int(WorkText.size()) - 1); };
        // The decimal point is never taken for a separator, even when the separator is a "." too.
        const int point = DecimalPointPosition(int(WorkText.size()), FDecimals);
        const auto endsWithSeparator = [this, point] {
            return FThousandSeparator != 0 && !WorkText.empty() && WorkText.back() == FThousandSeparator &&
                   int(WorkText.size()) != point;
        };
        if (!WorkText.empty()) {
            dropLast();
            if (endsWithSeparator()) dropLast();
        }
        // Each position's zone starts where the text left of it ends.
        int e = -FDecimals;
        while (!WorkText.empty()) {
            if (X - FLayout.TextLeft() >= Canvas()->TextWidth(WorkText)) break;
            ++e;
            dropLast();
            if (!WorkText.empty()) {
                if (e == 0)
                    dropLast();
                else if (endsWithSeparator())
                    dropLast();
            }
        }
        // Left of the text: the position left of the number, bound as the Left key is.
        if (X < FLayout.TextLeft() && RoomForACellLeftOf(FLayout.TextLeft(), FLayout.DigitWidth())) ++e;
        SetActiveExponent(int16_t(e));
        if (!life.Alive()) return;
    }
    if (Focused())
        PaintDigits();
    else if (CanFocus())
        SetFocus();
}

void TTavikSpinEdit::HandleDblClick() {
    const TLiveGuard life(this);
    ZeroTrailingDigits();
    if (life.Alive()) TCustomControl::HandleDblClick();
}

// The focus has moved whatever OnEnter or OnExit do: the digits show it even when they raise.
void TTavikSpinEdit::HandleEnter() {
    const TLiveGuard life(this);
    TFirstException failure;
    failure.Run([this] { TCustomControl::HandleEnter(); });
    if (life.Alive()) PaintDigits();
    failure.RaiseKept();
}

void TTavikSpinEdit::HandleExit() {
    const TLiveGuard life(this);
    TFirstException failure;
    failure.Run([this] { TCustomControl::HandleExit(); });
    if (life.Alive()) {
        PaintDigits();
        // A key's release will reach the control that has the focus now: without this a key
        // spin would never end, and OnChange would stay held back for good. A spin button still
        // held ends the spin at its own release, whatever started the spin.
        const bool buttonHeld = FButtonSpin || FUpButton->Dragging() || FDownButton->Dragging();
        if (!buttonHeld) failure.Run([this] { EndSpin(); });
    }
    failure.RaiseKept();
}

void TTavikSpinEdit::SetParent(TWinControl* parent) {
    // Neither the key's release nor the focus's exit will reach it in its new place. The move
    // is made even when the owed OnChange raises.
    const TLiveGuard life(this);
    TFirstException failure;
    if (parent != Parent()) failure.Run([this] { EndSpin(); });
    if (life.Alive()) TCustomControl::SetParent(parent);
    failure.RaiseKept();
}

void TTavikSpinEdit::HandleGetDlgCode(TMessage& message) {
    TCustomControl::HandleGetDlgCode(message);
    message.Result |= DLGC_WANTARROWS;
}

void TTavikSpinEdit::SpinButtonMouseDown(TObject*, TMouseButton Button, TShiftState, int16_t, int16_t) {
    if (Button == mbLeft) FSpinning = FButtonSpin = true;
}

void TTavikSpinEdit::SpinButtonMouseUp(TObject*, TMouseButton, TShiftState, int16_t, int16_t) { EndSpin(); }
