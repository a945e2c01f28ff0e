// The spin edit's class, its construction and its value model: the range, the active digit and
// its increment, the setters, the steps and the spin that holds OnChange back; its layout, kept
// in a TSpinEditLayout that the font, the bounds and the text feed; and its painting: the text
// band, each placeholder digit as a small hollow box, and the active digit's mark, a blue box
// with the digit in white while focused and an underline while not. Nothing is drawn at or right
// of the up button. A disabled control draws its glyphs, boxes and underline in the disabled text
// colour, as a disabled text field does.
#include "TTavikSpinEdit.h"

#include <cmath>
#include <utility>

#include "DisplayText.h"
#include "Exceptions.h"
#include "Gdi.h"
#include "TBitmap.h"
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

// The control's font as its canvas measures it.
class TCanvasMetrics final : public TTextMetrics {
public:
    explicit TCanvasMetrics(const TTavikSpinEdit& edit) : FCanvas(*edit.Canvas()) {
        FCanvas.Font()->Assign(*edit.Font());
    }
    int TextWidth(std::string_view text) const override { return FCanvas.TextWidth(text); }
    int CellHeight() const override { return FCanvas.TextHeight("0"); }

private:
    TCanvas& FCanvas;
};

int Third(int n) { return n / 3; }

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
    FUpButton = CreateSpinButton("SPUP", 1);
    FDownButton = CreateSpinButton("SPDOWN", -1);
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

TTimerSpdBtn* TTavikSpinEdit::CreateSpinButton(const char* glyph, int direction) {
    auto button = new TTimerSpdBtn(this);
    button->SetParent(this);
    button->Glyph()->SetHandle(LoadBitmap(HInstance, glyph));
    button->OnClick = [this, direction](TObject*) { SpinButtonClick(direction); };
    button->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int16_t x, int16_t y) {
        SpinButtonMouseDown(s, b, sh, x, y);
    };
    button->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int16_t x, int16_t y) {
        SpinButtonMouseUp(s, b, sh, x, y);
    };
    return button;
}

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
    const bool typed = std::exchange(FTypedInput, false);
    RequireFinite(v, "Value");
    v = RoundedIfRuled(v);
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
    if (typed && !FKeyboardTracking) {
        FTypedChangePending = true;
        return;
    }
    TellChange();
}

void TTavikSpinEdit::TellChange() {
    if (!FSpinning || FTrackSpin) {
        const TLiveGuard life(this);
        FireOnChange();
        // The change that typing owed is told with this one.
        if (life.Alive()) FChangePending = FTypedChangePending = false;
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
    if (FToolkitRules) {
        FMinValue = LimitOf(FGivenMinValue);
        FMaxValue = LimitOf(FGivenMaxValue);
    }
    FormatText();
    SetAutoSize(FAutoSize);
    UpdateLayout();
    AnnounceAccessibleChanges();
    Invalidate();
    // Rounded to the new decimals, into the rounded limits.
    if (FToolkitRules) SetValue(FValue);
}

double TTavikSpinEdit::LimitOf(double given) const {
    return FToolkitRules ? RoundToDecimals(given, FDecimals) : ClampToDisplayRange(given);
}

double TTavikSpinEdit::RoundedIfRuled(double v) const { return FToolkitRules ? RoundToDecimals(v, FDecimals) : v; }

void TTavikSpinEdit::SetToolkitRules(bool on) {
    if (on == FToolkitRules) return;
    FToolkitRules = on;
    FMinValue = LimitOf(FGivenMinValue);
    FMaxValue = LimitOf(FGivenMaxValue);
    const TLiveGuard life(this);
    SetValue(FValue);
    if (life.Alive()) SetAutoSize(FAutoSize);
}

void TTavikSpinEdit::SetMinValue(double v) {
    FGivenMinValue = RequireFinite(v, "MinValue");
    v = LimitOf(v);
    if (v == FMinValue) return;
    FMinValue = v;
    const TLiveGuard life(this);
    SetValue(FValue);
    if (life.Alive()) SetAutoSize(FAutoSize);
}

void TTavikSpinEdit::SetMaxValue(double v) {
    FGivenMaxValue = RequireFinite(v, "MaxValue");
    v = LimitOf(v);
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

void TTavikSpinEdit::StepUp(TObject*) {
    if (TakeFocusToStep()) StepBy(1);
}

void TTavikSpinEdit::StepDown(TObject*) {
    if (TakeFocusToStep()) StepBy(-1);
}

void TTavikSpinEdit::SpinButtonClick(int direction) {
    if (!FToolkitRules) {
        if (FReadOnly) return;
        if (direction > 0)
            StepUp(this);
        else
            StepDown(this);
        return;
    }
    // A click takes the focus, as in any toolkit; the modifier is the one held at the press.
    if (TakeFocusToStep()) ToolkitStep(direction, FButtonShift, true);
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
    FButtonShift = Shift;
    Fire(OnSpinButtonChange, this);
}

void TTavikSpinEdit::SpinButtonMouseUp(TObject*, TMouseButton, TShiftState, int16_t, int16_t) {
    // Told first: the owed OnChange may raise or destroy the control.
    const TLiveGuard life(this);
    Fire(OnSpinButtonChange, this);
    if (life.Alive()) EndSpin();
}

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

void TTavikSpinEdit::UpdateLayout() {
    WorkText = Text();
    const bool changed = FLayout.PadText(WorkText, FActiveExponent, Format());
    if (changed) ShowDisplayText(WorkText);
    if (!HandleAllocated()) {
        FLayout.Invalidate();
        return;
    }
    FLayout.Measure(WorkText, TCanvasMetrics(*this));
}

void TTavikSpinEdit::SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!HandleAllocated()) return;
    FLayout.PlaceButtons(ClientWidth(), ClientHeight(), AffixWidth(FSuffix), AffixWidth(FPrefix));
    const TChildBounds& up = FLayout.UpButton();
    const TChildBounds& down = FLayout.DownButton();
    FUpButton->SetBounds(up.Left, up.Top, up.Width, up.Height);
    FDownButton->SetBounds(down.Left, down.Top, down.Width, down.Height);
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
    FLayout.MeasureFont(TCanvasMetrics(*this));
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
                            int(FPrefix.size() + FSuffix.size()) * std::abs(Font()->Height()));
    return ClampToInt16(FLayout.FittingWidth(widest, Format(), TCanvasMetrics(*this)) + AffixWidth(FPrefix) +
                        AffixWidth(FSuffix));
}

int TTavikSpinEdit::AffixWidth(const std::string& text) const {
    if (text.empty() || !HandleAllocated()) return 0;
    return TCanvasMetrics(*this).TextWidth(text);
}

void TTavikSpinEdit::HandlePaint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    if (!FLayout.Valid()) UpdateLayout();
    canvas.FillRect(Rect(0, 0, FLayout.AreaRight(), ClientHeight()));
    PaintDigits();
}

void TTavikSpinEdit::PaintDigits() {
    if (!HandleAllocated()) return;
    WorkText = Text();
    const TRect& active = FLayout.ActiveRect();
    const int top = FLayout.TextTop();
    const int index = FLayout.ActiveIndex();
    TCanvas& canvas = *Canvas();
    const bool special = SpecialValueShown();
    // Measured before the colours change: measuring assigns the control's font to the canvas.
    const int prefixWidth = FPrefix.empty() ? 0 : canvas.TextWidth(FPrefix);
    const int specialLeft = special ? FLayout.AlignedLeft(canvas.TextWidth(FSpecialValueText)) : 0;
    canvas.Brush()->SetColor(Color());
    const TRect band = Rect(FLayout.BandLeft(), active.top, FLayout.AreaRight(), active.bottom + 1);
    canvas.FillRect(band);
    canvas.Brush()->SetStyle(bsClear);
    const bool disabled = !Enabled();
    const TColor penColor = canvas.Pen()->Color();
    if (disabled) canvas.Font()->SetColor(clGrayText);
    // The placeholder boxes and the underline: the canvas's own pen, unless asked otherwise.
    const TColor mark = disabled ? clGrayText : FMarkColor;
    if (mark != penColor) canvas.Pen()->SetColor(mark);
    HDC dc = canvas.Handle();
    // Nothing lands where the next clearing of the band would not reach: not glyph ink above or
    // below the cells, not a mark in column 0 or under the buttons.
    const TClipToRect clip(dc, band);
    const auto drawPlaceholderAt = [&](int x) {
        const int w = FLayout.DigitWidth(), h = FLayout.DigitHeight();
        Rectangle(dc, x + Third(w), top + Third(h), x + 2 * Third(w) + 2, top + 2 * Third(h) + 2);
    };
    SetTextAlign(dc, TA_UPDATECP);
    if (special) {
        // In place of the digits, against the same right end as the digits and their suffix.
        MoveToEx(dc, specialLeft, top, nullptr);
        TextOut(dc, 0, 0, FSpecialValueText.data(), int(FSpecialValueText.size()));
        WorkText.clear();
    } else {
        MoveToEx(dc, FLayout.TextLeft() - prefixWidth, top, nullptr);
        if (!FPrefix.empty()) TextOut(dc, 0, 0, FPrefix.data(), int(FPrefix.size()));
    }
    const size_t length = WorkText.size();
    size_t i = 0;
    while (i < length) {
        const size_t run = i;
        while (i < length && WorkText[i] != PlaceholderDigit) ++i;
        if (i > run) TextOut(dc, 0, 0, WorkText.data() + run, int(i - run));
        if (i < length) {
            TPoint position;
            GetCurrentPositionEx(dc, &position);
            drawPlaceholderAt(position.x);
            MoveToEx(dc, position.x + FLayout.DigitWidth(), top, nullptr);
            ++i;
        }
    }
    // The digits end at the suffix's left edge.
    if (!special && !FSuffix.empty()) TextOut(dc, 0, 0, FSuffix.data(), int(FSuffix.size()));
    canvas.Brush()->SetStyle(bsSolid);
    const bool inText = index >= 1 && index <= int(length);
    // The special value text shows no digit to mark.
    if (!special && Focused()) {
        canvas.Brush()->SetColor(FActiveDigitColor);
        canvas.FillRect(active);
        canvas.Font()->SetColor(FActiveDigitTextColor);
        MoveToEx(dc, active.left, top, nullptr);
        if (inText && WorkText[size_t(index - 1)] != PlaceholderDigit)
            canvas.TextOut(active.left, top, std::string_view(WorkText).substr(size_t(index - 1), 1));
        else if (inText)
            drawPlaceholderAt(active.left);
        canvas.Font()->Assign(*Font());
        canvas.Brush()->SetColor(Color());
    } else if (!special && index <= int(length)) {
        canvas.MoveTo(active.left, active.bottom);
        canvas.LineTo(active.right, active.bottom);
    }
    if (disabled) canvas.Font()->Assign(*Font());
    if (mark != penColor) canvas.Pen()->SetColor(penColor);
}

void TTavikSpinEdit::EnabledChanged() {
    TCustomControl::EnabledChanged();
    // Drawn at once, as the other changes of the look are: no half-drawn state is left on screen.
    Update();
}

void TTavikSpinEdit::HandleEraseBackground(TMessage& message) { message.Result = 0; }

void TTavikSpinEdit::SetMarkColor(TColor color) {
    if (color == FMarkColor) return;
    FMarkColor = color;
    if (HandleAllocated()) PaintDigits();
}

void TTavikSpinEdit::SetActiveDigitColors(TColor box, TColor digit) {
    if (box == FActiveDigitColor && digit == FActiveDigitTextColor) return;
    FActiveDigitColor = box;
    FActiveDigitTextColor = digit;
    if (HandleAllocated()) PaintDigits();
}
