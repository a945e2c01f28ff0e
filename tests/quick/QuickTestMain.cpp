// The entry of the Qt Quick Test cases of the QML module: a QML program as any other, on a plain
// QGuiApplication (nothing may need a QApplication), with the build tree's module on the engine's
// import path and English numbers whatever the machine's locale.
#include <QLocale>
#include <QQmlEngine>
#include <QtQuickTest>

class TQuickTestSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral(TAVIK_QML_IMPORT_DIR)); }
};

QUICK_TEST_MAIN_WITH_SETUP(quick, TQuickTestSetup)

#include "QuickTestMain.moc"
