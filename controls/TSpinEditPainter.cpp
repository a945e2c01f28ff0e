#include "TSpinEditPainter.h"

#include "DisplayText.h"
#include "Gdi.h"
#include "TCanvas.h"

namespace {

int Third(int n) { return n / 3; }

}  // namespace

bool TSpinEditPainter::SetMarkColor(TColor color) {
    if (color == FMarkColor) return false;
    FMarkColor = color;
    return true;
}

bool TSpinEditPainter::SetActiveDigitColors(TColor box, TColor digit) {
    if (box == FActiveDigitColor && digit == FActiveDigitTextColor) return false;
    FActiveDigitColor = box;
    FActiveDigitTextColor = digit;
    return true;
}

void TSpinEditPainter::Paint(TCanvas& canvas, const TSpinEditLayout& layout, const TSpinEditBand& band) const {
    WorkText = band.Text;
    const TRect& active = layout.ActiveRect();
    const int top = layout.TextTop();
    const int index = layout.ActiveIndex();
    const bool special = band.Special;
    const std::string& prefix = band.Prefix;
    const std::string& suffix = band.Suffix;
    const std::string& specialText = band.SpecialValueText;
    // Measured before the colours change: measuring assigns the control's font to the canvas.
    const int prefixWidth = prefix.empty() ? 0 : canvas.TextWidth(prefix);
    const int specialLeft = special ? layout.AlignedLeft(canvas.TextWidth(specialText)) : 0;
    canvas.Brush()->SetColor(band.Background);
    const TRect area = Rect(layout.BandLeft(), active.top, layout.AreaRight(), active.bottom + 1);
    canvas.FillRect(area);
    canvas.Brush()->SetStyle(bsClear);
    const bool disabled = !band.Enabled;
    const TColor penColor = canvas.Pen()->Color();
    if (disabled) canvas.Font()->SetColor(clGrayText);
    // The placeholder boxes and the underline: the canvas's own pen, unless asked otherwise.
    const TColor mark = disabled ? clGrayText : FMarkColor;
    if (mark != penColor) canvas.Pen()->SetColor(mark);
    HDC dc = canvas.Handle();
    // Nothing lands where the next clearing of the band would not reach: not glyph ink above or
    // below the cells, not a mark in column 0 or under the buttons.
    const TClipToRect clip(dc, area);
    const auto drawPlaceholderAt = [&](int x) {
        const int w = layout.DigitWidth(), h = layout.DigitHeight();
        Rectangle(dc, x + Third(w), top + Third(h), x + 2 * Third(w) + 2, top + 2 * Third(h) + 2);
    };
    SetTextAlign(dc, TA_UPDATECP);
    if (special) {
        // In place of the digits, against the same right end as the digits and their suffix.
        MoveToEx(dc, specialLeft, top, nullptr);
        TextOut(dc, 0, 0, specialText.data(), int(specialText.size()));
        WorkText.clear();
    } else {
        MoveToEx(dc, layout.TextLeft() - prefixWidth, top, nullptr);
        if (!prefix.empty()) TextOut(dc, 0, 0, prefix.data(), int(prefix.size()));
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
            MoveToEx(dc, position.x + layout.DigitWidth(), top, nullptr);
            ++i;
        }
    }
    // The digits end at the suffix's left edge.
    if (!special && !suffix.empty()) TextOut(dc, 0, 0, suffix.data(), int(suffix.size()));
    canvas.Brush()->SetStyle(bsSolid);
    const bool inText = index >= 1 && index <= int(length);
    // The special value text shows no digit to mark.
    if (!special && band.Focused) {
        canvas.Brush()->SetColor(FActiveDigitColor);
        canvas.FillRect(active);
        canvas.Font()->SetColor(FActiveDigitTextColor);
        MoveToEx(dc, active.left, top, nullptr);
        if (inText && WorkText[size_t(index - 1)] != PlaceholderDigit)
            canvas.TextOut(active.left, top, std::string_view(WorkText).substr(size_t(index - 1), 1));
        else if (inText)
            drawPlaceholderAt(active.left);
        canvas.Font()->Assign(band.Font);
        canvas.Brush()->SetColor(band.Background);
    } else if (!special && index <= int(length)) {
        canvas.MoveTo(active.left, active.bottom);
        canvas.LineTo(active.right, active.bottom);
    }
    if (disabled) canvas.Font()->Assign(band.Font);
    if (mark != penColor) canvas.Pen()->SetColor(penColor);
}
