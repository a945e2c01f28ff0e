/*
 * Turns colour values and colour names into colour references. A negative TColor goes from
 * ColorToRGB through GetSysColor into the current scheme's table, while the others are only
 * masked. The current scheme is one global pointer without a lock, null standing for the classic
 * table, so a scheme must outlive the time it is installed.
 */
#include "TColor.h"

#include <array>
#include <utility>

const TColorScheme& ClassicColorScheme() {
    // Entries stand in system colour index order, so entry 15, the button face, is what clBtnFace
    // resolves to. Moving a line here changes the meaning of the constants in TColor.h.
    static constexpr TColorScheme scheme = {
        RGB(192, 192, 192),  // scroll bar
        RGB(0, 128, 128),    // desktop
        RGB(0, 0, 128),      // active caption
        RGB(255, 255, 255),  // inactive caption
        RGB(255, 255, 255),  // menu
        RGB(255, 255, 255),  // window
        RGB(0, 0, 0),        // window frame
        RGB(0, 0, 0),        // menu text
        RGB(0, 0, 0),        // window text
        RGB(255, 255, 255),  // caption text
        RGB(192, 192, 192),  // active border
        RGB(192, 192, 192),  // inactive border
        RGB(255, 255, 255),  // application workspace
        RGB(0, 0, 128),      // highlight
        RGB(255, 255, 255),  // highlight text
        RGB(192, 192, 192),  // button face
        RGB(128, 128, 128),  // button shadow
        RGB(128, 128, 128),  // grey text
        RGB(0, 0, 0),        // button text
        RGB(0, 0, 0),        // inactive caption text
        RGB(255, 255, 255),  // button highlight
    };
    return scheme;
}

static const TColorScheme* gCurrentScheme = nullptr;

const TColorScheme& CurrentColorScheme() { return gCurrentScheme ? *gCurrentScheme : ClassicColorScheme(); }

// Keeps the pointer, not a copy. The result may be null, and passing that back brings the classic
// scheme in again, so nested callers can restore in reverse order.
const TColorScheme* SetCurrentColorScheme(const TColorScheme* scheme) {
    const TColorScheme* previous = gCurrentScheme;
    gCurrentScheme = scheme;
    return previous;
}

TColorRef GetSysColor(int index) {
    if (index < 0 || index >= SystemColorCount) return 0;
    return CurrentColorScheme()[size_t(index)];
}

TColorRef ColorToRGB(TColor color) {
    // Undoes SystemColor: clBtnFace is -16, and -(-16 + 1) gives index 15. Adding before negating
    // keeps even the lowest int32_t from overflowing.
    if (color < 0) return GetSysColor(-(color + 1));
    // Drops the top byte, so the result has the form 0x00BBGGRR.
    return TColorRef(color) & 0x00FFFFFF;
}

bool IdentToColor(std::string_view ident, TColor& color) {
    static constexpr std::pair<std::string_view, TColor> names[] = {
        {"clBlack", clBlack},
        {"clMaroon", clMaroon},
        {"clGreen", clGreen},
        {"clOlive", clOlive},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clFuchsia", clFuchsia},
        {"clAqua", clAqua},
        {"clWhite", clWhite},
        {"clScrollBar", clScrollBar},
        {"clBackground", clBackground},
        {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption},
        {"clMenu", clMenu},
        {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame},
        {"clMenuText", clMenuText},
        {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText},
        {"clActiveBorder", clActiveBorder},
        {"clInactiveBorder", clInactiveBorder},
        {"clAppWorkSpace", clAppWorkSpace},
        {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clGrayText", clGrayText},
        {"clBtnText", clBtnText},
        {"clInactiveCaptionText", clInactiveCaptionText},
        {"clBtnHighlight", clBtnHighlight},
    };
    // The match is exact, case included, and color keeps its old value when no name fits.
    for (const auto& [name, value] : names) {
        if (name == ident) {
            color = value;
            return true;
        }
    }
    return false;
}
