// A canvas: the font, pen and brush of a drawing surface and the drawing operations on them.
// A canvas draws into its device context at once; it selects its objects into the context when
// an operation needs them (a solid brush also sets the opaque background mode and its colour as
// background colour, a clear brush the transparent mode).
#pragma once

#include <memory>
#include <string_view>

#include "Gdi.h"
#include "GraphicsObjects.h"
#include "TBitmap.h"

class TCanvas : public TPersistent {
    TAVIK_CLASS(TCanvas)
public:
    TCanvas();
    ~TCanvas() override;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont* Font() const { return &FFont; }
    TPen* Pen() const { return &FPen; }
    TBrush* Brush() const { return &FBrush; }

    // The device context, with font, pen and brush selected into it.
    HDC Handle();
    // Binds a device context (or, with null, lets go of the current one).
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TPoint PenPos();
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    void Rectangle(int left, int top, int right, int bottom);
    // Draws at (x, y) (or at the current position under TA_UPDATECP), then moves the current
    // position to x plus the text's width.
    void TextOut(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    // Draws a bitmap; with transparent set, the pixels of its transparent colour are left out.
    void Draw(int x, int y, const TBitmap& bitmap, bool transparent = true);

protected:
    // A canvas bound to a control obtains its context here, when an operation needs one.
    virtual void CreateHandle() {}
    // Before each operation: a canvas whose context may have been taken back lets go of it here
    // (and obtains a new one in CreateHandle).
    virtual void CheckHandle() {}

private:
    enum : uint8_t { FontValid = 1, PenValid = 2, BrushValid = 4 };
    HDC RequiredState(uint8_t state);

    // Held in the canvas itself: their change handlers point back at it.
    mutable TFont FFont;
    mutable TPen FPen;
    mutable TBrush FBrush;
    HDC FHandle = nullptr;
    uint8_t FState = 0;
};
