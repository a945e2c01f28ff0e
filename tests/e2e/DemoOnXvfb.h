// The fixture of the end-to-end tests: a fresh X server without a window manager, the real
// TavikDemo on it, the test's own connection for input and screenshots, and the reference
// rendering of the same form offscreen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DemoState.h"
#include "ReferenceDemo.h"
#include "XClient.h"
#include "XInput.h"
#include "XvfbServer.h"

inline constexpr const char* DemoTitle = "Tavik SpinEdit Demo";

struct TKeyboardRepeat {
    unsigned DelayMs;
    unsigned PerSecond;
};

class TDemoOnXvfb : public ::testing::Test {
protected:
    // The server's auto-repeat, set before the demo starts (it reads it at start-up), and its
    // keyboard layout ("fr", as setxkbmap names it; the server's own US one when empty).
    explicit TDemoOnXvfb(std::optional<TKeyboardRepeat> repeat = std::nullopt, std::string layout = {})
        : repeat_(repeat), layout_(std::move(layout)) {}
    void SetUp() override;
    void TearDown() override;

    // Screen coordinates of a point in the window's client area, or in spin edit n's client
    // area (inside its one-pixel border).
    int ScreenX(int clientX) const { return windowRect_.X + clientX; }
    int ScreenY(int clientY) const { return windowRect_.Y + clientY; }
    int SpinEditScreenX(int n, int x) const { return ScreenX(reference_.SpinEditBounds(n).X + 1 + x); }
    int SpinEditScreenY(int n, int y) const { return ScreenY(reference_.SpinEditBounds(n).Y + 1 + y); }

    TImage SpinEditOnScreen(int n) const;
    // Waits until the window shows the state, and keeps showing it for a moment: every spin edit,
    // or those named (from 1), where a window over the demo hides the others.
    ::testing::AssertionResult ShowsState(const TDemoState& expected, std::vector<int> spinEdits = {});

    // Writes a picture next to the test's output, for a person to look at after a failure.
    std::string SaveArtifact(const TImage& image, const std::string& name) const;

    std::unique_ptr<TXvfbServer> server_;
    std::unique_ptr<TXClient> x_;
    std::unique_ptr<TXInput> input_;
    std::unique_ptr<TChildProcess> demo_;
    TXWindow window_ = 0;
    TWindowRect windowRect_;
    TReferenceDemo reference_;

private:
    void KeepWindowDump();

    std::optional<TKeyboardRepeat> repeat_;
    std::string layout_;
    int dumps_ = 0;
};
