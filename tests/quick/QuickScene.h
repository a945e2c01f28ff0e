// A scene of the module's items, loaded as a QML program loads its main file, with the build
// tree's module on the engine's import path: its one window, or null when it did not load.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>

inline QQuickWindow* LoadQuickScene(QQmlApplicationEngine& engine, const char* qml) {
    engine.addImportPath(QStringLiteral(TAVIK_QML_IMPORT_DIR));
    engine.loadData(qml);
    if (engine.rootObjects().size() != 1) return nullptr;
    return qobject_cast<QQuickWindow*>(engine.rootObjects().first());
}
