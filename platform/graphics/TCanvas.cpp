/*
 * Draws through a device context that is obtained and set up on demand. Each operation names the
 * objects it needs to RequiredState, which selects only those not yet valid and returns the
 * context, or null if none can be had. FState records what is selected; changes to the font, pen
 * or brush clear their bit, so the next operation selects them again.
 */
#include "TCanvas.h"

const TClassInfo& TCanvas::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TCanvas>("TCanvas", &TPersistent::StaticClassInfo(), [](auto&) {});
    return info;
}

TCanvas::TCanvas() {
    FFont.OnChange = [this] { FState &= ~FontValid; };
    FPen.OnChange = [this] { FState &= ~PenValid; };
    FBrush.OnChange = [this] { FState &= ~BrushValid; };
}

TCanvas::~TCanvas() = default;

void TCanvas::SetHandle(HDC dc) {
    if (dc == FHandle) return;
    FHandle = dc;
    // A new context has none of this canvas's objects selected, so all must be selected again.
    FState = 0;
}

HDC TCanvas::RequiredState(uint8_t state) {
    // CheckHandle may let go of the context, so the handle is tested again afterwards, and the
    // missing bits are worked out only then.
    if (FHandle) CheckHandle();
    if (!FHandle) CreateHandle();
    if (!FHandle) return nullptr;
    // After LineTo has set the pen bit (2), Rectangle asks for 6 and finds only 4 missing, so just
    // the brush is selected.
    const uint8_t missing = state & ~FState;
    if (missing & FontValid) {
        SelectFont(FHandle, &FFont.Face());
        SetTextColor(FHandle, ColorToRGB(FFont.Color()));
    }
    if (missing & PenValid) SelectPen(FHandle, TGdiPen{FPen.Style() == psClear, ColorToRGB(FPen.Color())});
    if (missing & BrushValid) {
        if (FBrush.Style() == bsClear) {
            SelectBrush(FHandle, TGdiBrush{true, ColorToRGB(FBrush.Color())});
            SetBkMode(FHandle, TRANSPARENT);
        } else {
            const TColorRef color = ColorToRGB(FBrush.Color());
            SelectBrush(FHandle, TGdiBrush{false, color});
            SetBkColor(FHandle, color);
            SetBkMode(FHandle, OPAQUE);
        }
    }
    FState |= state;
    return FHandle;
}

HDC TCanvas::Handle() { return RequiredState(FontValid | PenValid | BrushValid); }

TPoint TCanvas::PenPos() {
    TPoint p;
    GetCurrentPositionEx(RequiredState(0), &p);
    return p;
}

void TCanvas::MoveTo(int x, int y) { MoveToEx(RequiredState(0), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) { ::LineTo(RequiredState(PenValid), x, y); }

void TCanvas::FillRect(const TRect& rect) {
    HDC dc = RequiredState(BrushValid);
    if (dc) ::FillRect(dc, rect, dc->Brush);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    ::Rectangle(RequiredState(PenValid | BrushValid), left, top, right, bottom);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    // The brush is needed for text because it sets the background mode and colour.
    HDC dc = RequiredState(FontValid | BrushValid);
    ::TextOut(dc, x, y, text.data(), int(text.size()));
    MoveTo(x + TextWidth(text), y);
}

int TCanvas::TextWidth(std::string_view text) const { return FFont.Face().TextWidth(text); }

int TCanvas::TextHeight(std::string_view) const { return FFont.Face().CellHeight(); }

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, bool transparent) {
    HDC dc = RequiredState(0);
    if (!dc || bitmap.Empty()) return;
    DrawPixels(dc, x, y, bitmap.Width(), bitmap.Height(), bitmap.Pixels(),
               transparent ? int64_t(bitmap.TransparentColor()) : -1);
}
