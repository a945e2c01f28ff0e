// A Qt Quick program with the QML module Tavik: a window with three Tavik SpinBoxes beside a Qt
// Quick Controls SpinBox (Main.qml). A QGuiApplication is all it needs. The module is found in
// the engine's import path: Qt's own QML folder, QML_IMPORT_PATH, or the folder the package
// names (Tavik_QML_IMPORT_DIR), which the build hands in.
// Options:
//   --dark   a dark palette for the window, which its items and controls take (Main.qml)
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QWindow>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TAVIK_QML_IMPORT_DIR));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/TavikQuickExample/Main.qml")));
    // The window asks for the keyboard as a dialog does when it opens: the amount has the focus.
    if (auto* window = qobject_cast<QWindow*>(engine.rootObjects().value(0))) window->requestActivate();
    return QGuiApplication::exec();
}
