// The entry of the lifecycle tests: no QApplication of its own, as each test makes one; the
// library's error reports are kept instead of shown in a message box.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "ReportCatcher.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    CatchLibraryReports();
    // The widgets follow the locale: the tests' numbers are English whatever the machine's is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const int result = RUN_ALL_TESTS();
    for (const std::string& report : TakeLibraryReports()) {
        std::fprintf(stderr, "unexpected report: %s\n", report.c_str());
        return 1;
    }
    return result;
}
