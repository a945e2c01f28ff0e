// Painting: the text band, each placeholder digit as a small hollow box, and the active digit's
// mark, a blue box with the digit in white while focused and an underline while not. Nothing
// is drawn at or right of the up button. A disabled control draws its glyphs, boxes and
// underline in the disabled text colour, as a disabled text field does.
#include "DisplayText.h"
#include "Gdi.h"
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"

namespace {

int Third(int n) { return n / 3; }

// Keeps what is drawn on a device context inside a client rectangle while it lives.
class TClipToRect {
public:
    TClipToRect(HDC dc, const TRect& r) : dc_(dc) {
        if (!dc_) return;
        saved_ = dc_->Clip;
        dc_->Clip = IntersectRect(
            saved_, Rect(r.left + dc_->OriginX, r.top + dc_->OriginY, r.right + dc_->OriginX, r.bottom + dc_->OriginY));
    }
    ~TClipToRect() {
        if (dc_) dc_->Clip = saved_;
    }
    TClipToRect(const TClipToRect&) = delete;
    TClipToRect& operator=(const TClipToRect&) = delete;

private:
    HDC dc_;
    TRect saved_;
};

}  // namespace

void TTavikSpinEdit::HandlePaint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    if (!FLayout.Valid()) UpdateLayout();
    canvas.FillRect(Rect(0, 0, FLayout.UpButton().Left, ClientHeight()));
    PaintDigits();
}

void TTavikSpinEdit::PaintDigits() {
    if (!HandleAllocated()) return;
    WorkText = Text();
    const TRect& active = FLayout.ActiveRect();
    const int top = FLayout.TextTop();
    const int index = FLayout.ActiveIndex();
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    const TRect band = Rect(1, active.top, FLayout.UpButton().Left, active.bottom + 1);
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
    MoveToEx(dc, FLayout.TextLeft(), top, nullptr);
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
    canvas.Brush()->SetStyle(bsSolid);
    const bool inText = index >= 1 && index <= int(length);
    if (Focused()) {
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
    } else if (index <= int(length)) {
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
