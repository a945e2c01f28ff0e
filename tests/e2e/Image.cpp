/*
 * Holds pictures as rows of 32-bit pixels and moves them between a TSurface, PNG files and
 * comparisons. FromSurface and LoadPng set the top byte to 0xFF, so their pixels differ only by
 * colour. Crop and DifferingPixels take the stored values as they are.
 */
#include "Image.h"

#include <QImage>
#include <algorithm>

#include "Surface.h"

TImage::TImage(int width, int height, uint32_t fill)
    : Width(width), Height(height), Pixels(size_t(width) * size_t(height), fill) {}

TImage TImage::FromSurface(const TSurface& surface) {
    TImage image(surface.Width(), surface.Height());
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) image.At(x, y) = surface.Row(y)[x] | 0xFF000000;
    return image;
}

TImage TImage::Crop(int left, int top, int width, int height) const {
    TImage part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Points outside this image keep the new one's fill: 10 columns from left 95 of a
            // 100-wide image copy only 5.
            const int sx = left + x, sy = top + y;
            if (sx >= 0 && sy >= 0 && sx < Width && sy < Height) part.At(x, y) = At(sx, sy);
        }
    return part;
}

int DifferingPixels(const TImage& a, const TImage& b) {
    // Different sizes count as the larger area: 4x3 against 2x5 gives 12.
    if (a.Width != b.Width || a.Height != b.Height) return std::max(a.Width * a.Height, b.Width * b.Height);
    int differing = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) differing += a.Pixels[i] != b.Pixels[i];
    return differing;
}

bool SavePng(const TImage& image, const std::string& path) {
    QImage q(image.Width, image.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.Height; ++y)
        std::copy_n(image.Pixels.data() + size_t(y) * size_t(image.Width), image.Width,
                    reinterpret_cast<uint32_t*>(q.scanLine(y)));
    return q.save(QString::fromStdString(path), "PNG");
}

TImage LoadPng(const std::string& path) {
    QImage q;
    if (!q.load(QString::fromStdString(path), "PNG")) return {};
    // The cast below reads 32 bits a pixel, whatever depth the PNG had.
    q = q.convertToFormat(QImage::Format_RGB32);
    TImage image(q.width(), q.height());
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            image.At(x, y) = reinterpret_cast<const uint32_t*>(q.constScanLine(y))[x] | 0xFF000000;
    return image;
}
