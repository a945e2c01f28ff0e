/*
 * Turns Qt's key, mouse, wheel and focus events into Windows-style messages, and delivers the key
 * ones to a window. A key press becomes one key-down message and then a WM_CHAR for each character
 * it types; a release becomes a key-up message alone. Mouse, wheel and focus events are only
 * translated here, their delivery being left to the caller. No state is kept between calls, so
 * each answer rests on the event and, for the digit row, on the name of the running platform.
 */
#include "QtInput.h"

#include <QGuiApplication>

#include "AnsiText.h"
#include "Dispatch.h"
#include "TWinControl.h"
#include "TopLevelPolicy.h"

namespace {

uint16_t SymbolKey(int key) {
    // Shifted symbols report the key they are on (a US layout).
    switch (key) {
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        case Qt::Key_Asterisk: return '8';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return VK_OEM_1;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return VK_OEM_PLUS;
        case Qt::Key_Comma:
        case Qt::Key_Less: return VK_OEM_COMMA;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return VK_OEM_MINUS;
        case Qt::Key_Period:
        case Qt::Key_Greater: return VK_OEM_PERIOD;
        case Qt::Key_Slash:
        case Qt::Key_Question: return VK_OEM_2;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return VK_OEM_3;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return VK_OEM_4;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return VK_OEM_5;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return VK_OEM_6;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return VK_OEM_7;
        default: return 0;
    }
}

// The key of the digit row by its place on the keyboard, whatever character the layout puts on
// it (a French layout's are "&é\"'(-è_çà" unshifted): VK_0..VK_9, as the system's own key codes
// are; 0 for any other key. X and Wayland number the keys by their evdev codes plus 8, the
// row's 1 to 0 being 10 to 19.
uint16_t DigitRowKey(const QKeyEvent* event) {
    // Scan codes are numbered differently on other platforms, so there the answer is 0 and
    // VirtualKeyOf goes by Qt's key instead.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland")) return 0;
    const quint32 code = event->nativeScanCode();
    if (code < 10 || code > 19) return 0;
    // Code 10 gives '1' and 18 gives '9'; 19 needs its own case, since counting on from '1' would
    // give ':' rather than '0'.
    return code == 19 ? uint16_t('0') : uint16_t('1' + (code - 10));
}

}  // namespace

// The order of the tests matters. The digit row goes first, by place: the French key for 1 types
// an ampersand unshifted, which SymbolKey would take for '7', while its scan code 10 gives '1'.
// Keypad keys skip that test, so that they can get codes of their own. The result is 0 for a key
// that no table knows.
uint16_t VirtualKeyOf(const QKeyEvent* event) {
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (const uint16_t digit = keypad ? 0 : DigitRowKey(event)) return digit;
    // Qt's codes for digits and capital letters equal their ASCII values, which are also the
    // virtual key codes; a keypad 5 becomes VK_NUMPAD0 + 5.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return uint16_t(keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return uint16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return uint16_t(VK_F1 + (key - Qt::Key_F1));
    // Must come before the general tables, where the keypad's plus would end as VK_OEM_PLUS by way
    // of SymbolKey. Keypad keys not listed, such as Enter or the arrows, go on to the switch
    // below.
    if (keypad) {
        switch (key) {
            case Qt::Key_Asterisk: return VK_MULTIPLY;
            case Qt::Key_Plus: return VK_ADD;
            case Qt::Key_Minus: return VK_SUBTRACT;
            case Qt::Key_Period:
            case Qt::Key_Comma: return VK_DECIMAL;
            case Qt::Key_Slash: return VK_DIVIDE;
            default: break;
        }
    }
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return VK_MENU;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_CapsLock: return VK_CAPITAL;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Print: return VK_SNAPSHOT;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Meta:
        case Qt::Key_Super_L: return VK_LWIN;
        case Qt::Key_Super_R: return VK_RWIN;
        case Qt::Key_Menu: return VK_APPS;
        case Qt::Key_NumLock: return VK_NUMLOCK;
        case Qt::Key_ScrollLock: return VK_SCROLL;
        default: return SymbolKey(key);
    }
}

// Alt held, with or without Ctrl, selects the WM_SYSKEY pair. LParam carries the repeat count,
// fixed at 1, with the modifier flags or'ed in; KF_REPEAT is set on key-down only.
TMessage KeyMessageOf(const QKeyEvent* event, bool down) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool alt = mods & Qt::AltModifier;
    TMessage m;
    m.Msg = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    m.WParam = VirtualKeyOf(event);
    intptr_t data = 1;  // repeat count
    if (alt) data |= KF_ALTDOWN;
    if (mods & Qt::ShiftModifier) data |= KF_SHIFTDOWN;
    if (mods & Qt::ControlModifier) data |= KF_CTRLDOWN;
    if (down && event->isAutoRepeat()) data |= KF_REPEAT;
    m.LParam = data;
    return m;
}

// Gives the characters as ANSI bytes, in the order of the event's text; those without an ANSI
// equivalent are left out. The result may be empty, as for an arrow key.
std::vector<char> TypedCharsOf(const QKeyEvent* event) {
    std::vector<char> chars;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (alt && !ctrl) return chars;  // Alt combinations are menu keys, not typing
    for (QChar ch : event->text()) {
        const int b = UnicodeToAnsi(ch.unicode());
        if (b < 0) continue;
        // Control codes below 32 still pass, so Ctrl+A can arrive as character 1. Ctrl together
        // with Alt is let through whole, as that is how AltGr characters may be reported.
        if (ctrl && !alt && b >= 32) continue;  // Ctrl with a printable key types nothing
        chars.push_back(char(b));
    }
    return chars;
}

uintptr_t MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    uintptr_t keys = 0;
    if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
    if (modifiers & Qt::AltModifier) keys |= MK_ALT;
    return keys;
}

// Relies on each button's messages being numbered down, up, double-click in a row: a right release
// is WM_RBUTTONDOWN + 1. Returns 0 for other event types and for buttons without a message.
uint32_t MouseMessageOf(QEvent::Type type, Qt::MouseButton button) {
    int offset;
    switch (type) {
        case QEvent::MouseButtonPress: offset = 0; break;
        case QEvent::MouseButtonRelease: offset = 1; break;
        case QEvent::MouseButtonDblClick: offset = 2; break;
        default: return 0;
    }
    switch (button) {
        case Qt::LeftButton: return WM_LBUTTONDOWN + offset;
        case Qt::RightButton: return WM_RBUTTONDOWN + offset;
        case Qt::MiddleButton: return WM_MBUTTONDOWN + offset;
        default: return 0;
    }
}

// On false, `message` is left as it was. The key flags show the buttons down after the event, so a
// release no longer includes the button let go.
bool MouseInputOf(const QMouseEvent* event, TMessage& message) {
    const uint32_t msg =
        event->type() == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessageOf(event->type(), event->button());
    if (!msg) return false;
    const QPoint p = event->position().toPoint();
    message = TMessage{msg, MouseKeysOf(event->buttons(), event->modifiers()), PointToLParam(p.x(), p.y()), 0};
    return true;
}

// The vertical delta sits in the upper 16 bits of the low 32, above the key flags. The cast to
// uint16_t keeps a negative delta from spreading its sign into higher bits: -120 becomes 0xFF88,
// then 0xFF880000.
TMessage WheelMessageOf(const QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const int delta = event->angleDelta().y();
    return TMessage{WM_MOUSEWHEEL,
                    MouseKeysOf(event->buttons(), event->modifiers()) | (uintptr_t(uint16_t(int16_t(delta))) << 16),
                    PointToLParam(p.x(), p.y()), 0};
}

// A popup taking the focus counts as the window being deactivated, the same as a switch to another
// window.
TFocusReason FocusReasonOf(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::TabFocusReason: return TFocusReason::Tab;
        case Qt::BacktabFocusReason: return TFocusReason::Backtab;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: return TFocusReason::Deactivated;
        default: return TFocusReason::Other;
    }
}

TMessage TopLevelFocusMessageOf(const QFocusEvent* event) {
    return TMessage{CM_TOPLEVELFOCUS, event->gotFocus() ? 1u : 0u, intptr_t(FocusReasonOf(event->reason())), 0};
}

// Says whether the spin edit wants a key, without delivering it. The mask drops the keypad flag,
// so that the exact comparisons with Ctrl or Shift hold for keypad keys too; `plain` still allows
// Shift.
bool SpinEditUsesKey(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Delete: return plain;
        case Qt::Key_C:
        case Qt::Key_V:
            if (mods == Qt::ControlModifier) return true;
            // Leaves the switch so that a plain C or V is still judged as a printable character
            // below.
            break;
        case Qt::Key_Insert: return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;
        default: break;
    }
    // Ctrl+0 by the key's place, as the control reads it: on a French layout the zero's key types
    // a-grave.
    if ((mods & Qt::ControlModifier) && VirtualKeyOf(e) == '0') return true;
    // Every printable character is typed into the control, digit or not.
    const QString text = e->text();
    return plain && !text.isEmpty() && text.at(0).isPrint();
}

// The window is asked for again before each message, since handling the one before may have
// destroyed it. Once it is gone the key counts as used and the remaining characters are dropped.
TDelivery DeliverKeyPress(const QKeyEvent* event, const std::function<TWinControl*()>& window) {
    TWinControl* target = window();
    if (!target) return TDelivery::Used;
    TMessage down = KeyMessageOf(event, true);
    const TDelivery result = DeliverWindowInput(target, down);
    // A key taken as a dialog key (Tab, say) types nothing.
    if (result == TDelivery::DialogKey) return result;
    // The characters are sent even if the key-down was used, and the press counts as used if any
    // of its messages was.
    bool used = result == TDelivery::Used;
    for (char ch : TypedCharsOf(event)) {
        target = window();
        if (!target) return TDelivery::Used;
        // Through uint8_t, because a char may be signed: byte 0xE9 must arrive as 233, not as a
        // huge sign-extended value.
        TMessage m{WM_CHAR, uint8_t(ch), down.LParam, 0};
        if (DeliverWindowInput(target, m) != TDelivery::NotUsed) used = true;
    }
    return used ? TDelivery::Used : TDelivery::NotUsed;
}

// Qt can report a held key as pairs of release and press; the releases marked as auto-repeat are
// swallowed, leaving one key-up when the key is really let go.
TDelivery DeliverKeyRelease(const QKeyEvent* event, const std::function<TWinControl*()>& window) {
    if (event->isAutoRepeat()) return TDelivery::Used;  // a held key repeats its key-down only
    TWinControl* target = window();
    if (!target) return TDelivery::Used;
    TMessage up = KeyMessageOf(event, false);
    return DeliverWindowInput(target, up);
}
