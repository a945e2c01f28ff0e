/*
 * Ends the program through qFatal when called off the application's thread; while no application
 * object exists, the check passes on any thread.
 */
#include "QtGuiThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

void RequireGuiThread(const char* what) {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        qFatal("%s: the windows of the Tavik class library must be created in the GUI thread", what);
}

QWidget* InGuiThread(QWidget* parent, const char* what) {
    RequireGuiThread(what);
    return parent;
}
