// Translation of Qt's input events into the library's messages.
#pragma once

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "Messages.h"

class TWinControl;
enum class TFocusReason : uint8_t;

// The virtual-key code of a key event, or 0 for a key without one.
uint16_t VirtualKeyOf(const QKeyEvent* event);

// The key-down (or key-up) message of a key event. Auto-repeat marks KF_REPEAT.
TMessage KeyMessageOf(const QKeyEvent* event, bool down);

// The characters a key press types (WM_CHAR), in the ANSI code page; none while Ctrl alone is
// held, except the control characters it makes.
std::vector<char> TypedCharsOf(const QKeyEvent* event);

uintptr_t MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// The button message of a press, double click or release; 0 for a button without one.
uint32_t MouseMessageOf(QEvent::Type type, Qt::MouseButton button);

// The mouse message of a press, double click, release or move, in the coordinates of the item
// or widget that received it; false for a button without one.
bool MouseInputOf(const QMouseEvent* event, TMessage& message);
// A wheel turn (WM_MOUSEWHEEL) at the point where it happened.
TMessage WheelMessageOf(const QWheelEvent* event);
// A top-level window's focus change (CM_TOPLEVELFOCUS), in or out, with its reason.
TFocusReason FocusReasonOf(Qt::FocusReason reason);
TMessage TopLevelFocusMessageOf(const QFocusEvent* event);

// The keys a spin edit takes (its own and those of the toolkit rules): no shortcut of a Qt
// program may take them from a face of it that has the focus, as none takes a typed letter from
// a text field.
bool SpinEditUsesKey(const QKeyEvent* event);

// A key press for a window of the library: its key-down message and then, unless the key was a
// dialog key, the characters it types. `window` is asked again before each delivery, as a
// handler may destroy the window (null then). Used when either part was used.
TDelivery DeliverKeyPress(const QKeyEvent* event, const std::function<TWinControl*()>& window);
// A key release; the releases of a held key's auto-repeat deliver nothing.
TDelivery DeliverKeyRelease(const QKeyEvent* event, const std::function<TWinControl*()>& window);
