// Shows a window and waits until the window system has made it the active one.
#pragma once

#include <QApplication>
#include <QWidget>

inline bool ShowActive(QWidget& window) {
    window.show();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) {
        window.activateWindow();
        QApplication::processEvents();
    }
    return QApplication::activeWindow() == &window;
}
