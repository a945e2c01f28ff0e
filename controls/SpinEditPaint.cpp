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
    if (!FLayoutValid) UpdateLayout();
    canvas.FillRect(Rect(0, 0, FUpButton->Left(), ClientHeight()));
    PaintDigits();
}

void TTavikSpinEdit::PaintDigits() {
    if (!HandleAllocated()) return;
    WorkText = Text();
    TCanvas& canvas = *Canvas();
    canvas.Brush()->SetColor(Color());
    const TRect band = Rect(1, FActiveRect.top, FUpButton->Left(), FActiveRect.bottom + 1);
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
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, FTextLeft, FTextTop, nullptr);
    const size_t length = WorkText.size();
    size_t i = 0;
    while (i < length) {
        const size_t run = i;
        while (i < length && WorkText[i] != PlaceholderDigit) ++i;
        if (i > run) TextOut(dc, 0, 0, WorkText.data() + run, int(i - run));
        if (i < length) {
            TPoint position;
            GetCurrentPositionEx(dc, &position);
            const int x = position.x;
            Rectangle(dc, x + Third(FDigitWidth), FTextTop + Third(FDigitHeight), x + 2 * Third(FDigitWidth) + 2,
                      FTextTop + 2 * Third(FDigitHeight) + 2);
            MoveToEx(dc, x + FDigitWidth, FTextTop, nullptr);
            ++i;
        }
    }
    canvas.Brush()->SetStyle(bsSolid);
    const bool inText = FActiveIndex >= 1 && FActiveIndex <= int(length);
    if (Focused()) {
        canvas.Brush()->SetColor(FActiveDigitColor);
        canvas.FillRect(FActiveRect);
        canvas.Font()->SetColor(FActiveDigitTextColor);
        MoveToEx(dc, FActiveRect.left, FTextTop, nullptr);
        if (inText && WorkText[size_t(FActiveIndex - 1)] != PlaceholderDigit) {
            canvas.TextOut(FActiveRect.left, FTextTop, std::string_view(WorkText).substr(size_t(FActiveIndex - 1), 1));
        } else if (inText) {
            Rectangle(dc, FActiveRect.left + Third(FDigitWidth), FTextTop + Third(FDigitHeight),
                      FActiveRect.left + 2 * Third(FDigitWidth) + 2, FTextTop + 2 * Third(FDigitHeight) + 2);
        }
        canvas.Font()->Assign(*Font());
        canvas.Brush()->SetColor(Color());
    } else if (FActiveIndex <= int(length)) {
        canvas.MoveTo(FActiveRect.left, FActiveRect.bottom);
        canvas.LineTo(FActiveRect.right, FActiveRect.bottom);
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
