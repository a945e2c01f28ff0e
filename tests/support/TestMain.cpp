// The entry of every test program that needs the class library: the platform starts once on
// Qt's offscreen platform, with manual timers and recorded exception reports.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TApplication.h"
#include "TestSupport.h"

namespace {

class TPlatformEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        Application->Initialize();
        Application->Title = "TestApp";
        Application->ExceptionPresenter = [](const std::string& caption, const std::string& text) {
            Reports().push_back(TReport{caption, text});
        };
        SetTimerService(&Timers());
    }
    void TearDown() override {
        Application->Shutdown();  // the timers of the forms stop on the manual service
        SetTimerService(nullptr);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TPlatformEnvironment);
    return RUN_ALL_TESTS();
}
