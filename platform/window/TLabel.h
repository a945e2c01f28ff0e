// A label: text drawn on its parent, aligned and, with WordWrap, wrapped within its box.
#pragma once

#include <string>
#include <vector>

#include "TGraphicControl.h"

class TLabel : public TGraphicControl {
    TAVIK_CLASS(TLabel)
public:
    explicit TLabel(TComponent* AOwner);

    bool IsCaption() const override { return true; }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // The caption broken into the lines that are drawn.
    std::vector<std::string> Lines() const;

    void Loaded() override;

protected:
    void HandlePaint() override;
    void TextChanged() override;
    void HandleFontChanged(TMessage& message) override;

private:
    void AdjustBounds();

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FTransparent = false;
};

// Breaks text into lines at blanks so that each line fits in width (a longer word stands on a
// line of its own); line breaks in the text always break.
std::vector<std::string> WrapText(const TFontFace& face, const std::string& text, int width, bool wordWrap);
