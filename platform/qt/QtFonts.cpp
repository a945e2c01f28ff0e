#include "QtFonts.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "../AnsiText.h"
#include "QtGlyphRaster.h"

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

// The cells of one face at other sizes. The face is set up once, at the first size asked for;
// the other sizes are copies of it scaled, which spares a match of the font configuration for
// each (the metrics come out the same as a font set up at that size has them).
class TCellHeights {
public:
    explicit TCellHeights(const TFontRequest& request) : FRequest(request) {}

    int At(int pixelSize) {
        if (!FFace.isValid()) {
            FFace = QRawFont::fromFont(BaseFont(FRequest, pixelSize));
            if (!FFace.isValid()) {
                const QFontMetrics m(BaseFont(FRequest, pixelSize));
                return m.ascent() + m.descent();
            }
        }
        QRawFont sized = FFace;
        sized.setPixelSize(pixelSize);
        return qRound(sized.ascent()) + qRound(sized.descent());
    }

private:
    const TFontRequest& FRequest;
    QRawFont FFace;
};

int PixelSizeFor(const TFontRequest& request) {
    const int height = std::clamp(request.Height, -MaxFontHeight, MaxFontHeight);
    if (height < 0) return -height;
    if (height == 0) return 13;
    // The smallest size whose cell is at least as high as asked for, in 1..limit; cells grow
    // with the size. Each size measured sets up a face, so the search tries first where cells
    // of common faces put it (a cell is some 8/7 of the size), then the neighbour on the side
    // that answer points to, which most often settles it, and halves what is left after that.
    const int limit = 4 * height;
    int lo = 1, hi = limit + 1;  // the answer lies in lo..hi, and hi = limit + 1 is none
    int probe = std::max(1, height * 7 / 8);
    TCellHeights cells(request);
    for (int step = 0; lo < hi; ++step) {
        const int px = std::clamp(probe, lo, hi - 1);
        const bool tallEnough = cells.At(px) >= height;
        if (tallEnough)
            hi = px;
        else
            lo = px + 1;
        probe = step == 0 ? (tallEnough ? px - 1 : px + 1) : lo + (hi - lo) / 2;
    }
    return lo > limit ? height : lo;
}

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

class TQtFontPeer : public IFontPeer {
public:
    TQtFontPeer(QFont font, int ascent) : FFont(std::move(font)), FMetrics(FFont), FAscent(ascent) {}

    int MeasureAdvance(unsigned char ch) override {
        if (ch < 32 || ch == 127) return 0;
        return FMetrics.horizontalAdvance(QChar(char16_t(AnsiToUnicode(ch))));
    }

    void RasterizeGlyph(unsigned char ch, TGlyph& out) override {
        if (ch < 32 || ch == 127) return;
        const char16_t unicode = char16_t(AnsiToUnicode(ch));
        out = DrawGlyphInk(FFont, FAscent, unicode);
        if (!IsDigit(ch) || out.Mask.empty() || !CondensedDigits()) return;
        // In the middle of the ink that the face itself gives the digit, rounded to the right.
        TGlyph narrow = DrawGlyphInk(*FCondensed, FAscent, unicode);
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
        if (!FDigitsChecked) {
            FDigitsChecked = true;
            const int advance = FMetrics.horizontalAdvance(QChar(u'0'));
            const TGlyph zero = DrawGlyphInk(FFont, FAscent, u'0');
            if (!zero.Mask.empty() && zero.Left <= 0 && zero.Width > advance - 2)
                for (int stretch = 95; stretch >= 75 && !FCondensed; stretch -= 5) {
                    QFont narrow(FFont);
                    narrow.setStretch(stretch);
                    const TGlyph narrowZero = DrawGlyphInk(narrow, FAscent, u'0');
                    if (!narrowZero.Mask.empty() && narrowZero.Width <= advance - 2) FCondensed = narrow;
                }
        }
        return FCondensed.has_value();
    }

    QFont FFont;
    QFontMetrics FMetrics;
    int FAscent;
    bool FDigitsChecked = false;
    std::optional<QFont> FCondensed;
};

}  // namespace

QFont MakeQFont(const TFontRequest& request) {
    // The size is chosen for the logical cell; a finer screen gets that size scaled, rounded down
    // so that no glyph grows past the cell it was laid out in.
    const int pixelSize = PixelSizeFor(request);
    return BaseFont(request,
                    request.Scale == 1.0 ? pixelSize : std::max(1, int(std::floor(pixelSize * request.Scale))));
}

std::unique_ptr<IFontPeer> CreateQtFont(const TFontRequest& request, TFontMetrics& metrics) {
    const QFont font = MakeQFont(request);
    const QFontMetrics m(font);
    metrics.Ascent = m.ascent();
    metrics.Descent = m.descent();
    // The advances are left to the peer's MeasureAdvance.
    metrics.LineThickness = std::max(1, m.lineWidth());
    metrics.UnderlineOffset = m.ascent() + m.underlinePos();
    metrics.StrikeOutOffset = m.ascent() - m.strikeOutPos();
    return std::make_unique<TQtFontPeer>(font, m.ascent());
}
