/*
 * Finds a control's interface by a hit test: the centre of its rectangle in the top-level window,
 * mapped to the screen coordinates that childAt takes. Without a window interface the result is
 * null.
 */
#include "AccessibleOf.h"

#include <QWidget>

#include "TWinControl.h"
#include "TestSupport.h"

QAccessibleInterface* AccessibleOf(const TWinControl& control) {
    QWidget* top = TopLevelWidget(control);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
    const TRect r = control.SurfaceWindowRect();
    const QPoint centre = top->mapToGlobal(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    return window ? window->childAt(centre.x(), centre.y()) : nullptr;
}

std::string TextOf(const TWinControl& control, QAccessible::Text t) {
    QAccessibleInterface* iface = AccessibleOf(control);
    return iface ? iface->text(t).toStdString() : std::string("(no interface)");
}
