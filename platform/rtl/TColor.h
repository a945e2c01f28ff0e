// Colours: a value of zero or more is a colour reference 0x00BBGGRR; a negative value -(n + 1)
// is system colour n, resolved through GetSysColor.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using TColor = int32_t;
using TColorRef = uint32_t;  // 0x00BBGGRR

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colour indices (COLOR_*)
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

constexpr TColor SystemColor(int index) { return -(index + 1); }

inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
inline constexpr TColor clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);

// The system colours, by index. The classic desktop scheme has white windows, black text and
// silver buttons; a top-level window inside a toolkit program takes its scheme from the
// program's palette.
inline constexpr int SystemColorCount = 21;
using TColorScheme = std::array<TColorRef, SystemColorCount>;
const TColorScheme& ClassicColorScheme();

// The scheme system colours resolve to: the classic one, or that of the top-level window that
// draws (it sets it for the time it draws, and the previous one back afterwards).
const TColorScheme& CurrentColorScheme();
const TColorScheme* SetCurrentColorScheme(const TColorScheme* scheme);

// Of the current scheme; 0 for an unknown index.
TColorRef GetSysColor(int index);

TColorRef ColorToRGB(TColor color);

constexpr TColorRef RGB(uint8_t r, uint8_t g, uint8_t b) {
    return TColorRef(r) | (TColorRef(g) << 8) | (TColorRef(b) << 16);
}
constexpr uint8_t GetRValue(TColorRef c) { return uint8_t(c); }
constexpr uint8_t GetGValue(TColorRef c) { return uint8_t(c >> 8); }
constexpr uint8_t GetBValue(TColorRef c) { return uint8_t(c >> 16); }

// Surface pixels are 0xFFRRGGBB.
constexpr uint32_t ColorRefToPixel(TColorRef c) {
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// "clSilver" -> clSilver; false for an unknown name.
bool IdentToColor(std::string_view ident, TColor& color);
