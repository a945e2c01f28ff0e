/*
 * Feeds keys, characters and mouse actions into Qt through QWindowSystemInterface, as a platform
 * plugin would. The methods that send input fetch the form's QWindow anew on each call and
 * translate the library's codes and the caller's held state into Qt's. Key and mouse events are
 * delivered synchronously, and processEvents then deals with what their handlers queued. FTime
 * rises with each event, and the gaps it leaves decide whether Qt joins two presses into a double
 * click.
 */
#include "QtEventPath.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cctype>

#include "Messages.h"
#include "TForm.h"

namespace {

using Synchronous = QWindowSystemInterface::SynchronousDelivery;

// The cast is unchecked: it needs a window that has its peer, whose native handle is the QWidget.
QWidget* WidgetOf(const TWinControl& window) { return static_cast<QWidget*>(window.Peer()->NativeHandle()); }

Qt::KeyboardModifiers ModifiersOf(const TQtInputState& s) {
    Qt::KeyboardModifiers m;
    if (s.Shift) m |= Qt::ShiftModifier;
    if (s.Ctrl) m |= Qt::ControlModifier;
    if (s.Alt) m |= Qt::AltModifier;
    return m;
}

// In the order of TQtInputState::Buttons, so that one index (0 left, 1 right, 2 middle) serves the
// held state and the button argument of Press and Release.
constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

Qt::MouseButtons ButtonsOf(const TQtInputState& s) {
    Qt::MouseButtons b;
    for (int i = 0; i < 3; ++i)
        if (s.Buttons[i]) b |= kButtons[i];
    return b;
}

struct TQtKey {
    int Key = 0;
    QString Text;  // what the key types when pressed
    bool Keypad = false;
};

// Digits and letters are consecutive in both code sets, so an offset translates them: 'C' is Key_A
// + 2. A letter's text follows Shift alone; a digit's text stays the digit even with Shift.
TQtKey QtKeyOf(uint16_t vk, const TQtInputState& s) {
    if (vk >= '0' && vk <= '9') return {Qt::Key_0 + (vk - '0'), QString(QChar(vk))};
    if (vk >= 'A' && vk <= 'Z') return {Qt::Key_A + (vk - 'A'), QString(QChar(s.Shift ? vk : std::tolower(vk)))};
    switch (vk) {
        // Qt has the same key code for both zeros; the Keypad flag, sent as a modifier, tells this
        // one apart.
        case VK_NUMPAD0: return {Qt::Key_0, QStringLiteral("0"), true};
        case VK_UP: return {Qt::Key_Up, QString()};
        case VK_DOWN: return {Qt::Key_Down, QString()};
        case VK_LEFT: return {Qt::Key_Left, QString()};
        case VK_RIGHT: return {Qt::Key_Right, QString()};
        case VK_HOME: return {Qt::Key_Home, QString()};
        case VK_CONTROL: return {Qt::Key_Control, QString()};
        case VK_SHIFT: return {Qt::Key_Shift, QString()};
        case VK_MENU: return {Qt::Key_Alt, QString()};
        // Qt reports Shift+Tab as a key of its own, Backtab.
        case VK_TAB: return {s.Shift ? Qt::Key_Backtab : Qt::Key_Tab, QStringLiteral("\t")};
        case VK_RETURN: return {Qt::Key_Return, QStringLiteral("\r")};
        case VK_ESCAPE: return {Qt::Key_Escape, QStringLiteral("\x1b")};
        case VK_SPACE: return {Qt::Key_Space, QStringLiteral(" ")};
        default: return {Qt::Key_unknown, QString()};
    }
}

}  // namespace

void TQtEventPath::Key(uint16_t virtualKey, bool down, bool repeat, const TQtInputState& state) {
    QWindow* window = WidgetOf(FForm)->windowHandle();
    const TQtKey key = QtKeyOf(virtualKey, state);
    Qt::KeyboardModifiers modifiers = ModifiersOf(state);
    if (key.Keypad) modifiers |= Qt::KeypadModifier;
    // A held key repeats as a release and a press, both marked auto-repeat.
    if (down && repeat)
        QWindowSystemInterface::handleKeyEvent<Synchronous>(window, ++FTime, QEvent::KeyRelease, key.Key, modifiers,
                                                            key.Text, true);
    // The repeat mark goes on presses only: a release passed with repeat set is sent as the real
    // one that ends the hold.
    QWindowSystemInterface::handleKeyEvent<Synchronous>(window, ++FTime, down ? QEvent::KeyPress : QEvent::KeyRelease,
                                                        key.Key, modifiers, key.Text, repeat && down);
    QCoreApplication::processEvents();
}

void TQtEventPath::Type(char ch, const TQtInputState& state) {
    QWindow* window = WidgetOf(FForm)->windowHandle();
    // Qt's codes of printable ASCII keys are their upper-case characters.
    const int key = std::toupper(static_cast<unsigned char>(ch));
    const QString text(QChar::fromLatin1(ch));
    const Qt::KeyboardModifiers modifiers = ModifiersOf(state);
    QWindowSystemInterface::handleKeyEvent<Synchronous>(window, ++FTime, QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::processEvents();
    QWindowSystemInterface::handleKeyEvent<Synchronous>(window, ++FTime, QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::processEvents();
}

namespace {

// A client point of a window of the form, in the coordinates of the form's widget: the windows
// inside the form are the library's own, laid out on the form's client area.
QPointF WindowPoint(const TWinControl& window, TPoint at) {
    // A point at x 3 in a window whose client origin is at x 8 becomes x 11.
    const TPoint o = window.ClientOrigin();
    return QPointF(at.x + o.x, at.y + o.y);
}

// button is the one that changed and state the buttons held afterwards, so a press shows its
// button in both and a release only in button.
void SendMouse(QWindow* window, unsigned long time, QPointF local, const TQtInputState& state, Qt::MouseButton button,
               QEvent::Type type) {
    QWindowSystemInterface::handleMouseEvent<Synchronous>(window, time, local, window->mapToGlobal(local),
                                                          ButtonsOf(state), button, type, ModifiersOf(state));
    QCoreApplication::processEvents();
}

}  // namespace

void TQtEventPath::Press(const TWinControl& target, TPoint at, int button, bool doubleClick,
                         const TQtInputState& state) {
    QWindow* window = WidgetOf(FForm)->windowHandle();
    const QPointF local = WindowPoint(target, at);
    if (doubleClick) {
        // The first click, just before: Qt makes the next press at the same place a double click.
        TQtInputState first = state;
        // The jump keeps this click from pairing with an earlier one. From 1000000 the first press
        // comes at 1001000, its release at 1001001 and the second press at 1001002.
        FTime += 1000;
        SendMouse(window, FTime, local, first, kButtons[button], QEvent::MouseButtonPress);
        // state already shows the button down, which suits both presses; only the release between
        // them must show it up.
        first.Buttons[button] = false;
        SendMouse(window, ++FTime, local, first, kButtons[button], QEvent::MouseButtonRelease);
        ++FTime;
    } else {
        FTime += 1000;  // well beyond the double-click interval
    }
    SendMouse(window, FTime, local, state, kButtons[button], QEvent::MouseButtonPress);
}

void TQtEventPath::Release(const TWinControl& target, TPoint at, int button, const TQtInputState& state) {
    QWindow* window = WidgetOf(FForm)->windowHandle();
    SendMouse(window, ++FTime, WindowPoint(target, at), state, kButtons[button], QEvent::MouseButtonRelease);
}

void TQtEventPath::Move(const TWinControl& target, TPoint at, const TQtInputState& state) {
    QWindow* window = WidgetOf(FForm)->windowHandle();
    SendMouse(window, ++FTime, WindowPoint(target, at), state, Qt::NoButton, QEvent::MouseMove);
}

void TQtEventPath::Wheel(const TWinControl& target, TPoint at, int delta, const TQtInputState& state) {
    QWindow* window = WidgetOf(FForm)->windowHandle();
    const QPointF local = WindowPoint(target, at);
    // Wheel events have no synchronous form: the loop hands them on.
    QWindowSystemInterface::handleWheelEvent(window, ++FTime, local, window->mapToGlobal(local), QPoint(),
                                             QPoint(0, delta), ModifiersOf(state));
    // Hands the queued wheel event over now, so that it has been handled when the call returns,
    // like the others.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

bool TQtEventPath::PopupOpen() const { return QApplication::activePopupWidget() != nullptr; }

bool TQtEventPath::OverTextField(const TWinControl& target, TPoint at) const {
    QWidget* top = WidgetOf(FForm);
    // childAt gives the innermost widget, such as a scroll area's viewport, so the walk climbs
    // through the parents to find the area. With no child at the point it gives null, and the
    // answer is false.
    for (QWidget* under = top->childAt(WindowPoint(target, at).toPoint()); under && under != top;
         under = under->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(under)) return true;
    return false;
}
