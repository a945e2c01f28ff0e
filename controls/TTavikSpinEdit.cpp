// TTavikSpinEdit: the control's construction, its value model (the range, the active digit and
// its increment, the setters, the steps and the spin that holds OnChange back, the typing), its
// layout, kept in a TSpinEditLayout that the font, the bounds and the text feed, its input
// handlers and what it tells assistive technology. Its parts decide and the control acts: what
// the input makes of the text and the wheel is TSpinEditInput's, the toolkit's rules
// TSpinEditToolkitRules', the spin buttons TSpinEditButtons', the descriptions and what assistive
// technology was last told TSpinEditAccessibility's, the drawing of the band TSpinEditPainter's.
#include "TTavikSpinEdit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "Backend.h"
#include "DisplayText.h"
#include "Exceptions.h"
#include "FirstException.h"
#include "TPopupMenu.h"
#include "TTimerSpdBtn.h"

namespace {

const TNameList& BorderStyleNames() {
    static const TNameList names = {"bsNone", "bsSingle"};
    return names;
}

double RequireFinite(double v, const char* property) {
    if (!std::isfinite(v)) throw ERangeError(std::string(property) + " must be a finite number");
    return v;
}

// |(c - current) / current|, with 0 against 0 counting as 0 and anything else as infinite.
double RelativeDifference(double candidate, double current) {
    if (current == 0) return candidate == 0 ? 0 : INFINITY;
    return std::fabs((candidate - current) / current);
}

// Beyond this, ten to the power is no longer a finite double.
constexpr int16_t kHighestFiniteExponent = 308;

// Without limits the hint fits this many integer digits.
constexpr double kUnlimitedWidest = 999999;

// A canvas's font as it stands.
class TCanvasMetrics final : public TTextMetrics {
public:
    explicit TCanvasMetrics(TCanvas& canvas) : FCanvas(canvas) {}
    int TextWidth(std::string_view text) const override { return FCanvas.TextWidth(text); }
    int CellHeight() const override { return FCanvas.TextHeight("0"); }

private:
    TCanvas& FCanvas;
};

// The control's font, as its canvas measures it.
TCanvasMetrics ControlFont(const TTavikSpinEdit& edit) {
    edit.Canvas()->Font()->Assign(*edit.Font());
    return TCanvasMetrics(*edit.Canvas());
}

}  // namespace

const TClassInfo& TTavikSpinEdit::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TTavikSpinEdit>("TTavikSpinEdit", &TCustomControl::StaticClassInfo(), [](auto& c) {
            c.Creatable();
            c.Boolean("AutoSize", &TTavikSpinEdit::SetAutoSize, true);
            c.Enum("BorderStyle", &TTavikSpinEdit::SetBorderStyle, BorderStyleNames(), bsSingle);
            c.Integer("Decimals", &TTavikSpinEdit::SetDecimals, 2);
            c.Float("Increment", &TTavikSpinEdit::SetIncrement);
            c.Float("MaxValue", &TTavikSpinEdit::SetMaxValue);
            c.Float("MinValue", &TTavikSpinEdit::SetMinValue);
            c.Float("Value", &TTavikSpinEdit::SetValue);
            c.Boolean("EditorEnabled", &TTavikSpinEdit::SetEditorEnabled, true);
            c.Char("ThousandSeparator", &TTavikSpinEdit::SetThousandSeparator, '\0');
            c.Boolean("TrackSpin", &TTavikSpinEdit::SetTrackSpin, true);
            c.Event("OnChange", &TTavikSpinEdit::OnChange);
            c.Event("OnSetIncrement", &TTavikSpinEdit::OnSetIncrement);
            c.Color("Color", &TControl::SetColor, clWindow);
            c.Boolean("Ctl3D", &TControl::SetCtl3D);
            c.Cursor("DragCursor", &TControl::SetDragCursor, crDrag);
            c.Enum("DragMode", &TControl::SetDragMode, DragModeNames(), dmManual);
            c.Boolean("Enabled", &TControl::SetEnabled, true);
            c.Object("Font", &TControl::Font);
            c.Boolean("ParentColor", &TControl::SetParentColor, false);
            c.Boolean("ParentCtl3D", &TControl::SetParentCtl3D, true);
            c.Boolean("ParentFont", &TControl::SetParentFont, true);
            c.Boolean("ParentShowHint", &TControl::SetParentShowHint, true);
            c.Reference("PopupMenu", &TControl::SetPopupMenu);
            c.Boolean("ShowHint", &TControl::SetShowHint);
            c.Integer("TabOrder", &TWinControl::SetTabOrder, -1);
            c.Boolean("TabStop", &TWinControl::SetTabStop, false);
            c.Boolean("Visible", &TControl::SetVisible, true);
            c.Event("OnClick", &TControl::OnClick);
            c.Event("OnDblClick", &TControl::OnDblClick);
            c.UnbindableEvent("OnDragDrop");
            c.UnbindableEvent("OnDragOver");
            c.UnbindableEvent("OnEndDrag");
            c.Event("OnEnter", &TWinControl::OnEnter);
            c.Event("OnExit", &TWinControl::OnExit);
            c.UnbindableEvent("OnKeyDown");
            c.UnbindableEvent("OnKeyPress");
            c.UnbindableEvent("OnKeyUp");
            c.UnbindableEvent("OnMouseDown");
            c.UnbindableEvent("OnMouseMove");
            c.UnbindableEvent("OnMouseUp");
        });
    return info;
}

static const bool registered = (RegisterClass(TTavikSpinEdit::StaticClassInfo()), true);

TTavikSpinEdit::TTavikSpinEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(csClickEvents | csDoubleClicks | csOpaque | csFramed);
    FButtons.Create(this);
    WireSpinButton(FButtons.Up(), 1);
    WireSpinButton(FButtons.Down(), -1);
    FAutoSize = true;
    FTrackSpin = true;
    FDecimals = 2;
    ShowDisplayText("0.00");
    SetParentColor(false);
    SetColor(clWindow);
    FIncrement = 1.0;
    FEditorEnabled = true;
    FBorderStyle = bsSingle;
    SetActiveExponent(0);
    SetTabStop(true);
}

void TTavikSpinEdit::WireSpinButton(TTimerSpdBtn* button, int direction) {
    button->OnClick = [this, direction](TObject*) { SpinButtonClick(direction); };
    button->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int16_t x, int16_t y) {
        SpinButtonMouseDown(s, b, sh, x, y);
    };
    button->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int16_t x, int16_t y) {
        SpinButtonMouseUp(s, b, sh, x, y);
    };
}

// The value model

void TTavikSpinEdit::SetActiveExponent(int16_t n) {
    if (n < -FDecimals) n = int16_t(-FDecimals);
    if (FMaxValue != FMinValue) {
        const int16_t m = std::max(LeadingExponent(std::fabs(FMaxValue)), LeadingExponent(std::fabs(FMinValue)));
        if (n > m) n = int16_t(m + 1);
    }
    // Ten to the power must stay a finite double, and the padded text within its length.
    n = TSpinEditLayout::FittingExponent(Text(), std::min(n, kHighestFiniteExponent), Format());
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= 10.0;
    for (int i = 0; i > n; --i) p *= 0.1;
    if (RelativeDifference(p, FIncrement) <= 1e-7) return;
    FIncrement = p;
    FActiveExponent = n;
    const auto layOut = [this] {
        UpdateLayout();
        if (FLayout.Valid()) PaintDigits();
        AnnounceAccessibleChanges();
    };
    const TLiveGuard life(this);
    try {
        Fire(OnSetIncrement, this);
    } catch (...) {
        // The exponent has moved: the text and the active index must follow it even so.
        if (life.Alive()) layOut();
        throw;
    }
    if (life.Alive()) layOut();
}

void TTavikSpinEdit::SetIncrement(double v) {
    v = std::fabs(RequireFinite(v, "Increment"));
    if (RelativeDifference(v, FIncrement) < 1e-7) return;
    int n;
    if (v <= 1e-20) {
        n = -FDecimals - 1;
    } else {
        n = int(std::lround(std::log10(v)));
        if (1.0001 * v < std::pow(10.0, n)) --n;
    }
    FActiveExponent = int16_t(n);
    UpdateLayout();
    if (FLayout.Valid()) PaintDigits();
    AnnounceAccessibleChanges();
    FIncrement = v;
    Fire(OnSetIncrement, this);
}

void TTavikSpinEdit::SetValue(double v) {
    const bool typed = FRules.TakeTypedInput();
    RequireFinite(v, "Value");
    v = FRules.Rounded(v, FDecimals);
    if (FMaxValue != FMinValue) {
        if (v < FMinValue)
            v = FMinValue;
        else if (v > FMaxValue)
            v = FMaxValue;
    }
    // Only values whose text fits are kept (the limits are held within the same bound).
    v = ClampToDisplayRange(v);
    if (v == FValue) return;
    FValue = v;
    FormatText();
    UpdateLayout();
    if (FLayout.Valid()) PaintDigits();
    AnnounceAccessibleChanges();
    if (FRules.HoldChange(typed)) return;
    TellChange();
}

void TTavikSpinEdit::TellChange() {
    if (!FSpinning || FTrackSpin) {
        const TLiveGuard life(this);
        FireOnChange();
        // The change that typing owed is told with this one.
        if (life.Alive()) {
            FChangePending = false;
            FRules.ChangeTold();
        }
    } else {
        FChangePending = true;
    }
}

void TTavikSpinEdit::FireOnChange() {
    if (!OnChange) return;
    // What the change drew goes to the screen first: a handler may paint, or open a box, with
    // the toolkit's pixels its own again.
    FreeDeviceContexts();
    OnChange(this);
}

void TTavikSpinEdit::SetDecimals(int16_t d) {
    FDecimals = d >= 0 ? d : int16_t(0);
    if (d > 18) FDecimals = 18;
    if (FRules.On()) {
        FMinValue = FRules.Limit(FGivenMinValue, FDecimals);
        FMaxValue = FRules.Limit(FGivenMaxValue, FDecimals);
    }
    FormatText();
    SetAutoSize(FAutoSize);
    UpdateLayout();
    AnnounceAccessibleChanges();
    Invalidate();
    // Rounded to the new decimals, into the rounded limits.
    if (FRules.On()) SetValue(FValue);
}

void TTavikSpinEdit::SetToolkitRules(bool on) {
    if (on == FRules.On()) return;
    FRules.SetOn(on);
    FMinValue = FRules.Limit(FGivenMinValue, FDecimals);
    FMaxValue = FRules.Limit(FGivenMaxValue, FDecimals);
    const TLiveGuard life(this);
    SetValue(FValue);
    if (life.Alive()) SetAutoSize(FAutoSize);
}

void TTavikSpinEdit::SetMinValue(double v) {
    FGivenMinValue = RequireFinite(v, "MinValue");
    v = FRules.Limit(v, FDecimals);
    if (v == FMinValue) return;
    FMinValue = v;
    const TLiveGuard life(this);
    SetValue(FValue);
    if (life.Alive()) SetAutoSize(FAutoSize);
}

void TTavikSpinEdit::SetMaxValue(double v) {
    FGivenMaxValue = RequireFinite(v, "MaxValue");
    v = FRules.Limit(v, FDecimals);
    if (v == FMaxValue) return;
    FMaxValue = v;
    const TLiveGuard life(this);
    SetValue(FValue);
    if (life.Alive()) SetAutoSize(FAutoSize);
}

void TTavikSpinEdit::SetThousandSeparator(char c) {
    if (c == FThousandSeparator) return;
    // The placeholder digit would be taken for padding and corrupt typed values.
    if (c == '+' || c == '-' || (c >= '0' && c <= '9') || c == PlaceholderDigit)
        throw ERangeError("Invalid thousand separator");
    // A text with the same character for both could not be read back. (The point "." with the
    // separator "." is the one pair that stored forms may hold, and is read from the right.)
    if (c != 0 && c == FDecimalPoint && c != '.')
        throw ERangeError("The thousand separator cannot be the decimal point");
    FThousandSeparator = c;
    FormatText();
    UpdateLayout();
    if (HandleAllocated()) PaintDigits();
    AnnounceAccessibleChanges();
}

void TTavikSpinEdit::SetDecimalPoint(char c) {
    if (c == FDecimalPoint) return;
    if (!IsValidDecimalPoint(c)) throw ERangeError("Invalid decimal point");
    if (c == FThousandSeparator) throw ERangeError("The decimal point cannot be the thousand separator");
    FDecimalPoint = c;
    FormatText();
    UpdateLayout();
    if (HandleAllocated()) PaintDigits();
    AnnounceAccessibleChanges();
}

void TTavikSpinEdit::SetBorderStyle(TBorderStyle b) {
    if (b == FBorderStyle) return;
    FBorderStyle = b;
    if (HandleAllocated()) RecreateWnd();
}

// The steps and the spin

void TTavikSpinEdit::StepUp(TObject*) {
    if (TakeFocusToStep()) StepBy(1);
}

void TTavikSpinEdit::StepDown(TObject*) {
    if (TakeFocusToStep()) StepBy(-1);
}

bool TTavikSpinEdit::ToolkitStep(int steps, TShiftState shift, bool modifiable) {
    if (steps == 0) return false;
    steps = FRules.ModifiedSteps(steps, shift, modifiable);
    if (!(InputStepsEnabled() & (steps > 0 ? sdUp : sdDown))) return false;
    if (OnStepBy)
        OnStepBy(this, steps);
    else
        StepBy(steps);
    return true;
}

TStepDirections TTavikSpinEdit::StepsEnabled() const { return FRules.StepsEnabled(FValue, FMinValue, FMaxValue); }

TStepDirections TTavikSpinEdit::InputStepsEnabled() { return OnStepsEnabled ? OnStepsEnabled(this) : StepsEnabled(); }

void TTavikSpinEdit::StepBy(int steps) {
    // A step ends the typing; a change it owes is told with the step's, or alone if the step
    // changes nothing.
    const bool wasSpecial = SpecialValueShown();
    const bool owed = FRules.EndTyping(FValue);
    const double old = FValue;
    double v = old + FIncrement * steps;
    if (!std::isfinite(v)) v = std::copysign(DBL_MAX, v);
    v = FRules.Wrapped(old, v, steps, FMinValue, FMaxValue);
    const TLiveGuard life(this);
    SetValue(v);
    if (!life.Alive() || FValue != old) return;
    if (!wasSpecial && SpecialValueShown() && FLayout.Valid()) PaintDigits();
    if (owed) TellChange();
}

void TTavikSpinEdit::SpinButtonClick(int direction) {
    if (!FRules.On()) {
        if (FRules.ReadOnly()) return;
        if (direction > 0)
            StepUp(this);
        else
            StepDown(this);
        return;
    }
    // A click takes the focus, as in any toolkit; the modifier is the one held at the press.
    if (TakeFocusToStep()) ToolkitStep(direction, FButtons.PressShift(), true);
}

bool TTavikSpinEdit::TakeFocusToStep() {
    // A control that cannot take the focus (hidden, say) still steps.
    if (Focused() || !CanFocus()) return true;
    const TLiveGuard life(this);
    SetFocus();  // OnExit and OnEnter run here
    return life.Alive();
}

void TTavikSpinEdit::EndSpin() {
    if (!FSpinning) return;
    FSpinning = FButtonSpin = false;
    if (!FTrackSpin && FChangePending) {
        const TLiveGuard life(this);
        FireOnChange();
        if (life.Alive()) FChangePending = false;
    }
}

void TTavikSpinEdit::SpinButtonMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int16_t, int16_t) {
    if (Button != mbLeft) return;
    FSpinning = FButtonSpin = true;
    FButtons.SetPressShift(Shift);
    Fire(OnSpinButtonChange, this);
}

void TTavikSpinEdit::SpinButtonMouseUp(TObject*, TMouseButton, TShiftState, int16_t, int16_t) {
    // Told first: the owed OnChange may raise or destroy the control.
    const TLiveGuard life(this);
    Fire(OnSpinButtonChange, this);
    if (life.Alive()) EndSpin();
}

bool TTavikSpinEdit::SpinButtonHeld() const { return FButtonSpin || FButtons.Dragging(); }

// Typing

void TTavikSpinEdit::SetTypedValue(double v) {
    const bool wasSpecial = SpecialValueShown();
    FRules.StartTypedInput(FValue);
    const TLiveGuard life(this);
    SetValue(v);
    // Typing shows the digits in place of the special value text, changed or not.
    if (wasSpecial && life.Alive() && FLayout.Valid()) PaintDigits();
}

void TTavikSpinEdit::EndTyping() {
    if (!FRules.Typing()) return;
    const bool owed = FRules.EndTyping(FValue);
    const TLiveGuard life(this);
    if (SpecialValueShown() && FLayout.Valid()) PaintDigits();
    if (owed && life.Alive()) TellChange();
}

bool TTavikSpinEdit::EditedValue(char digit, double& v) {
    TSpinEditInput::EditedText(Text(), FLayout.ActiveIndex(), digit, Format());
    try {
        v = TextToNumber(WorkText, FDecimalPoint);
        return true;
    } catch (const EConvertError&) {
        // The class library's control reports it; a toolkit's spin box beeps.
        if (!FRules.On()) throw;
        if (BackendInstalled()) Backend().Beep();
        Fire(OnDigitRefused, this, digit);
        return false;
    }
}

// The display text and the clipboard

void TTavikSpinEdit::SetText(const std::string& text) { SetValue(TextToNumber(text, FDecimalPoint)); }

void TTavikSpinEdit::FormatText() {
    FormatDisplayText(FValue, FDecimals, FThousandSeparator, WorkText, FDecimalPoint);
    ShowDisplayText(WorkText);
}

void TTavikSpinEdit::ZeroTrailingDigits() {
    FormatZeroedText(FValue, FDecimals, FActiveExponent, WorkText);
    const double v = TextToNumber(WorkText);
    SetValue(v);
}

TDigitFormat TTavikSpinEdit::Format() const { return TDigitFormat{FDecimals, FThousandSeparator}; }

std::string TTavikSpinEdit::ShownText() const {
    if (SpecialValueShown()) return SpecialValueText();
    return Prefix() + CleanText() + Suffix();
}

std::string TTavikSpinEdit::CleanText() const {
    return std::string(TSpinEditLayout::WithoutPadding(Text(), FThousandSeparator));
}

void TTavikSpinEdit::CopyToClipboard() const {
    if (BackendInstalled()) Backend().SetClipboardText(ShownText());
}

bool TTavikSpinEdit::ReadPastedNumber(const std::string& text, double& number) const {
    return TSpinEditInput::ReadPastedNumber(
        text, TPastedForm{Prefix(), Suffix(), Format(), FDecimalPoint, FRules.PastedSeparator()}, number);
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

// What is shown beside and instead of the digits

void TTavikSpinEdit::SetPrefix(const std::string& prefix) {
    if (FRules.SetPrefix(prefix)) RefreshAffixes();
}

void TTavikSpinEdit::SetSuffix(const std::string& suffix) {
    if (FRules.SetSuffix(suffix)) RefreshAffixes();
}

void TTavikSpinEdit::SetSpecialValueText(const std::string& text) {
    if (FRules.SetSpecialValueText(text)) RefreshAffixes();
}

bool TTavikSpinEdit::SpecialValueShown() const { return FRules.SpecialValueShown(FValue, FMinValue, FMaxValue); }

void TTavikSpinEdit::RefreshAffixes() {
    // The suffix moves the digits' right end: the bounds are laid out again, and all is redrawn.
    if (FAutoSize)
        SetAutoSize(true);
    else if (HandleAllocated())
        SetBounds(Left(), Top(), Width(), Height());
}

// The layout

void TTavikSpinEdit::UpdateLayout() {
    WorkText = Text();
    const bool changed = FLayout.PadText(WorkText, FActiveExponent, Format());
    if (changed) ShowDisplayText(WorkText);
    if (!HandleAllocated()) {
        FLayout.Invalidate();
        return;
    }
    FLayout.Measure(WorkText, ControlFont(*this));
}

void TTavikSpinEdit::SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!HandleAllocated()) return;
    FLayout.PlaceButtons(ClientWidth(), ClientHeight(), AffixWidth(Suffix()), AffixWidth(Prefix()));
    FButtons.Place(FLayout.UpButton(), FLayout.DownButton());
    UpdateLayout();
    // The prefix and the suffix come to the text through the layout.
    AnnounceAccessibleChanges();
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
    FLayout.MeasureFont(ControlFont(*this));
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
    const int16_t w =
        FMinValue == FMaxValue ? Width() : FittingWidth(TSpinEditLayout::WidestLimit(FMinValue, FMaxValue));
    SetBounds(Left(), Top(), w, FittingHeight());
}

int16_t TTavikSpinEdit::FittingHeight() const { return FLayout.FittingHeight(); }

int16_t TTavikSpinEdit::FittingWidth(double widest) const {
    if (!HandleAllocated())
        return ClampToInt16(TSpinEditLayout::EstimatedWidth(widest, Format(), Font()->Height()) +
                            int(Prefix().size() + Suffix().size()) * std::abs(Font()->Height()));
    return ClampToInt16(FLayout.FittingWidth(widest, Format(), ControlFont(*this)) + AffixWidth(Prefix()) +
                        AffixWidth(Suffix()));
}

int TTavikSpinEdit::AffixWidth(const std::string& text) const {
    if (text.empty() || !HandleAllocated()) return 0;
    return ControlFont(*this).TextWidth(text);
}

int16_t TTavikSpinEdit::HintWidth(int maxCharacters) const {
    return ClampToInt16(HintTextWidth(maxCharacters) + FittingHeight());
}

int TTavikSpinEdit::HintTextWidth(int maxCharacters, const std::string& trailing) const {
    const int fontHeight = std::abs(Font()->Height());
    const auto widthOf = [&](const std::string& text) {
        if (text.empty()) return 0;
        if (!HandleAllocated()) return int(text.size() + 1) * fontHeight;
        return AffixWidth(text);
    };
    const auto limitText = [&](double limit) {
        std::string text;
        FormatDisplayText(limit, FDecimals, FThousandSeparator, text);
        if (int(text.size()) > maxCharacters) text.resize(size_t(std::max(maxCharacters, 0)));
        return text;
    };
    int digits = 0;
    if (FMinValue != FMaxValue)
        digits = std::max(widthOf(limitText(FMinValue)), widthOf(limitText(FMaxValue)));
    else
        digits = widthOf(limitText(kUnlimitedWidest));
    return std::max(digits + widthOf(Prefix()) + widthOf(Suffix()) + widthOf(trailing), widthOf(SpecialValueText()));
}

// A face in a toolkit

void TTavikSpinEdit::SetFace(const TSpinEditFace& face) {
    if (face == FLayout.Face()) return;
    FLayout.SetFace(face);
    if (!FButtons.SetVisible(face.Buttons)) return;
    if (HandleAllocated())
        SetBounds(Left(), Top(), Width(), Height());
    else
        UpdateLayout();
}

void TTavikSpinEdit::PressSpinButton(int direction, TShiftState shift, bool doubleClick) {
    FButtons.Press(direction, shift, doubleClick);
}

void TTavikSpinEdit::TrackSpinButton(bool inside) { FButtons.Track(inside); }

void TTavikSpinEdit::ReleaseSpinButton(bool inside) { FButtons.Release(inside); }

void TTavikSpinEdit::CancelSpinButton() { FButtons.Cancel(); }

int TTavikSpinEdit::HeldSpinButton() const { return FButtons.Held(); }

int TTavikSpinEdit::PressedSpinButton() const { return FButtons.Pressed(); }

// The input: keys step and move the active digit, typed digits overwrite it, Ctrl+0 and double
// clicks zero the digits right of it, clicks choose a digit, focus changes redraw. The mouse wheel
// steps a focused control one step for each notch, as the Up and Down keys do; an unfocused
// control ignores it, so that scrolling past it never changes its value. The clipboard, as every
// number field has it: the value goes out as shown, and a pasted number comes in as a typed one.

void TTavikSpinEdit::HandleKeyDown(uint16_t& Key, TShiftState Shift) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyDown(Key, Shift);
    if (!life.Alive()) return;
    if (FRules.On() && HandleToolkitKey(Key, Shift)) return;
    switch (Key) {
        case VK_UP:
        case VK_DOWN: {
            const bool up = Key == VK_UP;
            Key = 0;
            FSpinning = true;
            if (FRules.On())
                ToolkitStep(up ? 1 : -1, Shift, true);
            else if (FRules.ReadOnly())
                break;
            else if (up)
                StepUp(this);
            else
                StepDown(this);
            break;
        }
        case VK_LEFT:
            if (FLayout.RoomLeftOf(FLayout.ActiveRect().left)) SetActiveExponent(int16_t(FActiveExponent + 1));
            break;
        case VK_RIGHT:
            if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
            break;
        case '0':
        case VK_NUMPAD0:
            if ((Shift & ssCtrl) && !FRules.ReadOnly()) ZeroTrailingDigits();
            break;
        case VK_RETURN:
            // Not used here: the key goes on (to a dialog's default button), but it ends typing.
            EndTyping();
            break;
        default: {
            // The key is used even when the paste is refused.
            const TClipboardKey clipboard = TSpinEditInput::ClipboardKeyOf(Key, Shift);
            if (clipboard == TClipboardKey::None) break;
            Key = 0;
            if (clipboard == TClipboardKey::Copy)
                CopyToClipboard();
            else
                PasteFromClipboard();
            break;
        }
    }
}

bool TTavikSpinEdit::HandleToolkitKey(uint16_t& Key, TShiftState Shift) {
    const TToolkitKey key = TSpinEditToolkitRules::KeyOf(Key, Shift);
    if (key == TToolkitKey::None) return false;
    Key = 0;
    switch (key) {
        case TToolkitKey::PageUp:
        case TToolkitKey::PageDown:
            // Ten steps, the step modifier aside; held, a spin as Up and Down make.
            FSpinning = true;
            ToolkitStep(key == TToolkitKey::PageUp ? 10 : -10, Shift, false);
            break;
        case TToolkitKey::Home:
            SetActiveExponent(TSpinEditToolkitRules::LeadingDigitExponent(FValue, FDecimals));
            break;
        case TToolkitKey::End: SetActiveExponent(int16_t(-FDecimals)); break;
        case TToolkitKey::Delete: {
            double v = 0;
            if (Editable() && EditedValue('0', v)) SetTypedValue(v);
            break;
        }
        case TToolkitKey::None: break;
    }
    return true;
}

void TTavikSpinEdit::HandleKeyPress(char& Key) {
    const TLiveGuard life(this);
    TCustomControl::HandleKeyPress(Key);
    if (!life.Alive() || (FRules.On() && HandleToolkitChar(Key))) return;
    if (Key < '0' || Key > '9' || !Editable()) return;
    double v = 0;
    if (!EditedValue(Key, v)) return;
    if (FActiveExponent > -FDecimals) SetActiveExponent(int16_t(FActiveExponent - 1));
    if (life.Alive()) SetTypedValue(v);
}

bool TTavikSpinEdit::HandleToolkitChar(char Key) {
    if (!TSpinEditToolkitRules::IsSignKey(Key)) return false;
    if (!Editable()) return true;
    // A zero has no sign to set.
    const double v = TSpinEditToolkitRules::Signed(Key, FValue);
    if (v != 0 && v != FValue) SetTypedValue(v);
    return true;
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
        const int textLeft = FLayout.TextLeft();
        int e = TSpinEditInput::ClickedExponent(X - textLeft, Text(), Format(), TCanvasMetrics(*Canvas()));
        // Left of the text: the position left of the number, bound as the Left key is; on the
        // prefix, the leftmost digit, the nearest one.
        const bool onPrefix = !Prefix().empty() && X >= textLeft - AffixWidth(Prefix());
        if (X < textLeft && !onPrefix && FLayout.RoomLeftOf(textLeft)) ++e;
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
    if (!FRules.ReadOnly()) ZeroTrailingDigits();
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
        FInput.ForgetWheelTurn();
        return true;
    }
    if (FRules.On()) return ToolkitWheel(Shift, Delta);
    if (!Focused()) {
        // Not ours to use: a scroll area under the control scrolls on.
        FInput.ForgetWheelTurn();
        return false;
    }
    FInput.AddWheelTurn(Delta);
    while (FInput.TakeNotch(true)) {
        if (!FRules.ReadOnly()) StepUp(this);
        if (!life.Alive()) return true;
    }
    while (FInput.TakeNotch(false)) {
        if (!FRules.ReadOnly()) StepDown(this);
        if (!life.Alive()) return true;
    }
    return true;
}

bool TTavikSpinEdit::ToolkitWheel(TShiftState Shift, int Delta) {
    if (Delta == 0 || !(InputStepsEnabled() & (Delta > 0 ? sdUp : sdDown))) {
        // No step can go that way: the turn is not ours, and a scroll area around scrolls.
        FInput.ForgetWheelTurn();
        return false;
    }
    FInput.AddWheelTurn(Delta);
    // All the whole notches in one step, as a toolkit's spin box takes them.
    const int notches = FInput.TakeNotches();
    if (notches != 0) ToolkitStep(notches, Shift, true);
    return true;
}

// Assistive technology: a spin box named after the label above it, its value as shown (its text,
// with the caret at the active digit), its range and step, and the active digit by weight and
// value; a change of the value shown, a move of the caret and a move of the active digit are
// announced. A reader may set the value and step it.

bool TTavikSpinEdit::DescribeAccessible(TAccessibleDescription& d) const {
    d.Role = TAccessibleRole::SpinBox;
    d.Name = CaptionAbove(*this);
    if (d.Name.empty()) d.Name = Name();
    d.Value = ShownText();
    d.Caret = ShownActiveIndex();
    TSpinEditAccessibility::DescribeActiveDigit(d, Text(), FLayout.ActiveIndex(), FActiveExponent);
    TSpinEditAccessibility::DescribeRange(d, FValue, FMinValue, FMaxValue, FIncrement);
    return true;
}

int TTavikSpinEdit::ShownActiveIndex() const {
    // The special value text stands for the number as a whole: its start is the caret's place.
    if (SpecialValueShown()) return 0;
    const int shown = int(CleanText().size());
    return int(Prefix().size()) +
           TSpinEditAccessibility::IndexInDigits(int(Text().size()), shown, FLayout.ActiveIndex());
}

bool TTavikSpinEdit::ShownIndexExponent(int index, int16_t& exponent) const {
    if (SpecialValueShown()) return false;
    // The prefix stands before the digits, the suffix after them: neither holds a digit.
    return TSpinEditAccessibility::ExponentInDigits(index - int(Prefix().size()), int(Text().size()),
                                                    int(CleanText().size()), Format(), exponent);
}

void TTavikSpinEdit::AnnounceAccessibleChanges() {
    const TAccessibleChanges changes = FAccessibility.Changes(ShownText(), ShownActiveIndex(), FActiveExponent);
    // In this order a reader speaks the new value, then finds the caret where it already is, and
    // speaks a moved digit's place ("hundredths, 4") last, after the character the caret reached.
    if (changes.Value) NotifyAccessible(TAccessibleChange::Value);
    if (changes.Caret) NotifyAccessible(TAccessibleChange::Caret);
    if (changes.Digit) NotifyAccessible(TAccessibleChange::Description);
}

bool TTavikSpinEdit::SetAccessibleValue(double value) {
    // Refused as a paste is while typing is off: the arrows and the spin buttons still step.
    if (!std::isfinite(value) || !FEditorEnabled) return false;
    SetValue(TSpinEditInput::TypedValue(value, FDecimals));
    return true;
}

bool TTavikSpinEdit::StepAccessible(bool up) {
    SetValue(up ? FValue + FIncrement : FValue - FIncrement);
    return true;
}

bool TTavikSpinEdit::SetAccessibleCaret(int index) {
    int16_t exponent = 0;
    if (!ShownIndexExponent(index, exponent)) return false;
    SetActiveExponent(exponent);
    return true;
}

// Painting

void TTavikSpinEdit::HandlePaint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    if (!FLayout.Valid()) UpdateLayout();
    canvas.FillRect(Rect(0, 0, FLayout.AreaRight(), ClientHeight()));
    PaintDigits();
}

void TTavikSpinEdit::PaintDigits() {
    if (!HandleAllocated()) return;
    const bool special = SpecialValueShown();
    FPainter.Paint(
        *Canvas(), FLayout,
        TSpinEditBand{Text(), Prefix(), Suffix(), SpecialValueText(), special, Focused(), Enabled(), Color(), *Font()});
}

void TTavikSpinEdit::EnabledChanged() {
    TCustomControl::EnabledChanged();
    // Drawn at once, as the other changes of the look are: no half-drawn state is left on screen.
    Update();
}

void TTavikSpinEdit::HandleEraseBackground(TMessage& message) { message.Result = 0; }

void TTavikSpinEdit::SetMarkColor(TColor color) {
    if (FPainter.SetMarkColor(color) && HandleAllocated()) PaintDigits();
}

void TTavikSpinEdit::SetActiveDigitColors(TColor box, TColor digit) {
    if (FPainter.SetActiveDigitColors(box, digit) && HandleAllocated()) PaintDigits();
}
