// Translation of Qt's input events into the library's messages.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <vector>

#include "../Messages.h"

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
