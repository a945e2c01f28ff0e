// The input side: keys step and move the active digit, typed digits overwrite it, Ctrl+0 and
// double clicks zero the digits right of it, clicks choose a digit, focus changes redraw. The
// mouse wheel steps a focused control one step for each notch (120 units), as the Up and Down
// keys do; an unfocused control ignores it, so that scrolling past it never changes its value.
// The clipboard, as every number field has it: the value goes out as shown, and a pasted number
// comes in as a typed one does.
#include <algorithm>
#include <string_view>

#include "Backend.h"
#include "DisplayText.h"
#include "Exceptions.h"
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

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool TTavikSpinEdit::RoomLeftOf(int left) const {
    // A face that keeps the active digit in view shifts the text to show the cell.
    return FLayout.Face().KeepActiveInView || RoomForACellLeftOf(left, FLayout.DigitWidth());
}

void TTavikSpinEdit::HandleKeyDown(uint16_t& Key, TShiftState Shift) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyDown(Key, Shift);
    if (!life.Alive()) return;
    if (FToolkitRules && HandleToolkitKey(Key, Shift)) return;
    switch (Key) {
        case VK_UP:
        case VK_DOWN: {
            const bool up = Key == VK_UP;
            Key = 0;
            FSpinning = true;
            if (FToolkitRules)
                ToolkitStep(up ? 1 : -1, Shift, true);
            else if (FReadOnly)
                break;
            else if (up)
                StepUp(this);
            else
                StepDown(this);
            break;
        }
        case VK_LEFT:
            if (RoomLeftOf(FLayout.ActiveRect().left)) SetActiveExponent(int16_t(FActiveExponent + 1));
            break;
        case VK_RIGHT:
            if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
            break;
        case '0':
        case VK_NUMPAD0:
            if ((Shift & ssCtrl) && !FReadOnly) ZeroTrailingDigits();
            break;
        case VK_RETURN:
            // Not used here: the key goes on (to a dialog's default button), but it ends typing.
            EndTyping();
            break;
        case 'C':
        case 'V':
        case VK_INSERT: {
            // Ctrl+C and Ctrl+Insert copy, Ctrl+V and Shift+Insert paste; the key is used even when
            // the paste is refused.
            const bool copy = Key != 'V' && OnlyHeld(Shift, ssCtrl);
            const bool paste =
                (Key == 'V' && OnlyHeld(Shift, ssCtrl)) || (Key == VK_INSERT && OnlyHeld(Shift, ssShift));
            if (!copy && !paste) break;
            Key = 0;
            if (copy)
                CopyToClipboard();
            else
                PasteFromClipboard();
            break;
        }
        default: break;
    }
}

void TTavikSpinEdit::HandleKeyPress(char& Key) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyPress(Key);
    if (!life.Alive() || (FToolkitRules && HandleToolkitChar(Key))) return;
    if (Key < '0' || Key > '9' || !Editable()) return;
    double v = 0;
    if (!EditedValue(Key, v)) return;
    if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
    if (life.Alive()) SetTypedValue(v);
}

bool TTavikSpinEdit::EditedValue(char digit, double& v) {
    WorkText = Text();
    const int length = int(WorkText.size());
    const int index = FLayout.ActiveIndex();
    if (index >= 1 && index <= length) WorkText[size_t(index - 1)] = digit;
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
    try {
        v = TextToNumber(WorkText, FDecimalPoint);
        return true;
    } catch (const EConvertError&) {
        // The class library's control reports it; a toolkit's spin box beeps.
        if (!FToolkitRules) throw;
        if (BackendInstalled()) Backend().Beep();
        Fire(OnDigitRefused, this, digit);
        return false;
    }
}

void TTavikSpinEdit::HandleKeyUp(uint16_t& Key, TShiftState Shift) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyUp(Key, Shift);
    // A key's release ends a key spin; a spin button still held keeps its spin to its own
    // release, which owes the one OnChange.
    if (life.Alive() && !SpinButtonHeld()) EndSpin();
}

void TTavikSpinEdit::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    TCustomControl::HandleMouseDown(Button, Shift, X, Y);
    if (!life.Alive()) return;
    // The special value text shows no digit to choose.
    if (Button == mbLeft && !SpecialValueShown()) {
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
        // Left of the text: the position left of the number, bound as the Left key is; on the
        // prefix, the leftmost digit, the nearest one.
        const bool onPrefix = !FPrefix.empty() && X >= FLayout.TextLeft() - AffixWidth(FPrefix);
        if (X < FLayout.TextLeft() && !onPrefix && RoomLeftOf(FLayout.TextLeft())) ++e;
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
    if (!FReadOnly) ZeroTrailingDigits();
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
    if (life.Alive()) failure.Run([this] { EndTyping(); });
    if (life.Alive()) {
        PaintDigits();
        // A key's release will reach the control that has the focus now: without this a key
        // spin would never end, and OnChange would stay held back for good. A spin button still
        // held ends the spin at its own release, whatever started the spin.
        if (!SpinButtonHeld()) failure.Run([this] { EndSpin(); });
    }
    failure.RaiseKept();
}

void TTavikSpinEdit::HandleFocusStateChanged() { PaintDigits(); }

bool TTavikSpinEdit::SpinButtonHeld() const { return FButtonSpin || FUpButton->Dragging() || FDownButton->Dragging(); }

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

bool TTavikSpinEdit::HandleMouseWheel(TShiftState Shift, int Delta, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    const bool handled = TCustomControl::HandleMouseWheel(Shift, Delta, X, Y);
    if (!life.Alive()) return true;
    if (handled) {
        FWheelDelta = 0;
        return true;
    }
    if (FToolkitRules) return ToolkitWheel(Shift, Delta);
    if (!Focused()) {
        // Not ours to use: a scroll area under the control scrolls on.
        FWheelDelta = 0;
        return false;
    }
    // A turn back the other way starts afresh: its first notch must step at once.
    if ((FWheelDelta > 0 && Delta < 0) || (FWheelDelta < 0 && Delta > 0)) FWheelDelta = 0;
    FWheelDelta += Delta;
    // High-resolution wheels send parts of a notch; only whole notches step.
    while (FWheelDelta >= 120) {
        FWheelDelta -= 120;
        if (!FReadOnly) StepUp(this);
        if (!life.Alive()) return true;
    }
    while (FWheelDelta <= -120) {
        FWheelDelta += 120;
        if (!FReadOnly) StepDown(this);
        if (!life.Alive()) return true;
    }
    return true;
}

bool TTavikSpinEdit::ToolkitWheel(TShiftState Shift, int Delta) {
    const TStepDirections enabled = OnStepsEnabled ? OnStepsEnabled(this) : StepsEnabled();
    if (Delta == 0 || !(enabled & (Delta > 0 ? sdUp : sdDown))) {
        // No step can go that way: the turn is not ours, and a scroll area around scrolls.
        FWheelDelta = 0;
        return false;
    }
    if ((FWheelDelta > 0 && Delta < 0) || (FWheelDelta < 0 && Delta > 0)) FWheelDelta = 0;
    FWheelDelta += Delta;
    // All the whole notches in one step, as a toolkit's spin box takes them.
    const int notches = FWheelDelta / 120;
    FWheelDelta -= notches * 120;
    if (notches != 0) ToolkitStep(notches, Shift, true);
    return true;
}

std::string TTavikSpinEdit::ShownText() const {
    if (SpecialValueShown()) return FSpecialValueText;
    return FPrefix + std::string(TSpinEditLayout::WithoutPadding(Text(), FThousandSeparator)) + FSuffix;
}

std::string TTavikSpinEdit::CleanText() const {
    return std::string(TSpinEditLayout::WithoutPadding(Text(), FThousandSeparator));
}

void TTavikSpinEdit::CopyToClipboard() const {
    if (BackendInstalled()) Backend().SetClipboardText(ShownText());
}

bool TTavikSpinEdit::ReadPastedNumber(const std::string& pasted, double& number) const {
    std::string_view text = Trimmed(pasted);
    // The number inside a prefix and a suffix, as copied.
    if (!FPrefix.empty() && text.size() >= FPrefix.size() && text.substr(0, FPrefix.size()) == FPrefix)
        text.remove_prefix(FPrefix.size());
    if (!FSuffix.empty() && text.size() >= FSuffix.size() && text.substr(text.size() - FSuffix.size()) == FSuffix)
        text.remove_suffix(FSuffix.size());
    text = Trimmed(text);
    // No number needs more; a longer text is refused before it is read.
    if (text.empty() || int(text.size()) > MaxTextLength) return false;
    std::string digits;
    digits.reserve(text.size());
    if (FThousandSeparator == 0) {
        digits = text;
    } else if (FThousandSeparator != '.' || FDecimalPoint != '.') {
        for (char ch : text)
            if (ch != FThousandSeparator) digits.push_back(ch);
    } else {
        // A "." that separates too: in the display's form the point stands where the decimals
        // put it, and every other "." is a separator; a text in another form is read as it is.
        const int point = DecimalPointPosition(int(text.size()), FDecimals);
        const bool displayForm = FDecimals == 0 || (point >= 1 && text[size_t(point - 1)] == '.');
        for (int i = 1; i <= int(text.size()); ++i) {
            const char ch = text[size_t(i - 1)];
            if (ch != '.' || !displayForm || i == point) digits.push_back(ch);
        }
    }
    // Another separator (the locale's, not shown) anywhere but in the point's place.
    if (FPastedSeparator != 0 && FPastedSeparator != FDecimalPoint && FPastedSeparator != FThousandSeparator)
        digits.erase(std::remove(digits.begin(), digits.end(), FPastedSeparator), digits.end());
    try {
        number = TypedValue(TextToNumber(digits, FDecimalPoint));
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

double TTavikSpinEdit::TypedValue(double v) const {
    std::string shown;
    FormatDisplayText(v, FDecimals, '\0', shown);
    return TextToNumber(shown);
}

void TTavikSpinEdit::PasteFromClipboard() {
    const std::string text = BackendInstalled() ? Backend().ClipboardText() : std::string();
    double v = 0;
    if (Editable() && ReadPastedNumber(text, v)) {
        SetTypedValue(v);
        return;
    }
    if (BackendInstalled()) Backend().Beep();
    Fire(OnPasteRefused, this, text);
}
