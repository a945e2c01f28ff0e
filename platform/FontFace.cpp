/*
 * Caches what a font peer measures and rasterizes, so that text is laid out and drawn without
 * repeating that work. GetFontFace shares one face per name, height, style and rounded scale.
 * References to faces hold until ReleaseFontFaces destroys them all.
 */
#include "FontFace.h"

#include <cmath>
#include <map>
#include <tuple>

#include "Backend.h"

TFontFace::TFontFace(TFontRequest request, const TFontMetrics& metrics, std::unique_ptr<IFontPeer> peer)
    : request_(std::move(request)), metrics_(metrics), peer_(std::move(peer)) {}

const TFontMetrics& TFontFace::Metrics() const {
    // Run for its effect on metrics_: the caller gets the table with every character asked for.
    for (int ch = 0; ch < 256; ++ch) Advance(uint8_t(ch));
    return metrics_;
}

void TFontFace::MeasureAdvance(unsigned char ch) const {
    // Set even if there is no peer or it answers below zero; the advance already in metrics_ then
    // stays.
    measured_[ch] = true;
    const int advance = peer_ ? peer_->MeasureAdvance(ch) : -1;
    if (advance >= 0) metrics_.Advance[ch] = int16_t(advance);
}

int TFontFace::TextWidth(std::string_view text) const {
    int width = 0;
    for (char c : text) width += Advance(uint8_t(c));
    return width;
}

const TGlyph& TFontFace::Glyph(unsigned char ch) {
    std::unique_ptr<TGlyph>& slot = glyphs_[ch];
    if (!slot) {
        // Without a peer the default glyph is kept as the cached one.
        slot = std::make_unique<TGlyph>();
        if (peer_) peer_->RasterizeGlyph(ch, *slot);
    }
    return *slot;
}

TFontFace& TFontFace::Scaled(double scale) {
    if (scale == request_.Scale) return *this;
    // Only the last scale is remembered; another one goes through the shared cache again.
    if (!scaled_ || scaled_->request_.Scale != scale) {
        TFontRequest request = request_;
        request.Scale = scale;
        scaled_ = &GetFontFace(request);
    }
    return *scaled_;
}

// Scales by thousandths.
using FaceKey = std::tuple<std::string, int, TFontStyles, long>;

// Never destroyed by itself: faces hold toolkit objects that must go before the toolkit does.
static std::map<FaceKey, std::unique_ptr<TFontFace>>& FaceCache() {
    static auto* cache = new std::map<FaceKey, std::unique_ptr<TFontFace>>;
    return *cache;
}

void ReleaseFontFaces() { FaceCache().clear(); }

TFontFace& GetFontFace(const TFontRequest& request) {
    using Key = FaceKey;
    auto& cache = FaceCache();
    // Scales 1.25 and 1.2504 both give 1250 and share whichever face was made first.
    Key key{request.Name, request.Height, request.Style, std::lround(request.Scale * 1000)};
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    TFontMetrics metrics;
    std::unique_ptr<IFontPeer> peer = Backend().CreateFont(request, metrics);
    auto face = std::make_unique<TFontFace>(request, metrics, std::move(peer));
    // The face stays at its heap address when its pointer moves into the map.
    TFontFace& ref = *face;
    cache.emplace(std::move(key), std::move(face));
    return ref;
}
