// The entry of the widget's tests: a Qt program as any other, with its own QApplication on Qt's
// offscreen platform and no call into the class library; the widgets start it themselves. Only
// the library's error report is caught, so that an unexpected one fails the test instead of
// blocking it with a message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ReportCatcher.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    CatchLibraryReports();
    return RUN_ALL_TESTS();
}
