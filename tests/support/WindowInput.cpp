#include "WindowInput.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "TWinControl.h"

namespace {

const TWinControl* OutermostWindow(const TControl& control) {
    const TControl* c = &control;
    while (c->Parent()) c = c->Parent();
    return dynamic_cast<const TWinControl*>(c);
}

// The widget of the library's outermost window: a form, or the root inside a host.
QWidget* OutermostWidget(const TControl& control) {
    const TWinControl* top = OutermostWindow(control);
    return top && top->Peer() ? static_cast<QWidget*>(top->Peer()->NativeHandle()) : nullptr;
}

}  // namespace

QWindow* TopLevelWindowOf(const TControl& control) {
    QWidget* widget = OutermostWidget(control);
    return widget ? widget->window()->windowHandle() : nullptr;
}

QPoint WindowPointOf(const TControl& control, int x, int y) {
    // Client origins are in the outermost window's client coordinates; a graphic control lies in
    // its parent's client area.
    QPoint p(x, y);
    if (const TWinControl* w = control.AsWindow()) {
        p += QPoint(w->ClientOrigin().x, w->ClientOrigin().y);
    } else if (const TWinControl* parent = control.Parent()) {
        p += QPoint(parent->ClientOrigin().x + control.Left(), parent->ClientOrigin().y + control.Top());
    }
    QWidget* widget = OutermostWidget(control);
    return widget ? widget->mapTo(widget->window(), p) : p;
}

void WheelAt(QWindow* window, QPoint at, int delta) {
    QWindowSystemInterface::handleWheelEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), QPoint(),
                                             QPoint(0, delta));
    QCoreApplication::processEvents();
}

void DoubleClickPressAt(QWindow* window, QPoint at) {
    static ulong timestamp = 1000000;
    const QPointF global = window->mapToGlobal(QPointF(at));
    const auto send = [&](Qt::MouseButtons buttons, QEvent::Type type) {
        timestamp += 10;  // well within the double-click time
        QWindowSystemInterface::handleMouseEvent(window, timestamp, QPointF(at), global, buttons, Qt::LeftButton, type);
        QCoreApplication::processEvents();
    };
    send(Qt::LeftButton, QEvent::MouseButtonPress);
    send(Qt::NoButton, QEvent::MouseButtonRelease);
    send(Qt::LeftButton, QEvent::MouseButtonPress);
    timestamp += 10000;  // the next click of a test starts afresh
}
