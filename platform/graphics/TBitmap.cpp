/*
 * Turns bitmap resources into images and hands them to TBitmap objects. LoadBitmap returns a new
 * image that the caller owns until it goes to SetHandle or DeleteObject, one or the other. Pixels
 * are shared between images, and the cache holds them only weakly, so they go with the last image.
 */
#include "TBitmap.h"

#include <map>
#include <utility>

#include "BmpDecoder.h"
#include "Resources.h"

// Only the address matters, as a non-null handle; the value is not read.
static const char programInstance = 0;
const HINSTANCE HInstance = &programInstance;

HBITMAP LoadBitmap(HINSTANCE, std::string_view name) {
    const TResource* resource = FindResource(name, TResourceType::Bitmap);
    if (!resource) return nullptr;
    // Decoded once while any bitmap loaded from it lives: each load gets a bitmap of its own over
    // the same pixels.
    struct TDecoded {
        int Width = 0, Height = 0;
        std::weak_ptr<const std::vector<TColorRef>> Pixels;
    };
    static std::map<std::pair<const void*, size_t>, TDecoded> cache;  // by the resource's bytes
    // A first lookup creates an entry whose weak pointer is empty, so it decodes just as an
    // expired one does. After a failed decode, the next load tries again.
    TDecoded& known = cache[{resource->Data, size_t(resource->Size)}];
    std::shared_ptr<const std::vector<TColorRef>> pixels = known.Pixels.lock();
    if (!pixels) {
        TDecodedBitmap decoded;
        if (!DecodeBmp(resource->Data, resource->Size, decoded)) return nullptr;
        auto converted = std::make_shared<std::vector<TColorRef>>();
        converted->reserve(decoded.Pixels.size());
        for (uint32_t rgb : decoded.Pixels)
            converted->push_back(RGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)));
        pixels = converted;
        known = TDecoded{decoded.Width, decoded.Height, pixels};
    }
    auto* image = new TBitmapImage;
    image->Width = known.Width;
    image->Height = known.Height;
    image->Pixels = std::move(pixels);
    return image;
}

void DeleteObject(HBITMAP bitmap) { delete bitmap; }

const TClassInfo& TBitmap::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TBitmap>("TBitmap", &TGraphicsObject::StaticClassInfo(), [](auto&) {});
    return info;
}

TColorRef TBitmap::Pixel(int x, int y) const {
    if (!FImage || x < 0 || y < 0 || x >= FImage->Width || y >= FImage->Height) return 0;
    return (*FImage->Pixels)[size_t(y) * size_t(FImage->Width) + size_t(x)];
}

void TBitmap::SetHandle(HBITMAP bitmap) {
    // Resetting to the pointer already held would delete the image and keep a dangling pointer.
    if (bitmap == FImage.get()) return;
    FImage.reset(bitmap);
    Changed();
}
