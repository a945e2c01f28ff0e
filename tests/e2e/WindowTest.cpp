// The window as it opens: title, size, place, fixed frame without minimise and maximise, and
// the first spin edit with the focus.
#include <algorithm>

#include "DemoOnXvfb.h"
#include "DocsPictures.h"
#include "XCapture.h"

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr unsigned long MwmHintsFunctions = 1, MwmHintsDecorations = 2;
// These bits are looked up in the property's second item, the decoration bits below in its third.
constexpr unsigned long MwmFuncMinimize = 8, MwmFuncMaximize = 16, MwmFuncClose = 32;
constexpr unsigned long MwmDecorTitle = 8, MwmDecorMenu = 16, MwmDecorMinimize = 32, MwmDecorMaximize = 64;

constexpr uint32_t Blue = 0xFF0000FF;

}  // namespace

using TDemoWindow = TDemoOnXvfb;

TEST_F(TDemoWindow, IsTheFixedCentredWindowTitledTavikSpinEditDemo) {
    EXPECT_EQ(x_->Title(window_), DemoTitle);
    EXPECT_EQ(windowRect_.Width, 612);
    EXPECT_EQ(windowRect_.Height, 413);
    // Centred to the pixel, an odd remainder either way.
    EXPECT_LE(std::abs(2 * windowRect_.X + windowRect_.Width - TXvfbServer::ScreenWidth), 1)
        << "left " << windowRect_.X;
    // Doubling avoids half pixels. On a screen 768 high, for example, the exact top would be
    // 177.5: 177 gives -1 and 178 gives 1, and both pass.
    EXPECT_LE(std::abs(2 * windowRect_.Y + windowRect_.Height - TXvfbServer::ScreenHeight), 1)
        << "top " << windowRect_.Y;

    const std::optional<TSizeHints> size = x_->NormalHints(window_);
    ASSERT_TRUE(size) << "no WM_NORMAL_HINTS";
    // Equal minimum and maximum are what makes the size fixed. A limit the window does not state
    // reads as 0 and fails too.
    EXPECT_EQ(size->MinWidth, 612);
    EXPECT_EQ(size->MinHeight, 413);
    EXPECT_EQ(size->MaxWidth, 612);
    EXPECT_EQ(size->MaxHeight, 413);

    const std::vector<unsigned long> mwm = x_->CardinalProperty(window_, "_MOTIF_WM_HINTS");
    // Flags, functions and decorations are read below as items 0, 1 and 2.
    ASSERT_GE(mwm.size(), 3u) << "no _MOTIF_WM_HINTS";
    // The functions item counts only when its flag is set; otherwise its bits would say nothing
    // about the buttons. The same holds for the decorations below.
    ASSERT_TRUE(mwm[0] & MwmHintsFunctions);
    EXPECT_FALSE(mwm[1] & MwmFuncMinimize) << "functions " << mwm[1];
    EXPECT_FALSE(mwm[1] & MwmFuncMaximize) << "functions " << mwm[1];
    EXPECT_TRUE(mwm[1] & MwmFuncClose) << "functions " << mwm[1];
    ASSERT_TRUE(mwm[0] & MwmHintsDecorations);
    EXPECT_FALSE(mwm[2] & MwmDecorMinimize) << "decorations " << mwm[2];
    EXPECT_FALSE(mwm[2] & MwmDecorMaximize) << "decorations " << mwm[2];
    EXPECT_TRUE(mwm[2] & MwmDecorTitle) << "decorations " << mwm[2];
    EXPECT_TRUE(mwm[2] & MwmDecorMenu) << "decorations " << mwm[2];

    // Without this protocol a window manager has no way to ask for a close and would cut the
    // program's connection instead.
    const std::vector<std::string> protocols = x_->Protocols(window_);
    EXPECT_NE(std::find(protocols.begin(), protocols.end(), "WM_DELETE_WINDOW"), protocols.end());
}

TEST_F(TDemoWindow, OpensWithTheBlueBoxOnTheThirdDecimalOfTheFirstSpinEdit) {
    // Comes first so that the picture for the docs is taken of a window that is already painted.
    ASSERT_TRUE(ShowsState(TDemoState::AtStart()));
    UpdateDocsPicture(CaptureWindow(*x_, window_), "demo.png");

    // Client (75, 2)-(82, 18) inclusive, inside the one-pixel border.
    const TImage first = SpinEditOnScreen(1);
    // The picture includes the border, so each client coordinate moves by one: 75 to 82 becomes 76
    // to 83, and 2 to 18 becomes 3 to 19.
    auto inBox = [](int x, int y) { return x >= 76 && x <= 83 && y >= 3 && y <= 19; };
    int white = 0;
    for (int y = 0; y < first.Height; ++y)
        for (int x = 0; x < first.Width; ++x) {
            if (!inBox(x, y)) {
                EXPECT_NE(first.At(x, y), Blue) << "blue outside the box at " << x << ", " << y;
                continue;
            }
            // Adds 1 for each white pixel. The box's edge has to be blue, so in a passing run the
            // white ones lie inside it.
            white += first.At(x, y) == 0xFFFFFFFF;
            if (x == 76 || x == 83 || y == 3 || y == 19) {
                EXPECT_EQ(first.At(x, y), Blue) << "box edge at " << x << ", " << y;
            }
        }
    // Asks for more than a few stray pixels, so that an empty blue box does not pass.
    EXPECT_GT(white, 10) << "no white digit in the box";
    for (int n = 2; n <= TDemoState::SpinEditCount; ++n) {
        const TImage other = SpinEditOnScreen(n);
        // Only the spin edit with the focus may show the box, so a single blue pixel in another
        // one is a failure.
        EXPECT_EQ(std::count(other.Pixels.begin(), other.Pixels.end(), Blue), 0)
            << "TavikSpinEdit" << n << " shows a blue box";
    }
}
