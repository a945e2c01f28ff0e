// Basic value types of the class library: 16-bit geometry, shift states, mouse buttons and the
// small enumerations that published properties use.
#pragma once

#include <algorithm>
#include <cstdint>

struct TPoint {
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const TPoint&) const = default;
};

// A rectangle whose right and bottom are exclusive where a drawing call takes it (fills,
// rectangles) and as stated where a field keeps an inclusive cell.
struct TRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    bool operator==(const TRect&) const = default;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A size or coordinate computed in a wider type, held to the 16-bit geometry instead of wrapping.
inline int16_t ClampToInt16(int64_t v) { return int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

inline TRect Rect(int l, int t, int r, int b) { return TRect{int16_t(l), int16_t(t), int16_t(r), int16_t(b)}; }
// The same, each coordinate held to the 16-bit range instead of wrapped: for areas worked out
// from bounds, whose far edge may lie past what 16 bits hold.
inline TRect SaturatedRect(int l, int t, int r, int b) {
    const auto held = [](int v) { return std::clamp(v, int(INT16_MIN), int(INT16_MAX)); };
    return Rect(held(l), held(t), held(r), held(b));
}

// The rectangle moved by a point's coordinates, held to the 16-bit range.
inline TRect OffsetRect(const TRect& r, TPoint by) {
    return SaturatedRect(r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y);
}

// Inline: the window core calls these for every invalidation, clip and fill.
inline TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
}
inline TRect IntersectRect(const TRect& a, const TRect& b) {
    const TRect r = Rect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                         std::min(a.bottom, b.bottom));
    return r.IsEmpty() ? TRect{} : r;
}

// Set of modifier keys, mouse buttons and the double-click flag, one bit each.
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;
inline constexpr TShiftState ssDouble = 64;

enum TMouseButton : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

enum TBorderStyle : uint8_t { bsNone = 0, bsSingle = 1 };
enum TFormBorderStyle : uint8_t { fbsNone = 0, fbsSingle = 1, fbsSizeable = 2, fbsDialog = 3 };
enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
enum TAlign : uint8_t { alNone = 0, alTop = 1, alBottom = 2, alLeft = 3, alRight = 4, alClient = 5 };
enum TPosition : uint8_t { poDesigned = 0, poDefault = 1, poScreenCenter = 2 };
enum TDragMode : uint8_t { dmManual = 0, dmAutomatic = 1 };
enum TScrollStyle : uint8_t { ssNone = 0, ssHorizontal = 1, ssVertical = 2, ssBoth = 3 };

using TBorderIcons = uint8_t;
inline constexpr TBorderIcons biSystemMenu = 1;
inline constexpr TBorderIcons biMinimize = 2;
inline constexpr TBorderIcons biMaximize = 4;

using TCursor = int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crDrag = -12;
