// The library's windows and its start are refused off the GUI thread, as Qt refuses widgets
// there: the program stops at once with a message that says why, instead of corrupting the
// windows of the GUI thread (its device contexts and caches are not synchronised).
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <thread>

#include "RowName.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

void OffTheGuiThread(const std::function<void()>& f) { std::thread(f).join(); }

struct Entry {
    const char* name;
    std::function<void()> enter;
};

TAVIK_PRINTS_ITS_NAME(Entry)

const Entry kEntries[] = {
    {"a_form_window",
     [] {
         OffTheGuiThread([] {
             auto* form = new TTestForm(Application, "object F: TTestForm\nend\n");
             form->HandleNeeded();
         });
     }},
    {"the_library_started_under_the_program_application",
     [] {
         // The program runs a QApplication of its own, and a worker starts the library.
         Application->Shutdown();
         static int argc = 1;
         static char name[] = "platform_tests";
         static char* argv[] = {name, nullptr};
         new QApplication(argc, argv);
         OffTheGuiThread([] { Application->Initialize(); });
     }},
};

class GuiThreadDeathTest : public testing::TestWithParam<Entry> {};

TEST_P(GuiThreadDeathTest, OffTheGuiThreadStopsTheProgramSayingWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GetParam().enter(), "must be created in the GUI thread");
}

INSTANTIATE_TEST_SUITE_P(Entries, GuiThreadDeathTest, testing::ValuesIn(kEntries), RowName());

}  // namespace
