#include "QtGlyphRaster.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <algorithm>

namespace {

size_t lastGlyphRasterBytes = 0;

}  // namespace

size_t LastGlyphRasterBytes() { return lastGlyphRasterBytes; }

TGlyph DrawGlyphInk(const QFont& font, int ascent, char16_t ch) {
    return DrawGlyphInk(QRawFont::fromFont(font), ascent, ch);
}

// The scratch image is the face's bounds of the glyph with a margin for what hinting adds, grown
// while the ink reaches its edge: memory of the glyph's size, not of the font's. The glyph is
// drawn as a glyph run of the face's engine: what a text of one character draws, without the
// layout of a text.
TGlyph DrawGlyphInk(const QRawFont& face, int ascent, char16_t ch) {
    TGlyph out;
    // A soft hyphen shows only where a line breaks at it: never in a text of one character.
    if (!face.isValid() || ch == u'\u00AD') return out;
    const QList<quint32> indexes = face.glyphIndexesForString(QString(QChar{ch}));
    if (indexes.size() != 1) return out;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(indexes);
    run.setPositions({QPointF(0, 0)});
    const QRectF box = face.boundingRect(indexes.front());  // from the pen on the baseline
    const QRect bounds(qRound(box.x()), qRound(box.y()), qRound(box.width()), qRound(box.height()));
    if (bounds.isEmpty()) return out;
    int padX = 2 + bounds.width() / 8, padY = 2 + bounds.height() / 8;
    for (int attempt = 0;; ++attempt) {
        QImage image(bounds.width() + 2 * padX, bounds.height() + 2 * padY, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return out;
        image.fill(Qt::transparent);
        lastGlyphRasterBytes = size_t(image.sizeInBytes());
        const QPoint pen(padX - bounds.left(), padY - bounds.top());
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            painter.drawGlyphRun(QPointF(pen), run);
        }
        // The ink's bounds. Alpha is the top byte, so a row has ink where a pixel's top bit is
        // set; rows without ink are passed over with one sweep.
        const int width = image.width(), height = image.height();
        int x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int y = 0; y < height; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            QRgb any = 0;
            for (int x = 0; x < width; ++x) any |= row[x];
            if (qAlpha(any) < 128) continue;
            int first = 0, last = width - 1;
            while (qAlpha(row[first]) < 128) ++first;
            while (qAlpha(row[last]) < 128) --last;
            x0 = std::min(x0, first);
            x1 = std::max(x1, last);
            y0 = std::min(y0, y);
            y1 = y;
        }
        const bool clipped = x1 >= 0 && (x0 == 0 || y0 == 0 || x1 == width - 1 || y1 == height - 1);
        if ((clipped && attempt < 4) || (x1 < 0 && attempt < 1)) {
            padX *= 2;
            padY *= 2;
            continue;
        }
        if (x1 < 0) return out;
        const int cellTop = pen.y() - ascent;
        out.Left = int16_t(x0 - pen.x());
        out.Top = int16_t(y0 - cellTop);
        out.Width = uint16_t(x1 - x0 + 1);
        out.Height = uint16_t(y1 - y0 + 1);
        out.Mask.assign(size_t(out.Width) * out.Height, 0);
        for (int y = y0; y <= y1; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = x0; x <= x1; ++x)
                out.Mask[size_t(y - y0) * out.Width + size_t(x - x0)] = qAlpha(row[x]) >= 128;
        }
        return out;
    }
}
