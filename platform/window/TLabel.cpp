/*
 * Draws a caption as one or more lines and, with AutoSize on, fits the label's bounds to them.
 * WrapText breaks the lines for both measuring and painting, so the two follow the same rules.
 * Changes to the caption, font, word wrap or AutoSize lead to AdjustBounds, which does nothing
 * while the label is loading; Loaded then does the fitting once.
 */
#include "TLabel.h"

#include <algorithm>

const TClassInfo& TLabel::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TLabel>("TLabel", &TGraphicControl::StaticClassInfo(), [](auto& c) {
        c.Creatable();
        c.Enum("Alignment", &TLabel::SetAlignment, AlignmentNames(), taLeftJustify);
        c.Boolean("AutoSize", &TLabel::SetAutoSize, true);
        c.String("Caption", &TControl::SetCaption);
        c.Color("Color", &TControl::SetColor);
        c.Enum("DragMode", &TControl::SetDragMode, DragModeNames(), dmManual);
        c.Boolean("Enabled", &TControl::SetEnabled, true);
        c.Object("Font", &TControl::Font);
        c.Boolean("ParentColor", &TControl::SetParentColor, true);
        c.Boolean("ParentFont", &TControl::SetParentFont, true);
        c.Boolean("ParentShowHint", &TControl::SetParentShowHint, true);
        c.Boolean("ShowHint", &TControl::SetShowHint);
        c.Boolean("Transparent", &TLabel::SetTransparent, false);
        c.Boolean("Visible", &TControl::SetVisible, true);
        c.Boolean("WordWrap", &TLabel::SetWordWrap, false);
        c.Event("OnClick", &TControl::OnClick);
        c.Event("OnDblClick", &TControl::OnDblClick);
        c.UnbindableEvent("OnMouseDown");
        c.UnbindableEvent("OnMouseMove");
        c.UnbindableEvent("OnMouseUp");
    });
    return info;
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    // csOpaque is the reverse of Transparent, whose declared default is false; SetTransparent
    // keeps the two in step.
    SetControlStyle(ControlStyle() | csOpaque);
    FWidth = 65;
    FHeight = 17;
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment) return;
    FAlignment = alignment;
    Invalidate();
}

void TLabel::SetAutoSize(bool value) {
    if (value == FAutoSize) return;
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    AdjustBounds();
    // Needed besides AdjustBounds, because the line breaks can change while the bounds stay the
    // same, as with AutoSize off.
    Invalidate();
}

void TLabel::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Invalidate();
}

void TLabel::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::HandleFontChanged(TMessage& message) {
    TGraphicControl::HandleFontChanged(message);
    AdjustBounds();
}

// Sizing waits while the stream is read, so the caption and font it set are fitted here.
void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || IsLoading()) return;
    const TFontFace& face = Font()->Face();
    const std::vector<std::string> lines = WrapText(face, Caption(), Width(), FWordWrap);
    int w = Width();
    // With word wrap the width is an input and only the height follows; without it the longest
    // line sets the width.
    if (!FWordWrap) {
        w = 0;
        for (const std::string& line : lines) w = std::max(w, face.TextWidth(line));
    }
    // The product is taken in 64 bits and clamped below, so a very long caption cannot overflow
    // into a negative height.
    const int64_t h = int64_t(std::max<size_t>(lines.size(), 1)) * face.CellHeight();
    SetBounds(Left(), Top(), ClampToInt16(w), ClampToInt16(h));
}

std::vector<std::string> TLabel::Lines() const { return WrapText(Font()->Face(), Caption(), Width(), FWordWrap); }

void TLabel::HandlePaint() {
    TCanvas& canvas = *Canvas();
    if (!FTransparent) {
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(ClientRect());
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->Assign(*Font());
    // The grey has to come after Assign, which would overwrite it, and it goes to the canvas font
    // so the label's own colour stays.
    if (!Enabled()) canvas.Font()->SetColor(clGrayText);
    const TFontFace& face = Font()->Face();
    int y = 0;
    for (const std::string& line : Lines()) {
        const int w = face.TextWidth(line);
        int x = 0;
        // In a label 65 wide, a line of 25 starts at (65 - 25) / 2 = 20 when centred and at 65 -
        // 25 = 40 when right-aligned.
        if (FAlignment == taCenter) x = (Width() - w) / 2;
        if (FAlignment == taRightJustify) x = Width() - w;
        canvas.TextOut(x, y, line);
        y += face.CellHeight();
    }
}

std::vector<std::string> WrapText(const TFontFace& face, const std::string& text, int width, bool wordWrap) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound is inclusive, so empty text gives one empty line, and a caption ending in a line
    // break gets an empty last line.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (!wordWrap) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t wordEnd = paragraph.find(' ', i);
                if (wordEnd == std::string::npos) wordEnd = paragraph.size();
                const std::string word = paragraph.substr(i, wordEnd - i);
                const std::string candidate = line.empty() ? word : line + " " + word;
                // With characters 6 wide and a width of 45, "one two" takes 42 and fits; adding "
                // three" makes 78, so "three" starts the next line. A single word wider than the
                // width stays whole on a line of its own.
                if (!line.empty() && face.TextWidth(candidate) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = wordEnd + 1;
            }
            lines.push_back(line);
        }
        if (end == text.size()) break;
        // CR LF counts as one break, so "a\r\nb" gives two lines, not three.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}
