/*
 * Each test gets its own X server and demo process, and the demo is judged by comparing captures
 * of its window with reference pictures rendered offscreen. SetUp depends on its order: keyboard
 * layout and repeat rate must be in place before the demo starts, and the window's id and
 * position, found last, serve the capture and coordinate helpers. ShowsState polls until captures
 * and reference agree for a while, then passes on to the optional window dump; on failure it saves
 * both pictures of each differing spin edit and names them in the message.
 */
#include "DemoOnXvfb.h"

#include <cstdlib>
#include <filesystem>

#include "Polling.h"
#include "XCapture.h"

void TDemoOnXvfb::SetUp() {
    server_ = std::make_unique<TXvfbServer>();
    if (!layout_.empty()) {
        // Before the test's own connection reads the keyboard's mapping.
        TChildProcess setxkbmap({"setxkbmap", "-display", server_->DisplayName(), layout_}, {});
        ASSERT_EQ(setxkbmap.WaitForExit(20s), std::optional<int>(0)) << "setxkbmap " << layout_ << " failed";
    }
    x_ = std::make_unique<TXClient>(server_->DisplayName());
    input_ = std::make_unique<TXInput>(*x_);
    if (repeat_) input_->SetKeyboardRepeat(repeat_->DelayMs, repeat_->PerSecond);
    // The demo runs on the X server as a user's would: the test's offscreen platform is not its.
    demo_ = std::make_unique<TChildProcess>(
        std::vector<std::string>{TAVIK_DEMO_PATH},
        std::map<std::string, std::string>{{"DISPLAY", server_->DisplayName()}, {"QT_QPA_PLATFORM", ""}});
    // The wait also ends when the demo exits, so an early crash fails at once instead of after 20
    // s; an empty `found` then marks the failure.
    std::optional<TXWindow> found;
    ASSERT_TRUE(
        WaitUntil([&] { return (found = x_->FindMappedWindow(DemoTitle)).has_value() || !demo_->Running(); }, 20s) &&
        found)
        << "the window \"" << DemoTitle << "\" did not appear";
    window_ = *found;
    // Read only once: ScreenX and ScreenY add to this position, so they hold as long as the window
    // stays where it opened.
    windowRect_ = x_->Geometry(window_);
}

void TDemoOnXvfb::TearDown() {
    // A failed assertion in SetUp can return before the demo is created, and TearDown still runs
    // then.
    if (demo_) demo_->Stop();
}

TImage TDemoOnXvfb::SpinEditOnScreen(int n) const {
    const TWindowRect b = reference_.SpinEditBounds(n);
    return CaptureWindow(*x_, window_, b.X, b.Y, b.Width, b.Height);
}

::testing::AssertionResult TDemoOnXvfb::ShowsState(const TDemoState& expected, std::vector<int> spinEdits) {
    const auto references = reference_.Render(expected);
    if (spinEdits.empty())
        for (int n = 1; n <= TDemoState::SpinEditCount; ++n) spinEdits.push_back(n);
    auto matches = [&] {
        const TImage window = CaptureWindow(*x_, window_);
        for (int n : spinEdits) {
            const TWindowRect b = reference_.SpinEditBounds(n);
            if (window.Crop(b.X, b.Y, b.Width, b.Height) != references[size_t(n - 1)]) return false;
        }
        return true;
    };
    // A picture that is right for a moment and then changes again (a second step, a late
    // repaint) is not the state.
    int stableLooks = 0;
    // One mismatch resets the count, so seven matches, a miss and eight more matches take 16
    // looks.
    const bool settled = WaitUntil([&] {
        stableLooks = matches() ? stableLooks + 1 : 0;
        return stableLooks >= 8;
    });
    if (settled) {
        KeepWindowDump();
        return ::testing::AssertionSuccess();
    }

    auto failure = ::testing::AssertionFailure();
    failure << "the window does not show " << expected.Describe() << "\n";
    if (!demo_->Running()) failure << "the program has ended\n";
    // This is a new capture, taken after the last look, so a spin edit that has come right
    // meanwhile is left out of the message.
    const TImage window = CaptureWindow(*x_, window_);
    for (int n : spinEdits) {
        const TWindowRect b = reference_.SpinEditBounds(n);
        const TImage shown = window.Crop(b.X, b.Y, b.Width, b.Height);
        const int differing = DifferingPixels(shown, references[size_t(n - 1)]);
        if (differing == 0) continue;
        const std::string name = "TavikSpinEdit" + std::to_string(n);
        failure << name << ": " << differing << " pixels differ; shown " << SaveArtifact(shown, name + "-shown")
                << ", expected " << SaveArtifact(references[size_t(n - 1)], name + "-expected") << "\n";
    }
    return failure;
}

// TAVIK_E2E_WINDOW_DUMPS=<folder> keeps the whole window of every state a test reaches, so that
// two builds can be compared pixel for pixel beyond the spin edits.
void TDemoOnXvfb::KeepWindowDump() {
    const char* folder = std::getenv("TAVIK_E2E_WINDOW_DUMPS");
    if (!folder || !*folder) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, as in E2E/Suite.Case/0, which the path
    // would take for folders.
    for (char& c : test)
        if (c == '/') c = '_';
    std::filesystem::create_directories(folder);
    SavePng(CaptureWindow(*x_, window_),
            (std::filesystem::path(folder) / (test + "-" + std::to_string(++dumps_) + ".png")).string());
}

std::string TDemoOnXvfb::SaveArtifact(const TImage& image, const std::string& name) const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : test)
        if (c == '/') c = '_';
    // The absolute path goes into the failure message, so it can be opened from any working
    // directory.
    const std::filesystem::path dir = std::filesystem::absolute("e2e-artifacts") / test;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    SavePng(image, path);
    return path;
}
