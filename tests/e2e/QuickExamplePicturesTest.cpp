// The Qt Quick example (examples/quick) as a user sees it on a real X server: three Tavik
// SpinBoxes beside a Qt Quick Controls SpinBox, the amount focused, with the default palette and a
// dark one. Each picture must equal its stored rendering in tests/e2e/expected/ exactly; docs/
// keeps a copy. Beyond the comparison each row checks the colours it is for. The pictures are
// taken with Qt Quick's software scene graph: on the X server's OpenGL, Qt Quick's own text (the
// labels, Qt's SpinBox) differs by a few antialiased pixels from run to run. The items' pixels
// are the library's and the same on either: a run on OpenGL is held to that.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ExampleOnXvfb.h"

namespace {

constexpr const char* WindowTitle = "Tavik Quick";

constexpr uint32_t kDarkBase = Rgb(35, 35, 35);

struct QuickRow {
    const char* name;  // what the row shows; the picture is docs/quick-<name>.png
    std::vector<std::string> options;
    std::function<void(const TImage&)> check;
};

void PrintTo(const QuickRow& row, std::ostream* os) { *os << row.name; }

class QuickExample : public testing::TestWithParam<QuickRow> {
protected:
    TImage Shown(const QuickRow& row, const std::string& sceneGraph = "software") {
        std::vector<std::string> argv{TAVIK_QUICK_EXAMPLE_PATH};
        argv.insert(argv.end(), row.options.begin(), row.options.end());
        // The window takes the keyboard as it opens: the amount shows its focused digit.
        if (!example_.Start(argv, WindowTitle, {{"QT_QUICK_BACKEND", sceneGraph}})) return {};
        return example_.SteadyPicture();
    }

    TExampleOnXvfb example_{"QuickExample"};
};

TEST_P(QuickExample, ShowsItsStoredRendering) {
    const QuickRow& row = GetParam();
    const TImage shown = Shown(row);
    ASSERT_FALSE(shown.Pixels.empty()) << "the window \"" << WindowTitle << "\" did not appear";
    ASSERT_TRUE(example_.ShowsStoredRendering(shown, std::string("quick-") + row.name + ".png"));
    row.check(shown);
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
        << "shown " << example_.Artifact(shown, std::string("quick-") + row.name + "-opengl.png");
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
