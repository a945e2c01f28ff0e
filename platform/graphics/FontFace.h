// A realised font: its metrics, the integer advance of every character and its glyph masks.
// Faces are cached by name, height and style, so a font is set up once per program run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// The largest font height, either way, that the platform draws: every size computed from a font
// stays well inside the 16-bit geometry, and a glyph's raster stays a few megabytes.
inline constexpr int MaxFontHeight = 1000;

struct TFontRequest {
    std::string Name;
    int Height = 0;  // > 0: cell height in pixels; < 0: character (em) height in pixels; 0: default
    TFontStyles Style = 0;
    // Device pixels to a pixel: a face of the same font for a finer screen, whose glyphs are that
    // much larger (its metrics are in device pixels too).
    double Scale = 1.0;
    bool operator==(const TFontRequest&) const = default;
};

// One character's ink: a mask of Width x Height pixels, 1 where the glyph covers a pixel, placed
// at (Left, Top) from the top-left corner of its character cell.
struct TGlyph {
    int16_t Left = 0;
    int16_t Top = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
    std::vector<uint8_t> Mask;
};

struct TFontMetrics {
    int Ascent = 0;
    int Descent = 0;
    std::array<int16_t, 256> Advance{};  // by character code (the ANSI code page), or see IFontPeer
    int UnderlineOffset = 0;             // from the cell top
    int StrikeOutOffset = 0;
    int LineThickness = 1;
};

// The toolkit's side of a face: it rasterises glyphs on demand.
class IFontPeer {
public:
    virtual ~IFontPeer() = default;
    virtual void RasterizeGlyph(unsigned char ch, TGlyph& out) = 0;
    // A character's advance, measured at its first use by a peer that leaves the advances of
    // its TFontMetrics unset (a hinted advance sets up the glyph, and a face has 224 of them);
    // negative when the metrics hold it.
    virtual int MeasureAdvance(unsigned char) { return -1; }
};

class TFontFace {
public:
    TFontFace(TFontRequest request, const TFontMetrics& metrics, std::unique_ptr<IFontPeer> peer);

    const TFontRequest& Request() const { return FRequest; }
    // With every advance measured.
    const TFontMetrics& Metrics() const;
    int CellHeight() const { return FMetrics.Ascent + FMetrics.Descent; }
    int Advance(unsigned char ch) const {
        if (!FMeasured[ch]) MeasureAdvance(ch);
        return FMetrics.Advance[ch];
    }
    int TextWidth(std::string_view text) const;
    const TGlyph& Glyph(unsigned char ch);
    // The same font on a screen of that many device pixels to a pixel.
    TFontFace& Scaled(double scale);

private:
    void MeasureAdvance(unsigned char ch) const;

    TFontRequest FRequest;
    mutable TFontMetrics FMetrics;
    mutable std::array<bool, 256> FMeasured{};
    std::unique_ptr<IFontPeer> FPeer;
    std::array<std::unique_ptr<TGlyph>, 256> FGlyphs;
    TFontFace* FScaled = nullptr;  // the last face asked for at another scale
};

// Where faces are realised: the toolkit's fonts, which the backend installs with itself.
class IFontService {
public:
    virtual ~IFontService() = default;
    virtual std::unique_ptr<IFontPeer> CreateFont(const TFontRequest& request, TFontMetrics& metrics) = 0;
};
// Null: no fonts until another is installed.
void SetFontService(IFontService* service);

// The cached face for a request, realised through the font service at its first use.
TFontFace& GetFontFace(const TFontRequest& request);

// Frees every face; only when the font service goes, after the last component is gone.
void ReleaseFontFaces();
