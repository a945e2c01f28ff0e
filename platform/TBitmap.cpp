/*
 * Turns named bitmap resources into images and lets a TBitmap own one. LoadBitmap returns null if
 * the resource is missing or cannot be decoded; otherwise the caller owns the image until
 * SetHandle or DeleteObject takes it.
 */
#include "TBitmap.h"

#include "BmpDecoder.h"
#include "Resources.h"

static const char programInstance = 0;
const HINSTANCE HInstance = &programInstance;

HBITMAP LoadBitmap(HINSTANCE, std::string_view name) {
    const TResource* resource = FindResource(name, TResourceType::Bitmap);
    if (!resource) return nullptr;
    TDecodedBitmap decoded;
    if (!DecodeBmp(resource->Data, resource->Size, decoded)) return nullptr;
    auto image = new TBitmapImage;
    image->Width = decoded.Width;
    image->Height = decoded.Height;
    image->Pixels.reserve(decoded.Pixels.size());
    // Splits the packed colour into its channels: 0x112233 becomes RGB(0x11, 0x22, 0x33).
    for (uint32_t rgb : decoded.Pixels) image->Pixels.push_back(RGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)));
    return image;
}

void DeleteObject(HBITMAP bitmap) { delete bitmap; }

const TClassInfo& TBitmap::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TBitmap>("TBitmap", &TGraphicsObject::StaticClassInfo(), [](auto&) {});
    return info;
}

TColorRef TBitmap::Pixel(int x, int y) const {
    if (!FImage || x < 0 || y < 0 || x >= FImage->Width || y >= FImage->Height) return 0;
    return FImage->Pixels[size_t(y) * size_t(FImage->Width) + size_t(x)];
}

void TBitmap::SetHandle(HBITMAP bitmap) {
    // Resetting to the image already held would delete it and keep the dead pointer.
    if (bitmap == FImage.get()) return;
    FImage.reset(bitmap);
    Changed();
}
