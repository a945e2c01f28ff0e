// The entry of the widget's tests: a Qt program as any other, with its own QApplication on Qt's
// offscreen platform and no call into the class library; the widgets start it themselves. Only
// the library's error report is caught, so that an unexpected one fails the test instead of
// blocking it with a message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdlib>

#include "ReportCatcher.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The widgets follow the locale: the tests' numbers are English whatever the machine's is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CatchLibraryReports();
    return RUN_ALL_TESTS();
}
