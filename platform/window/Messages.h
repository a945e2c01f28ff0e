// Window messages, virtual-key codes and the flags that travel with them. Every windowed control
// has one dispatch entry for these; the toolkit layer turns its events into them.
#pragma once

#include <cstdint>

#include "Types.h"

struct TMessage {
    uint32_t Msg = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

// What became of a message the toolkit delivered: used by a window, taken as a dialog key (it
// moved the focus or closed the window), or not used at all, so that the toolkit may pass it on
// (to the widgets around a hosting window, say).
enum class TDelivery : uint8_t { Used, DialogKey, NotUsed };

// Window messages
inline constexpr uint32_t WM_SIZE = 0x0005;  // LParam: the new client width and height
inline constexpr uint32_t WM_SETFOCUS = 0x0007;
inline constexpr uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_ERASEBKGND = 0x0014;
inline constexpr uint32_t WM_CANCELMODE = 0x001F;
inline constexpr uint32_t WM_GETDLGCODE = 0x0087;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_CHAR = 0x0102;
inline constexpr uint32_t WM_SYSKEYDOWN = 0x0104;
inline constexpr uint32_t WM_SYSKEYUP = 0x0105;
inline constexpr uint32_t WM_TIMER = 0x0113;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;

// Notifications of the class library itself
inline constexpr uint32_t CM_BASE = 0xB000;
inline constexpr uint32_t CM_ENTER = CM_BASE + 1;
inline constexpr uint32_t CM_EXIT = CM_BASE + 2;
inline constexpr uint32_t CM_FONTCHANGED = CM_BASE + 3;
inline constexpr uint32_t CM_COLORCHANGED = CM_BASE + 4;
inline constexpr uint32_t CM_CTL3DCHANGED = CM_BASE + 5;
inline constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 6;
inline constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 7;
inline constexpr uint32_t CM_PARENTCTL3DCHANGED = CM_BASE + 8;
inline constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 9;
inline constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 10;
inline constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 11;
// From the toolkit to a top-level window: the top-level window itself got (WParam 1) or lost
// (WParam 0) the keyboard focus; LParam is the TFocusReason.
inline constexpr uint32_t CM_TOPLEVELFOCUS = CM_BASE + 12;
// The toolkit's colours for a top-level window changed (its palette, say): the system colours
// resolve anew and every window repaints; sent on to every window.
inline constexpr uint32_t CM_SYSCOLORCHANGE = CM_BASE + 13;
// To the entered control of a top-level window that got or lost the toolkit's focus while the
// control stayed entered (the window was merely activated or deactivated): its input focus came
// or went without an exit or an entry.
inline constexpr uint32_t CM_FOCUSSTATECHANGED = CM_BASE + 14;
// From the toolkit to a hosting top-level window: its layout asks for the size hints now
// (ITopLevelPeer::SizeHintsChanged said they may have changed).
inline constexpr uint32_t CM_SIZEHINTS = CM_BASE + 15;

// WM_GETDLGCODE answers
inline constexpr intptr_t DLGC_WANTARROWS = 0x0001;
inline constexpr intptr_t DLGC_WANTTAB = 0x0002;
inline constexpr intptr_t DLGC_WANTALLKEYS = 0x0004;
inline constexpr intptr_t DLGC_WANTCHARS = 0x0080;

// Mouse-message key flags (WParam of mouse messages)
inline constexpr uintptr_t MK_LBUTTON = 0x0001;
inline constexpr uintptr_t MK_RBUTTON = 0x0002;
inline constexpr uintptr_t MK_SHIFT = 0x0004;
inline constexpr uintptr_t MK_CONTROL = 0x0008;
inline constexpr uintptr_t MK_MBUTTON = 0x0010;
// Not a system flag: the toolkit layer reports a held Alt key with mouse messages this way.
inline constexpr uintptr_t MK_ALT = 0x1000;

// Key-message data (LParam of key messages)
inline constexpr intptr_t KF_ALTDOWN = 1 << 29;
inline constexpr intptr_t KF_REPEAT = 1 << 30;
// Not a system flag: Shift and Ctrl as they were when the key message was made.
inline constexpr intptr_t KF_SHIFTDOWN = 1 << 24;
inline constexpr intptr_t KF_CTRLDOWN = 1 << 25;

// Window styles
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_TABSTOP = 0x00010000;

// Virtual-key codes
inline constexpr uint16_t VK_BACK = 8;
inline constexpr uint16_t VK_TAB = 9;
inline constexpr uint16_t VK_RETURN = 13;
inline constexpr uint16_t VK_SHIFT = 16;
inline constexpr uint16_t VK_CONTROL = 17;
inline constexpr uint16_t VK_MENU = 18;
inline constexpr uint16_t VK_ESCAPE = 27;
inline constexpr uint16_t VK_SPACE = 32;
inline constexpr uint16_t VK_PRIOR = 33;
inline constexpr uint16_t VK_NEXT = 34;
inline constexpr uint16_t VK_END = 35;
inline constexpr uint16_t VK_HOME = 36;
inline constexpr uint16_t VK_LEFT = 37;
inline constexpr uint16_t VK_UP = 38;
inline constexpr uint16_t VK_RIGHT = 39;
inline constexpr uint16_t VK_DOWN = 40;
inline constexpr uint16_t VK_INSERT = 45;
inline constexpr uint16_t VK_DELETE = 46;
inline constexpr uint16_t VK_PAUSE = 19;
inline constexpr uint16_t VK_CAPITAL = 20;
inline constexpr uint16_t VK_SNAPSHOT = 44;
inline constexpr uint16_t VK_LWIN = 91;
inline constexpr uint16_t VK_RWIN = 92;
inline constexpr uint16_t VK_APPS = 93;
inline constexpr uint16_t VK_NUMPAD0 = 96;
inline constexpr uint16_t VK_MULTIPLY = 106;
inline constexpr uint16_t VK_ADD = 107;
inline constexpr uint16_t VK_SUBTRACT = 109;
inline constexpr uint16_t VK_DECIMAL = 110;
inline constexpr uint16_t VK_DIVIDE = 111;
inline constexpr uint16_t VK_F1 = 112;
inline constexpr uint16_t VK_F4 = 115;
inline constexpr uint16_t VK_NUMLOCK = 144;
inline constexpr uint16_t VK_SCROLL = 145;
// The punctuation keys of a US keyboard, by the characters they bear.
inline constexpr uint16_t VK_OEM_1 = 186;       // ; :
inline constexpr uint16_t VK_OEM_PLUS = 187;    // = +
inline constexpr uint16_t VK_OEM_COMMA = 188;   // , <
inline constexpr uint16_t VK_OEM_MINUS = 189;   // - _
inline constexpr uint16_t VK_OEM_PERIOD = 190;  // . >
inline constexpr uint16_t VK_OEM_2 = 191;       // / ?
inline constexpr uint16_t VK_OEM_3 = 192;       // ` ~
inline constexpr uint16_t VK_OEM_4 = 219;       // [ {
inline constexpr uint16_t VK_OEM_5 = 220;       // \ |
inline constexpr uint16_t VK_OEM_6 = 221;       // ] }
inline constexpr uint16_t VK_OEM_7 = 222;       // ' "

// The kinds of input message.
inline bool IsKeyMessage(uint32_t msg) {
    return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYUP || msg == WM_CHAR;
}
inline bool IsKeyDownMessage(uint32_t msg) { return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN; }
// A press, release or double click of one of the mouse's three buttons.
inline bool IsMouseButtonMessage(uint32_t msg) { return msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK; }
// A button message or a move of the mouse; the wheel is none.
inline bool IsMouseMessage(uint32_t msg) { return msg == WM_MOUSEMOVE || IsMouseButtonMessage(msg); }

inline bool IsDoubleClickMessage(uint32_t msg) {
    return msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}
// The press of the same button: each button's double click comes two codes after its press.
inline uint32_t PressOfDoubleClick(uint32_t msg) { return msg - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN); }

// Packing of client coordinates into a mouse message's LParam, 16 bits each, signed.
inline intptr_t PointToLParam(int x, int y) {
    return intptr_t(uint32_t(uint16_t(int16_t(x))) | (uint32_t(uint16_t(int16_t(y))) << 16));
}
inline TPoint LParamToPoint(intptr_t l) {
    return TPoint{int16_t(uint16_t(uint32_t(l) & 0xFFFF)), int16_t(uint16_t(uint32_t(l) >> 16))};
}

// Shift state of a key message and of a mouse message, as the handlers receive it.
TShiftState KeyDataToShiftState(intptr_t keyData);
TShiftState MouseKeysToShiftState(uintptr_t keys);
