// The canvas's drawing objects. Each reports its changes through OnChange, so that a canvas
// selects it again and a control hears that its font changed.
#pragma once

#include <functional>
#include <string>

#include "FontFace.h"
#include "TColor.h"
#include "TComponent.h"

class TGraphicsObject : public TPersistent {
    TAVIK_CLASS(TGraphicsObject)
public:
    std::function<void()> OnChange;

protected:
    void Changed() {
        if (OnChange) OnChange();
    }
};

// The largest font size in points, either way: MaxFontHeight pixels at 96 pixels per inch.
inline constexpr int MaxFontSize = MaxFontHeight * 72 / 96;

class TFont : public TGraphicsObject {
    TAVIK_CLASS(TFont)
public:
    TFont();

    const std::string& Name() const { return FRequest.Name; }
    int Height() const { return FRequest.Height; }
    int Size() const;  // points at 96 pixels per inch
    TFontStyles Style() const { return FRequest.Style; }
    TColor Color() const { return FColor; }
    const TFontRequest& Request() const { return FRequest; }

    void SetName(const std::string& name);
    // Both raise ERangeError beyond MaxFontHeight and MaxFontSize.
    void SetHeight(int height);
    void SetSize(int points);
    void SetStyle(TFontStyles style);
    void SetColor(TColor color);
    void Assign(const TFont& source);

    // The realised face: metrics, advances and glyphs.
    TFontFace& Face() const;

private:
    TFontRequest FRequest;
    TColor FColor = clWindowText;
    mutable TFontFace* FFace = nullptr;
};

enum TPenStyle : uint8_t { psSolid = 0, psClear = 5 };

class TPen : public TGraphicsObject {
    TAVIK_CLASS(TPen)
public:
    TColor Color() const { return FColor; }
    TPenStyle Style() const { return FStyle; }
    int Width() const { return 1; }  // only one-pixel pens are drawn
    void SetColor(TColor color);
    void SetStyle(TPenStyle style);

private:
    TColor FColor = clBlack;
    TPenStyle FStyle = psSolid;
};

enum TBrushStyle : uint8_t { bsSolid = 0, bsClear = 1 };

class TBrush : public TGraphicsObject {
    TAVIK_CLASS(TBrush)
public:
    TColor Color() const { return FColor; }
    TBrushStyle Style() const { return FStyle; }
    // A colour makes a clear brush solid again.
    void SetColor(TColor color);
    // A clear brush takes the colour white.
    void SetStyle(TBrushStyle style);

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};
