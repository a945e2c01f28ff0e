/*
 * Holds the font, pen and brush settings and announces each real change. The setters return early
 * when nothing would differ, and otherwise store the value and then call Changed, so a handler
 * sees the new state. A font also keeps a borrowed pointer to its cached face, cleared when the
 * name, height or style changes and looked up again by Face. The class descriptions bind property
 * names to these same setters.
 */
#include "GraphicsObjects.h"

#include <string>

#include "Exceptions.h"

// Both limits are themselves allowed; a value beyond them throws and is not clamped.
static void RequireWithin(const char* what, int value, int limit) {
    if (value < -limit || value > limit)
        throw ERangeError(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(-limit) +
                          ".." + std::to_string(limit));
}

static const TNameList& FontStyleNames() {
    // In the order of the style bits 1, 2, 4 and 8.
    static const TNameList names = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    return names;
}

const TClassInfo& TGraphicsObject::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TGraphicsObject>("TGraphicsObject", &TPersistent::StaticClassInfo(), [](auto&) {});
    return info;
}

const TClassInfo& TFont::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TFont>("TFont", &TGraphicsObject::StaticClassInfo(), [](auto& c) {
        c.Color("Color", &TFont::SetColor);
        c.Integer("Height", &TFont::SetHeight);
        c.String("Name", &TFont::SetName);
        c.Integer("Size", &TFont::SetSize);
        c.Set("Style", &TFont::SetStyle, FontStyleNames());
    });
    return info;
}

TFont::TFont() {
    FRequest.Name = "MS Sans Serif";
    FRequest.Height = -11;
}

// The division truncates: height -11 gives 792 / 96 = 8 points. A positive cell height gives a
// negative size, so 16 reads as -12.
int TFont::Size() const { return -FRequest.Height * 72 / 96; }

void TFont::SetName(const std::string& name) {
    if (name.empty() || name == FRequest.Name) return;
    FRequest.Name = name;
    // Dropped before Changed, so a handler that asks for Face gets one for the new name.
    FFace = nullptr;
    Changed();
}

void TFont::SetHeight(int height) {
    RequireWithin("Font height", height, MaxFontHeight);
    if (height == FRequest.Height) return;
    FRequest.Height = height;
    FFace = nullptr;
    Changed();
}

void TFont::SetSize(int points) {
    RequireWithin("Font size", points, MaxFontSize);
    // Adding 36, half the divisor, rounds positive sizes to the nearest pixel: 8 points give 804 /
    // 72 = 11, stored as -11. The largest size, 750, gives -1000, just within the limit of
    // SetHeight.
    SetHeight(-(points * 96 + 36) / 72);
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FRequest.Style) return;
    FRequest.Style = style;
    FFace = nullptr;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    // The colour is no part of the font request, so the face is kept.
    FColor = color;
    Changed();
}

void TFont::Assign(const TFont& source) {
    if (source.FRequest == FRequest && source.FColor == FColor) return;
    FRequest = source.FRequest;
    FColor = source.FColor;
    // The requests are now equal, so the source's face fits here too; if it is null, Face looks it
    // up later. Copying everything first means one notification for the whole assignment.
    FFace = source.FFace;
    Changed();
}

TFontFace& TFont::Face() const {
    if (!FFace) FFace = &GetFontFace(FRequest);
    return *FFace;
}

const TClassInfo& TPen::StaticClassInfo() {
    // The names between solid and clear have no enumerator, but they put psClear at position 5,
    // its value in TPenStyle.
    static const TNameList styles = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear"};
    static const TClassInfo info = MakeClassInfo<TPen>("TPen", &TGraphicsObject::StaticClassInfo(), [](auto& c) {
        c.Color("Color", &TPen::SetColor, clBlack);
        c.Enum("Style", &TPen::SetStyle, styles, psSolid);
    });
    return info;
}

void TPen::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TPen::SetStyle(TPenStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

const TClassInfo& TBrush::StaticClassInfo() {
    static const TNameList styles = {"bsSolid", "bsClear"};
    static const TClassInfo info = MakeClassInfo<TBrush>("TBrush", &TGraphicsObject::StaticClassInfo(), [](auto& c) {
        c.Color("Color", &TBrush::SetColor, clWhite);
        c.Enum("Style", &TBrush::SetStyle, styles, bsSolid);
    });
    return info;
}

void TBrush::SetColor(TColor color) {
    // The style is tested too: setting white on a clear brush, which is already white, must still
    // make it solid.
    if (color == FColor && FStyle == bsSolid) return;
    FColor = color;
    FStyle = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    // The former colour is lost, so a return to bsSolid through this setter gives a white brush.
    if (style == bsClear) FColor = clWhite;
    Changed();
}
