/*
 * Realises fonts on demand and shares them through one cache for the whole process. GetFontFace
 * asks the installed font service for a face only when the cache has none, and the face then fills
 * in its advances and glyphs one character at a time through its peer. References handed out stay
 * valid until ReleaseFontFaces empties the cache.
 */
#include "FontFace.h"

#include <cmath>
#include <map>
#include <tuple>

#include "Exceptions.h"

TFontFace::TFontFace(TFontRequest request, const TFontMetrics& metrics, std::unique_ptr<IFontPeer> peer)
    : FRequest(std::move(request)), FMetrics(metrics), FPeer(std::move(peer)) {}

const TFontMetrics& TFontFace::Metrics() const {
    for (int ch = 0; ch < 256; ++ch) Advance(uint8_t(ch));
    return FMetrics;
}

void TFontFace::MeasureAdvance(unsigned char ch) const {
    // Marked before asking, so a negative answer, which keeps the advance already in the metrics,
    // is not asked for again.
    FMeasured[ch] = true;
    const int advance = FPeer ? FPeer->MeasureAdvance(ch) : -1;
    if (advance >= 0) FMetrics.Advance[ch] = int16_t(advance);
}

int TFontFace::TextWidth(std::string_view text) const {
    int width = 0;
    for (char c : text) width += Advance(uint8_t(c));
    return width;
}

const TGlyph& TFontFace::Glyph(unsigned char ch) {
    std::unique_ptr<TGlyph>& slot = FGlyphs[ch];
    if (!slot) {
        // The slot is filled even without a peer, so such a face returns an empty glyph.
        slot = std::make_unique<TGlyph>();
        if (FPeer) FPeer->RasterizeGlyph(ch, *slot);
    }
    return *slot;
}

TFontFace& TFontFace::Scaled(double scale) {
    if (scale == FRequest.Scale) return *this;
    // Only the last other scale is remembered; switching between two goes back to the cache each
    // time.
    if (!FScaled || FScaled->FRequest.Scale != scale) {
        TFontRequest request = FRequest;
        request.Scale = scale;
        FScaled = &GetFontFace(request);
    }
    return *FScaled;
}

// Scales by thousandths.
using FaceKey = std::tuple<std::string, int, TFontStyles, long>;

// Never destroyed by itself: faces hold toolkit objects that must go before the toolkit does.
static std::map<FaceKey, std::unique_ptr<TFontFace>>& FaceCache() {
    static auto* cache = new std::map<FaceKey, std::unique_ptr<TFontFace>>;
    return *cache;
}

static IFontService* gFontService = nullptr;

void SetFontService(IFontService* service) { gFontService = service; }

void ReleaseFontFaces() { FaceCache().clear(); }

TFontFace& GetFontFace(const TFontRequest& request) {
    using Key = FaceKey;
    auto& cache = FaceCache();
    // Rounding gives a whole-number key: 1.25 becomes 1250.
    Key key{request.Name, request.Height, request.Style, std::lround(request.Scale * 1000)};
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    TFontMetrics metrics;
    if (!gFontService) throw EInvalidOperation("The platform has not been started");
    std::unique_ptr<IFontPeer> peer = gFontService->CreateFont(request, metrics);
    auto face = std::make_unique<TFontFace>(request, metrics, std::move(peer));
    // Taken before the move; the face stays at its heap address when the map takes ownership.
    TFontFace& ref = *face;
    cache.emplace(std::move(key), std::move(face));
    return ref;
}
