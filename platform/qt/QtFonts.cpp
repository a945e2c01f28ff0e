#include "QtFonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <optional>

#include "../AnsiText.h"

namespace {

QString FamilyFor(const std::string& name) {
    // The metric-compatible free faces stand in for the classic ones.
    if (name == "Arial" || name == "Helvetica" || name == "MS Sans Serif" || name == "System")
        return QStringLiteral("Liberation Sans");
    if (name == "Times New Roman" || name == "MS Serif") return QStringLiteral("Liberation Serif");
    if (name == "Courier New" || name == "Courier") return QStringLiteral("Liberation Mono");
    return QString::fromStdString(name);
}

QFont BaseFont(const TFontRequest& request, int pixelSize) {
    QFont f(FamilyFor(request.Name));
    f.setPixelSize(pixelSize);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    f.setBold(request.Style & fsBold);
    f.setItalic(request.Style & fsItalic);
    return f;
}

int CellHeightAt(const TFontRequest& request, int pixelSize) {
    const QFontMetrics m(BaseFont(request, pixelSize));
    return m.ascent() + m.descent();
}

int PixelSizeFor(const TFontRequest& request) {
    if (request.Height < 0) return -request.Height;
    if (request.Height == 0) return 13;
    // The smallest size whose cell is at least as high as asked for. Each size measured sets up
    // a face, so start near where cells of common faces put it (a cell is some 8/7 of the size)
    // and walk from there, as cells grow with the size: two faces instead of one for every size
    // below.
    const int limit = 4 * request.Height;
    int px = std::max(1, request.Height * 7 / 8);
    while (px <= limit && CellHeightAt(request, px) < request.Height) ++px;
    if (px > limit) return request.Height;
    while (px > 1 && CellHeightAt(request, px - 1) >= request.Height) --px;
    return px;
}

// Draws one character and takes its ink, placed from the pen's position at the top-left corner
// of the character cell.
TGlyph DrawInk(const QFont& font, int ascent, int cell, char16_t ch) {
    TGlyph out;
    const int pad = cell;
    QImage image(3 * cell + 2 * pad, cell + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(pad, pad + ascent), QString(QChar(ch)));
    }
    // The ink's bounds. Alpha is the top byte, so a row has ink where a pixel's top bit is set;
    // most rows of the pad have none and are passed over with one sweep.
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
    if (x1 < 0) return out;
    out.Left = int16_t(x0 - pad);
    out.Top = int16_t(y0 - pad);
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

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

class TQtFontPeer : public IFontPeer {
public:
    TQtFontPeer(QFont font, int ascent, int cell) : font_(std::move(font)), metrics_(font_), ascent_(ascent), cell_(cell) {}

    int MeasureAdvance(unsigned char ch) override {
        if (ch < 32 || ch == 127) return 0;
        return metrics_.horizontalAdvance(QChar(char16_t(AnsiToUnicode(ch))));
    }

    void RasterizeGlyph(unsigned char ch, TGlyph& out) override {
        if (ch < 32 || ch == 127) return;
        const char16_t unicode = char16_t(AnsiToUnicode(ch));
        out = DrawInk(font_, ascent_, cell_, unicode);
        if (!IsDigit(ch) || out.Mask.empty() || !CondensedDigits()) return;
        // In the middle of the ink that the face itself gives the digit, rounded to the right.
        TGlyph narrow = DrawInk(*condensed_, ascent_, cell_, unicode);
        if (narrow.Mask.empty()) return;
        narrow.Left = int16_t(out.Left + (out.Width - narrow.Width + 1) / 2);
        out = std::move(narrow);
    }

private:
    // At small sizes the hinter sets a digit flush left in a cell only one column wider than
    // its ink (Liberation Sans at 11 pixels: five columns of ink in a six-column advance), and
    // a box as large as the cell, as the active digit's, shows no column of its own colour
    // left of the white digit. There the digits come from a horizontally condensed instance of
    // the face, which leaves a free column at both sides; advances and the cell stay the face's.
    bool CondensedDigits() {
        if (!digitsChecked_) {
            digitsChecked_ = true;
            const int advance = metrics_.horizontalAdvance(QChar(u'0'));
            const TGlyph zero = DrawInk(font_, ascent_, cell_, u'0');
            if (!zero.Mask.empty() && zero.Left <= 0 && zero.Width > advance - 2)
                for (int stretch = 95; stretch >= 75 && !condensed_; stretch -= 5) {
                    QFont narrow(font_);
                    narrow.setStretch(stretch);
                    const TGlyph narrowZero = DrawInk(narrow, ascent_, cell_, u'0');
                    if (!narrowZero.Mask.empty() && narrowZero.Width <= advance - 2) condensed_ = narrow;
                }
        }
        return condensed_.has_value();
    }

    QFont font_;
    QFontMetrics metrics_;
    int ascent_;
    int cell_;
    bool digitsChecked_ = false;
    std::optional<QFont> condensed_;
};

}  // namespace

QFont MakeQFont(const TFontRequest& request) { return BaseFont(request, PixelSizeFor(request)); }

std::unique_ptr<IFontPeer> CreateQtFont(const TFontRequest& request, TFontMetrics& metrics) {
    const QFont font = MakeQFont(request);
    const QFontMetrics m(font);
    metrics.Ascent = m.ascent();
    metrics.Descent = m.descent();
    // The advances are left to the peer's MeasureAdvance.
    metrics.LineThickness = std::max(1, m.lineWidth());
    metrics.UnderlineOffset = m.ascent() + m.underlinePos();
    metrics.StrikeOutOffset = m.ascent() - m.strikeOutPos();
    return std::make_unique<TQtFontPeer>(font, m.ascent(), m.ascent() + m.descent());
}
