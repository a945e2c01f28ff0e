// The entry of the QML module's C++ tests: a QML program's own QGuiApplication on Qt's offscreen
// platform (no QApplication: nothing on this path may need one), English numbers.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
