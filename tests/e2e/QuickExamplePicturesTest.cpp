// The Qt Quick example (examples/quick) as a user sees it on a real X server: three Tavik
// SpinBoxes beside a Qt Quick Controls SpinBox, the amount focused, with the default palette and a
// dark one. Each picture must equal its stored rendering in tests/e2e/expected/ exactly; docs/
// keeps a copy. Beyond the comparison each row checks the colours it is for. The pictures are
// taken with Qt Quick's software scene graph: on the X server's OpenGL, Qt Quick's own text (the
// labels, Qt's SpinBox) differs by a few antialiased pixels from run to run. The items' pixels
// are the library's and the same on either: a run on OpenGL is held to that.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "ChildProcess.h"
#include "DocsPictures.h"
#include "Image.h"
#include "Polling.h"
#include "XCapture.h"
#include "XClient.h"
#include "XvfbServer.h"

namespace {

constexpr const char* WindowTitle = "Tavik Quick";

constexpr uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Fusion's highlight (the style Qt Quick Controls take on Linux) and the example's dark one.
constexpr uint32_t kDefaultHighlight = Rgb(48, 140, 198);
constexpr uint32_t kDarkHighlight = Rgb(42, 130, 218);
constexpr uint32_t kDarkBase = Rgb(35, 35, 35);

int Count(const TImage& image, uint32_t colour) {
    int n = 0;
    for (uint32_t p : image.Pixels) n += p == colour;
    return n;
}

std::filesystem::path Expected(const std::string& name) {
    return std::filesystem::path(TAVIK_SOURCE_DIR) / "tests/e2e/expected" / name;
}

struct QuickRow {
    const char* name;  // what the row shows; the picture is docs/quick-<name>.png
    std::vector<std::string> options;
    std::function<void(const TImage&)> check;
};

void PrintTo(const QuickRow& row, std::ostream* os) { *os << row.name; }

class QuickExample : public testing::TestWithParam<QuickRow> {
protected:
    TImage Shown(const QuickRow& row, const std::string& sceneGraph = "software") {
        server_ = std::make_unique<TXvfbServer>();
        x_ = std::make_unique<TXClient>(server_->DisplayName());
        // The program's own platform and scene graph, not the test's; English numbers.
        const std::map<std::string, std::string> environment{{"DISPLAY", server_->DisplayName()},
                                                             {"QT_QPA_PLATFORM", ""},
                                                             {"QT_QUICK_BACKEND", sceneGraph},
                                                             {"LANG", "C.UTF-8"},
                                                             {"LC_ALL", ""},
                                                             {"LANGUAGE", ""},
                                                             {"QT_SCALE_FACTOR", ""}};
        std::vector<std::string> argv{TAVIK_QUICK_EXAMPLE_PATH};
        argv.insert(argv.end(), row.options.begin(), row.options.end());
        example_ = std::make_unique<TChildProcess>(argv, environment);
        std::optional<TXWindow> found;
        if (!WaitUntil([&] { return (found = x_->FindMappedWindow(WindowTitle)).has_value() || !example_->Running(); },
                       20s) ||
            !found)
            return {};
        window_ = *found;
        // The window takes the keyboard as it opens: the amount shows its focused digit.
        (void)WaitUntil([&] { return x_->KeyboardFocus() != x_->Root(); });
        TImage last;
        int stable = 0;
        (void)WaitUntil([&] {
            TImage now = CaptureWindow(*x_, window_);
            stable = !now.Pixels.empty() && now == last ? stable + 1 : 0;
            last = std::move(now);
            return stable >= 8;
        });
        return last;
    }
    void TearDown() override {
        if (example_) example_->Stop();
    }
    std::string Artifact(const TImage& image, const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::absolute("e2e-artifacts") / "QuickExample";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        SavePng(image, path);
        return path;
    }

    std::unique_ptr<TXvfbServer> server_;
    std::unique_ptr<TXClient> x_;
    std::unique_ptr<TChildProcess> example_;
    TXWindow window_ = 0;
};

TEST_P(QuickExample, ShowsItsStoredRendering) {
    const QuickRow& row = GetParam();
    const std::string file = std::string("quick-") + row.name + ".png";
    const TImage shown = Shown(row);
    ASSERT_FALSE(shown.Pixels.empty()) << "the window \"" << WindowTitle << "\" did not appear";
    const TImage expected = LoadPng(Expected(file).string());
    ASSERT_EQ(DifferingPixels(shown, expected), 0)
        << "shown " << Artifact(shown, file) << ", expected " << Expected(file).string();
    UpdateDocsPicture(shown, file);
    row.check(shown);
}

// The bounds of the pixels of one colour (the focused digit's box); Width 0 when there are none.
TWindowRect BoundsOf(const TImage& image, uint32_t colour) {
    int left = image.Width, top = image.Height, right = -1, bottom = -1;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (image.At(x, y) == colour) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

TEST_P(QuickExample, OnOpenGlShowsTheSameItemPixels) {
    const QuickRow& row = GetParam();
    const TImage shown = Shown(row, "");  // the scene graph Qt Quick picks: OpenGL on the X server
    ASSERT_FALSE(shown.Pixels.empty()) << "the window \"" << WindowTitle << "\" did not appear";
    const TImage expected = LoadPng(Expected(std::string("quick-") + row.name + ".png").string());
    ASSERT_EQ(shown.Width, expected.Width);
    ASSERT_EQ(shown.Height, expected.Height);
    // Around the amount's focused digit: inside the item, beside the labels' and Qt's text.
    const TWindowRect box = BoundsOf(expected, row.name == std::string("dark") ? kDarkHighlight : kDefaultHighlight);
    ASSERT_GT(box.Width, 0);
    const int left = box.X - 3 * box.Width, top = box.Y - 2, width = 7 * box.Width, height = box.Height + 4;
    EXPECT_EQ(DifferingPixels(shown.Crop(left, top, width, height), expected.Crop(left, top, width, height)), 0)
        << "shown " << Artifact(shown, std::string("quick-") + row.name + "-opengl.png");
}

INSTANTIATE_TEST_SUITE_P(E2E, QuickExample,
                         testing::Values(QuickRow{"default",
                                                  {},
                                                  [](const TImage& shown) {
                                                      EXPECT_GT(Count(shown, kDefaultHighlight), 20)
                                                          << "the amount's focused digit in the palette's highlight";
                                                  }},
                                         QuickRow{"dark",
                                                  {"--dark"},
                                                  [](const TImage& shown) {
                                                      EXPECT_GT(Count(shown, kDarkHighlight), 20)
                                                          << "the focused digit's box in the dark highlight";
                                                      EXPECT_EQ(Count(shown, kDefaultHighlight), 0);
                                                      EXPECT_EQ(Count(shown, Rgb(0, 0, 255)), 0) << "no classic blue";
                                                      EXPECT_GT(Count(shown, kDarkBase), 1000)
                                                          << "the fields in the dark Base";
                                                  }}),
                         [](const testing::TestParamInfo<QuickRow>& info) { return std::string(info.param.name); });

}  // namespace
