// The README's run command: on a display it opens the demo's window; without one it runs the
// demo on Xvfb, saves a screenshot of the window, prints its path and ends the demo cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "DemoOnXvfb.h"
#include "Polling.h"
#include "ReferenceDemo.h"
#include "XClient.h"
#include "XvfbServer.h"

namespace {

const std::string Script = std::string(TAVIK_SOURCE_DIR) + "/scripts/run-demo.sh";

// Status stays -1 when the command could not be started or did not exit by itself.
struct TRun {
    int Status = -1;
    std::string Output;
};

TRun RunWithoutDisplay(const std::string& screenshot) {
    // DISPLAY is removed for this command only, not for the test process. The single quotes keep
    // paths with spaces whole, so a path must not contain one itself. 2>&1 is needed because popen
    // reads standard output alone.
    const std::string command = "env -u DISPLAY TAVIK_DEMO='" + std::string(TAVIK_DEMO_PATH) + "' TAVIK_SCREENSHOT='" +
                                screenshot + "' '" + Script + "' 2>&1";
    TRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // Longer lines arrive in pieces and are joined again in Output.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.Output += buffer;
    // Called after the output has been read to its end, so the command cannot block on a full
    // pipe. pclose then waits for it; an exit with 3 gives 3, an end by a signal gives -1.
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(RunDemoScript, WithoutADisplaySavesAScreenshotOfTheDemoAndEndsIt) {
    // mkdtemp replaces the X's in place, so this must be a writable array. The new directory rules
    // out a picture left by an earlier run.
    char dir[] = "/tmp/tavik-run-demo-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string screenshot = std::string(dir) + "/demo.png";
    const TRun run = RunWithoutDisplay(screenshot);

    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("No display"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Screenshot: " + screenshot + "\n"), std::string::npos) << run.Output;
    const TImage picture = LoadPng(screenshot);
    // An unreadable file loads as an empty picture and fails here, before the crops below rely on
    // the full size.
    ASSERT_EQ(picture.Width, 612) << "no picture of the window at " << screenshot;
    ASSERT_EQ(picture.Height, 413);
    // A picture of the painted window: every spin edit as it opens.
    TReferenceDemo reference;
    const auto expected = reference.Render(TDemoState::AtStart());
    for (int n = 1; n <= TDemoState::SpinEditCount; ++n) {
        const TWindowRect b = reference.SpinEditBounds(n);
        EXPECT_EQ(picture.Crop(b.X, b.Y, b.Width, b.Height), expected[size_t(n - 1)]) << "TavikSpinEdit" << n;
    }
    std::filesystem::remove_all(dir);
}

TEST(RunDemoScript, OnADisplayOpensTheWindowThere) {
    // Declared first and so destroyed last: the script and the client connection end while the
    // server still exists.
    TXvfbServer server;
    TXClient x(server.DisplayName());
    TChildProcess run({Script},
                      {{"DISPLAY", server.DisplayName()}, {"TAVIK_DEMO", TAVIK_DEMO_PATH}, {"QT_QPA_PLATFORM", ""}});
    // The wait also stops when the script exits, and the extra check of window turns that into an
    // immediate failure instead of one after 20 seconds.
    std::optional<TXWindow> window;
    ASSERT_TRUE(
        WaitUntil([&] { return (window = x.FindMappedWindow(DemoTitle)).has_value() || !run.Running(); }, 20s) &&
        window)
        << "no demo window on the display";
    x.SendDeleteWindow(*window);
    // The close request goes to the demo's window, yet it is the script whose exit is awaited, so
    // it must pass on a clean end as 0.
    EXPECT_EQ(run.WaitForExit(10s), std::optional<int>(0));
}
