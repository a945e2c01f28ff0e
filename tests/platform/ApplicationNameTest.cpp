// A program of the class library names Qt's application after itself, not after the demo: its
// file (argv[0]), and the Title it sets once its windows are made. Qt takes the window class and
// the application's accessible name from these.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "TApplication.h"
#include "TestSupport.h"

namespace {

TEST(ApplicationName, IsTheProgramsFileAndThenItsTitle) {
    const QStringList arguments = QCoreApplication::arguments();
    ASSERT_FALSE(arguments.isEmpty());
    EXPECT_EQ(QFileInfo(arguments.front()).fileName().toStdString(), "platform_tests")
        << "the program's own file, not another's name";
    ASSERT_EQ(Application->Title, "TestApp");  // set by the tests' start-up, after the platform's
    auto form = ShowTestForm("object F: TTestForm\nend\n");
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "TestApp");
}

}  // namespace
