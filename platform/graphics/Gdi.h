// A device context over a surface, with the drawing calls and rules of the classic desktop GDI:
// fills and rectangles exclude their right column and bottom row, a line excludes its end
// point, text honours the current position (TA_UPDATECP) and the background mode, and nothing
// is antialiased.
#pragma once

#include <cstdint>

#include <memory>

#include "FontFace.h"
#include "Region.h"
#include "Surface.h"
#include "TColor.h"
#include "Types.h"

inline constexpr uint32_t TA_NOUPDATECP = 0;
inline constexpr uint32_t TA_UPDATECP = 1;
inline constexpr uint32_t TA_LEFT = 0;
inline constexpr uint32_t TA_TOP = 0;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

struct TGdiPen {
    bool Null = false;
    TColorRef Color = 0;
};

struct TGdiBrush {
    bool Null = false;
    TColorRef Color = 0xFFFFFF;
};

struct TDeviceContext {
    TSurface* Surface = nullptr;
    int OriginX = 0;  // surface position of the logical point (0, 0)
    int OriginY = 0;
    TRect Clip;  // surface coordinates
    // When set, drawing keeps to these rectangles as well (within Clip, which bounds them), as
    // where windows overlap. Shared: a copy of the context for a child costs no copy of them.
    std::shared_ptr<const TRectIndex> ClipRects;

    // Keeps drawing to a region of the surface.
    void SetClipRegion(const TRegion& region);

    uint32_t TextAlign = TA_NOUPDATECP;
    TPoint CurrentPosition;
    TFontFace* Font = nullptr;
    TColorRef TextColor = 0;
    TGdiPen Pen;
    TGdiBrush Brush;
    int BkMode = OPAQUE;
    TColorRef BkColor = 0xFFFFFF;

    // The attributes of a freshly obtained context: black pen and text, white brush and
    // background, opaque, no current-position update.
    void ResetAttributes();
};

using HDC = TDeviceContext*;

// Keeps what is drawn on a device context inside a client rectangle while it lives.
class TClipToRect {
public:
    TClipToRect(HDC dc, const TRect& r) : FDc(dc) {
        if (!FDc) return;
        FSaved = FDc->Clip;
        FDc->Clip = IntersectRect(
            FSaved, Rect(r.left + FDc->OriginX, r.top + FDc->OriginY, r.right + FDc->OriginX, r.bottom + FDc->OriginY));
    }
    ~TClipToRect() {
        if (FDc) FDc->Clip = FSaved;
    }
    TClipToRect(const TClipToRect&) = delete;
    TClipToRect& operator=(const TClipToRect&) = delete;

private:
    HDC FDc;
    TRect FSaved;
};

uint32_t SetTextAlign(HDC dc, uint32_t align);
bool MoveToEx(HDC dc, int x, int y, TPoint* previous);
bool LineTo(HDC dc, int x, int y);
bool TextOut(HDC dc, int x, int y, const char* text, int count);
bool GetCurrentPositionEx(HDC dc, TPoint* point);
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const TRect& rect, const TGdiBrush& brush);
bool SetPixel(HDC dc, int x, int y, TColorRef color);
// An image's pixels at (x, y), leaving out those of the transparent colour (-1: none). On a finer
// screen the image is scaled by the nearest whole factor, centred on the place it would take.
bool DrawPixels(HDC dc, int x, int y, int width, int height, const TColorRef* pixels, int64_t transparent);
int SetBkMode(HDC dc, int mode);
TColorRef SetBkColor(HDC dc, TColorRef color);
TColorRef SetTextColor(HDC dc, TColorRef color);
void SelectFont(HDC dc, TFontFace* font);
void SelectPen(HDC dc, const TGdiPen& pen);
void SelectBrush(HDC dc, const TGdiBrush& brush);
