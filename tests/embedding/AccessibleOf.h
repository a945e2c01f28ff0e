// A window's accessible interface as a screen reader finds it: the child of its top-level
// window's interface at the window's centre.
#pragma once

#include <QAccessible>
#include <string>

class TWinControl;

QAccessibleInterface* AccessibleOf(const TWinControl& control);
// One of its texts; "(no interface)" without one.
std::string TextOf(const TWinControl& control, QAccessible::Text t);
