#include "QtFonts.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "AnsiText.h"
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

// What the font configuration was asked once: a face of each family and style, set up at the
// first size a search tried (the search's other sizes, and every size of other heights of that
// face, are copies of it scaled, which spares a match of the font configuration for each: the
// metrics come out the same as a face set up at that size has them), and the size found for
// each height. So a program's font engines are one per size it draws with, and perhaps one
// more.
using TFaceKey = std::tuple<std::string, bool, bool>;  // family, bold, italic

struct TQtFontCache {
    std::map<TFaceKey, QRawFont> Prototypes;
    std::map<std::pair<TFaceKey, int>, int> PixelSizes;  // by cell height
};

TQtFontCache& Cache() {
    static auto* cache = new TQtFontCache;
    return *cache;
}

TFaceKey KeyOf(const TFontRequest& request) {
    return TFaceKey{FamilyFor(request.Name).toStdString(), bool(request.Style & fsBold),
                    bool(request.Style & fsItalic)};
}

// The cells of one face at other sizes.
class TCellHeights {
public:
    explicit TCellHeights(const TFontRequest& request) : FRequest(request) {}

    int At(int pixelSize) {
        QRawFont& face = Cache().Prototypes[KeyOf(FRequest)];
        if (!face.isValid()) face = QRawFont::fromFont(BaseFont(FRequest, pixelSize));
        if (!face.isValid()) {
            const QFontMetrics m(BaseFont(FRequest, pixelSize));
            return m.ascent() + m.descent();
        }
        QRawFont sized = face;
        sized.setPixelSize(pixelSize);
        return qRound(sized.ascent()) + qRound(sized.descent());
    }

private:
    const TFontRequest& FRequest;
};

int SearchPixelSize(const TFontRequest& request);

int PixelSizeFor(const TFontRequest& request) {
    const int height = std::clamp(request.Height, -MaxFontHeight, MaxFontHeight);
    if (height <= 0) return SearchPixelSize(request);
    const auto key = std::make_pair(KeyOf(request), height);
    auto& sizes = Cache().PixelSizes;
    if (auto it = sizes.find(key); it != sizes.end()) return it->second;
    const int size = SearchPixelSize(request);
    sizes.emplace(key, size);
    return size;
}

int SearchPixelSize(const TFontRequest& request) {
    const int height = std::clamp(request.Height, -MaxFontHeight, MaxFontHeight);
    if (height < 0) return -height;
    if (height == 0) return 13;
    // The smallest size whose cell is at least as high as asked for, in 1..limit; cells grow
    // with the size. The search tries first where cells of common faces put it (a cell is some
    // 8/7 of the size, rounded), then the neighbour on the side that answer points to, which
    // most often settles it, and halves what is left after that. The first face of a family is
    // set up at the size tried first: when that is the answer, the engine drawn with is the one.
    const int limit = 4 * height;
    int lo = 1, hi = limit + 1;  // the answer lies in lo..hi, and hi = limit + 1 is none
    int probe = std::max(1, (height * 7 + 4) / 8);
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
    TQtFontPeer(QFont font, int ascent)
        : FFont(std::move(font)), FFace(QRawFont::fromFont(FFont)), FMetrics(FFont), FAscent(ascent) {}

    int MeasureAdvance(unsigned char ch) override {
        if (ch < 32 || ch == 127) return 0;
        return FMetrics.horizontalAdvance(QChar(char16_t(AnsiToUnicode(ch))));
    }

    void RasterizeGlyph(unsigned char ch, TGlyph& out) override {
        if (ch < 32 || ch == 127) return;
        const char16_t unicode = char16_t(AnsiToUnicode(ch));
        out = DrawGlyphInk(FFace, FAscent, unicode);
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
    // It is the widest of the stretches 95, 90, .. 75 whose "0" does. Each stretch tried sets up
    // a face of its own, so the first try is where the face's own ink puts it (ink narrows with
    // the stretch), and the neighbours on the side it points to settle it: most often two faces,
    // not one for every stretch above the answer.
    bool CondensedDigits() {
        if (!FDigitsChecked) {
            FDigitsChecked = true;
            const int advance = FMetrics.horizontalAdvance(QChar(u'0'));
            const TGlyph zero = DrawGlyphInk(FFace, FAscent, u'0');
            if (!zero.Mask.empty() && zero.Left <= 0 && zero.Width > advance - 2) {
                const auto narrowed = [&](int stretch) -> std::optional<QRawFont> {
                    QFont narrow(FFont);
                    narrow.setStretch(stretch);
                    QRawFont face = QRawFont::fromFont(narrow);
                    const TGlyph narrowZero = DrawGlyphInk(face, FAscent, u'0');
                    if (narrowZero.Mask.empty() || narrowZero.Width > advance - 2) return std::nullopt;
                    return face;
                };
                int stretch = 95;
                while (stretch > 75 && zero.Width * stretch > (advance - 2) * 100 + 50) stretch -= 5;
                std::optional<QRawFont> found = narrowed(stretch);
                if (found) {
                    for (int wider = stretch + 5; wider <= 95; wider += 5)
                        if (std::optional<QRawFont> w = narrowed(wider))
                            found = std::move(w);
                        else
                            break;
                } else {
                    for (int narrower = stretch - 5; narrower >= 75 && !found; narrower -= 5)
                        found = narrowed(narrower);
                }
                FCondensed = std::move(found);
            }
        }
        return FCondensed.has_value();
    }

    QFont FFont;
    QRawFont FFace;  // its engine, for drawing glyphs
    QFontMetrics FMetrics;
    int FAscent;
    bool FDigitsChecked = false;
    std::optional<QRawFont> FCondensed;
};

}  // namespace

void ReleaseQtFonts() {
    Cache().Prototypes.clear();
    Cache().PixelSizes.clear();
}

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
