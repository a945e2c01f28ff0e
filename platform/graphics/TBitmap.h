// Bitmaps: pixel images loaded from the program's bitmap resources.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "GraphicsObjects.h"
#include "TColor.h"

struct TBitmapImage {
    int Width = 0;
    int Height = 0;
    // Rows top to bottom. A resource's pixels are decoded once and shared by every bitmap loaded
    // from it: loaded bitmaps are never drawn on.
    std::shared_ptr<const std::vector<TColorRef>> Pixels;
};

using HBITMAP = TBitmapImage*;
using HINSTANCE = const void*;

// The running program; its resources are the ones registered at start-up.
extern const HINSTANCE HInstance;

// The named bitmap resource, or null when there is none or it cannot be decoded.
HBITMAP LoadBitmap(HINSTANCE instance, std::string_view name);
void DeleteObject(HBITMAP bitmap);

class TBitmap : public TGraphicsObject {
    TAVIK_CLASS(TBitmap)
public:
    int Width() const { return FImage ? FImage->Width : 0; }
    int Height() const { return FImage ? FImage->Height : 0; }
    bool Empty() const { return !FImage || FImage->Width == 0 || FImage->Height == 0; }
    TColorRef Pixel(int x, int y) const;
    // Rows top to bottom, or null when empty.
    const TColorRef* Pixels() const { return Empty() ? nullptr : FImage->Pixels->data(); }
    // The colour that shows the ground: that of the bottom-left pixel.
    TColorRef TransparentColor() const { return Pixel(0, Height() - 1); }

    // Takes over a loaded bitmap; it then belongs to this object.
    void SetHandle(HBITMAP bitmap);
    HBITMAP Handle() const { return FImage.get(); }

private:
    std::unique_ptr<TBitmapImage> FImage;
};
