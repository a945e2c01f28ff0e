#include "Gdi.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>

void TDeviceContext::ResetAttributes() {
    TextAlign = TA_NOUPDATECP;
    CurrentPosition = TPoint{};
    Font = nullptr;
    TextColor = 0;
    Pen = TGdiPen{};
    Brush = TGdiBrush{};
    BkMode = OPAQUE;
    BkColor = 0xFFFFFF;
}

void TDeviceContext::SetClipRegion(const TRegion& region) {
    Clip = region.Bounds();
    ClipRects.reset();
    if (region.Rects().size() > 1) ClipRects = std::make_shared<const TRectIndex>(region.Rects());
}

namespace {

// Calls draw(l, t, r, b) with the parts of surface [l, r) x [t, b) that the clip lets through.
// The clip is held within the surface: a paint cycle's context keeps the clip it began with even
// if a handler resizes the window under it.
template <class Draw>
void Clipped(const TDeviceContext& dc, int l, int t, int r, int b, Draw draw) {
    const TRect bounds = IntersectRect(dc.Clip, Rect(0, 0, dc.Surface->Width(), dc.Surface->Height()));
    const auto one = [&](const TRect& c) {
        const int cl = std::max(l, int(c.left)), cr = std::min(r, int(c.right));
        const int ct = std::max(t, int(c.top)), cb = std::min(b, int(c.bottom));
        if (cl < cr && ct < cb) draw(cl, ct, cr, cb);
    };
    if (!dc.ClipRects) {
        one(bounds);
        return;
    }
    if (r <= bounds.left || l >= bounds.right || b <= bounds.top || t >= bounds.bottom) return;
    // Clip bounds the rectangles: narrowing it narrows them all.
    dc.ClipRects->ForEachMeeting(SaturatedRect(l, t, r, b), [&](const TRect& c) { one(IntersectRect(c, bounds)); });
}

// Fills device pixels [l, r) x [t, b), within the surface.
void FillDevice(TSurface& surface, int l, int t, int r, int b, uint32_t pixel) {
    if (l >= r || t >= b) return;
    uint32_t* first = surface.Row(t) + l;
    std::fill(first, first + (r - l), pixel);
    const bool copy = r - l >= 32;
    for (int y = t + 1; y < b; ++y) {
        if (copy)
            std::memcpy(surface.Row(y) + l, first, size_t(r - l) * sizeof(uint32_t));
        else
            std::fill(surface.Row(y) + l, surface.Row(y) + r, pixel);
    }
}

// Fills surface [l, r) x [t, b), already clipped, and marks it dirty.
void FillSurface(TDeviceContext& dc, int l, int t, int r, int b, uint32_t pixel) {
    TSurface& s = *dc.Surface;
    if (s.Scale() != 1.0) {
        FillDevice(s, s.Device(l), s.Device(t), s.Device(r), s.Device(b), pixel);
        s.MarkDirty(Rect(l, t, r, b));
        return;
    }
    uint32_t* first = dc.Surface->Row(t) + l;
    std::fill(first, first + (r - l), pixel);
    // Wide rows copy the first one: the C library's copy moves more at a time than a fill loop.
    const bool copy = r - l >= 32;
    for (int y = t + 1; y < b; ++y) {
        if (copy)
            std::memcpy(dc.Surface->Row(y) + l, first, size_t(r - l) * sizeof(uint32_t));
        else
            std::fill(dc.Surface->Row(y) + l, dc.Surface->Row(y) + r, pixel);
    }
    dc.Surface->MarkDirty(Rect(l, t, r, b));
}

// Fills logical [l, r) x [t, b) within the clip and marks it dirty.
void FillPixels(TDeviceContext& dc, int l, int t, int r, int b, uint32_t pixel) {
    if (!dc.Surface) return;
    Clipped(dc, l + dc.OriginX, t + dc.OriginY, r + dc.OriginX, b + dc.OriginY,
            [&](int cl, int ct, int cr, int cb) { FillSurface(dc, cl, ct, cr, cb, pixel); });
}

void PlotPixel(TDeviceContext& dc, int x, int y, uint32_t pixel) { FillPixels(dc, x, y, x + 1, y + 1, pixel); }

// A glyph of a face at the surface's scale, its cell's top-left at logical (x, y): its ink lands on
// device pixels, clipped to the device pixels of the clip.
void DrawDeviceGlyph(TDeviceContext& dc, const TGlyph& g, int x, int y, uint32_t pixel) {
    TSurface& s = *dc.Surface;
    const double scale = s.Scale();
    const int dx0 = s.Device(x + dc.OriginX) + g.Left;
    const int dy0 = s.Device(y + dc.OriginY) + g.Top;
    const int dx1 = dx0 + int(g.Width), dy1 = dy0 + int(g.Height);
    // The logical pixels the ink touches, to clip with.
    const int l = int(std::floor(dx0 / scale)), t = int(std::floor(dy0 / scale));
    const int r = int(std::ceil(dx1 / scale)), b = int(std::ceil(dy1 / scale));
    Clipped(dc, l, t, r, b, [&](int cl, int ct, int cr, int cb) {
        const int left = std::max(dx0, s.Device(cl)), right = std::min(dx1, s.Device(cr));
        const int top = std::max(dy0, s.Device(ct)), bottom = std::min(dy1, s.Device(cb));
        for (int sy = top; sy < bottom; ++sy) {
            const uint8_t* mask = g.Mask.data() + size_t(sy - dy0) * g.Width;
            uint32_t* row = s.Row(sy);
            for (int sx = left; sx < right; ++sx)
                if (mask[sx - dx0]) row[sx] = pixel;
        }
        s.MarkDirty(Rect(cl, ct, cr, cb));
    });
}

void DrawGlyph(TDeviceContext& dc, const TGlyph& g, int x, int y, uint32_t pixel) {
    if (!dc.Surface || g.Mask.empty()) return;
    if (dc.Surface->Scale() != 1.0) return DrawDeviceGlyph(dc, g, x, y, pixel);
    const int sx0 = x + g.Left + dc.OriginX;
    const int sy0 = y + g.Top + dc.OriginY;
    Clipped(dc, sx0, sy0, sx0 + int(g.Width), sy0 + int(g.Height), [&](int l, int t, int r, int b) {
        for (int sy = t; sy < b; ++sy) {
            const uint8_t* mask = g.Mask.data() + size_t(sy - sy0) * g.Width;
            uint32_t* row = dc.Surface->Row(sy);
            for (int sx = l; sx < r; ++sx)
                if (mask[sx - sx0]) row[sx] = pixel;
        }
        dc.Surface->MarkDirty(Rect(l, t, r, b));
    });
}

}  // namespace

uint32_t SetTextAlign(HDC dc, uint32_t align) {
    if (!dc) return 0;
    uint32_t old = dc->TextAlign;
    dc->TextAlign = align;
    return old;
}

bool MoveToEx(HDC dc, int x, int y, TPoint* previous) {
    if (!dc) return false;
    if (previous) *previous = dc->CurrentPosition;
    dc->CurrentPosition = TPoint{int16_t(x), int16_t(y)};
    return true;
}

bool LineTo(HDC dc, int x, int y) {
    if (!dc) return false;
    int x0 = dc->CurrentPosition.x, y0 = dc->CurrentPosition.y;
    if (!dc->Pen.Null) {
        const uint32_t pixel = ColorRefToPixel(dc->Pen.Color);
        // A row or a column, as bevels and frames are drawn, is one fill of the pixels Bresenham
        // would plot.
        if (y == y0 && x != x0) {
            FillPixels(*dc, x > x0 ? x0 : x + 1, y0, x > x0 ? x : x0 + 1, y0 + 1, pixel);
            x0 = x;
        } else if (x == x0 && y != y0) {
            FillPixels(*dc, x0, y > y0 ? y0 : y + 1, x0 + 1, y > y0 ? y : y0 + 1, pixel);
            y0 = y;
        }
        // Bresenham from the current position, leaving out the end point.
        const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
        const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        while (x0 != x || y0 != y) {
            PlotPixel(*dc, x0, y0, pixel);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    dc->CurrentPosition = TPoint{int16_t(x), int16_t(y)};
    return true;
}

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    if (!dc || !dc->Font || count < 0) return false;
    TFontFace& font = *dc->Font;
    if (dc->TextAlign & TA_UPDATECP) {
        x = dc->CurrentPosition.x;
        y = dc->CurrentPosition.y;
    }
    int width = 0;
    for (int i = 0; i < count; ++i) width += font.Advance(uint8_t(text[i]));
    if (dc->BkMode == OPAQUE) FillPixels(*dc, x, y, x + width, y + font.CellHeight(), ColorRefToPixel(dc->BkColor));
    const uint32_t ink = ColorRefToPixel(dc->TextColor);
    // The glyphs come from the face at the screen's scale, set at the logical advances.
    const double scale = dc->Surface ? dc->Surface->Scale() : 1.0;
    TFontFace& glyphs = scale == 1.0 ? font : font.Scaled(scale);
    int pen = x;
    for (int i = 0; i < count; ++i) {
        const unsigned char ch = uint8_t(text[i]);
        DrawGlyph(*dc, glyphs.Glyph(ch), pen, y, ink);
        pen += font.Advance(ch);
    }
    if (font.Request().Style & (fsUnderline | fsStrikeOut)) {
        const TFontMetrics& m = font.Metrics();
        if (font.Request().Style & fsUnderline)
            FillPixels(*dc, x, y + m.UnderlineOffset, x + width, y + m.UnderlineOffset + m.LineThickness, ink);
        if (font.Request().Style & fsStrikeOut)
            FillPixels(*dc, x, y + m.StrikeOutOffset, x + width, y + m.StrikeOutOffset + m.LineThickness, ink);
    }
    if (dc->TextAlign & TA_UPDATECP) dc->CurrentPosition.x = int16_t(x + width);
    return true;
}

bool GetCurrentPositionEx(HDC dc, TPoint* point) {
    if (!dc || !point) return false;
    *point = dc->CurrentPosition;
    return true;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return false;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (dc->Pen.Null) {
        // Without an outline the fill covers what the outline would have.
        if (!dc->Brush.Null) FillPixels(*dc, left, top, right - 1, bottom - 1, ColorRefToPixel(dc->Brush.Color));
        return true;
    }
    if (!dc->Brush.Null) FillPixels(*dc, left + 1, top + 1, right - 1, bottom - 1, ColorRefToPixel(dc->Brush.Color));
    const uint32_t pen = ColorRefToPixel(dc->Pen.Color);
    FillPixels(*dc, left, top, right, top + 1, pen);
    FillPixels(*dc, left, bottom - 1, right, bottom, pen);
    FillPixels(*dc, left, top, left + 1, bottom, pen);
    FillPixels(*dc, right - 1, top, right, bottom, pen);
    return true;
}

int FillRect(HDC dc, const TRect& rect, const TGdiBrush& brush) {
    if (!dc) return 0;
    if (!brush.Null) FillPixels(*dc, rect.left, rect.top, rect.right, rect.bottom, ColorRefToPixel(brush.Color));
    return 1;
}

bool DrawPixels(HDC dc, int x, int y, int width, int height, const TColorRef* pixels, int64_t transparent) {
    if (!dc || !dc->Surface || !pixels) return false;
    TSurface& s = *dc->Surface;
    // On a finer screen each pixel of the image is a block of whole device pixels.
    const int k = std::max(1, int(std::lround(s.Scale())));
    const int dx0 = s.Device(x + dc->OriginX) + (s.Device(width) - k * width) / 2;
    const int dy0 = s.Device(y + dc->OriginY) + (s.Device(height) - k * height) / 2;
    for (int by = 0; by < height; ++by)
        for (int bx = 0; bx < width; ++bx) {
            const TColorRef c = pixels[size_t(by) * size_t(width) + size_t(bx)];
            if (transparent >= 0 && c == TColorRef(transparent)) continue;
            if (s.Scale() == 1.0) {
                PlotPixel(*dc, x + bx, y + by, ColorRefToPixel(c));
                continue;
            }
            const int l = dx0 + bx * k, t = dy0 + by * k;
            const int ll = int(std::floor(l / s.Scale())), lt = int(std::floor(t / s.Scale()));
            Clipped(*dc, ll, lt, int(std::ceil((l + k) / s.Scale())), int(std::ceil((t + k) / s.Scale())),
                    [&](int cl, int ct, int cr, int cb) {
                        FillDevice(s, std::max(l, s.Device(cl)), std::max(t, s.Device(ct)),
                                   std::min(l + k, s.Device(cr)), std::min(t + k, s.Device(cb)), ColorRefToPixel(c));
                        s.MarkDirty(Rect(cl, ct, cr, cb));
                    });
        }
    return true;
}

bool SetPixel(HDC dc, int x, int y, TColorRef color) {
    if (!dc) return false;
    PlotPixel(*dc, x, y, ColorRefToPixel(color));
    return true;
}

int SetBkMode(HDC dc, int mode) {
    if (!dc) return 0;
    int old = dc->BkMode;
    dc->BkMode = mode;
    return old;
}

TColorRef SetBkColor(HDC dc, TColorRef color) {
    if (!dc) return 0;
    TColorRef old = dc->BkColor;
    dc->BkColor = color;
    return old;
}

TColorRef SetTextColor(HDC dc, TColorRef color) {
    if (!dc) return 0;
    TColorRef old = dc->TextColor;
    dc->TextColor = color;
    return old;
}

void SelectFont(HDC dc, TFontFace* font) {
    if (dc) dc->Font = font;
}

void SelectPen(HDC dc, const TGdiPen& pen) {
    if (dc) dc->Pen = pen;
}

void SelectBrush(HDC dc, const TGdiBrush& brush) {
    if (dc) dc->Brush = brush;
}
