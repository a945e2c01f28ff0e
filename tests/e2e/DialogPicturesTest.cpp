// The example dialog (examples/dialog) as a user sees it on a real X server: in the Fusion and
// the Windows style, each with the default palette and a dark one and at a scale factor of 1.5,
// Fusion also at 2, with the amount disabled and in German, each with the amount focused by Tab
// as a user focuses it. Each picture must equal its stored rendering in
// tests/e2e/expected/ exactly (a tolerance of 0: Xvfb and the fonts render the same pixels every
// time); docs/ keeps a copy. Beyond the comparison each row checks what it is for.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ExampleOnXvfb.h"

namespace {

constexpr const char* DialogTitle = "Tavik dialog";

// The lowest row with ink (a pixel far darker than the white field) beside the focused units
// digit's box, as high as the box (the glyph cell), over the separator and the decimals: ".00"
// or ",00". A comma reaches below the digits' baseline, a full stop does not.
int LowestInkRightOfTheBox(const TImage& image) {
    const TWindowRect box = BoundsOf(image, kDefaultHighlight);
    int lowest = -1;
    for (int y = box.Y; y < box.Y + box.Height; ++y)
        for (int x = box.X + box.Width; x < box.X + 3 * box.Width && x < image.Width; ++x) {
            const uint32_t p = image.At(x, y);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300) lowest = y;
        }
    return lowest;
}

struct DialogRow {
    const char* name;  // what the row shows; the picture is docs/dialog-<name>.png
    std::vector<std::string> options;
    std::map<std::string, std::string> environment;
    std::function<void(const TImage&)> check;
};

void PrintTo(const DialogRow& row, std::ostream* os) { *os << row.name; }

class ExampleDialog : public testing::TestWithParam<DialogRow> {
protected:
    TImage Shown(const DialogRow& row) {
        std::vector<std::string> argv{TAVIK_DIALOG_PATH};
        argv.insert(argv.end(), row.options.begin(), row.options.end());
        if (!example_.Start(argv, DialogTitle, row.environment)) return {};
        // The line edit has the focus at first; two Tabs pass Qt's spin box to the amount.
        example_.Input().Tap("Tab");
        example_.Input().Tap("Tab");
        return example_.SteadyPicture();
    }

    TExampleOnXvfb example_{"ExampleDialog"};
};

TEST_P(ExampleDialog, ShowsItsStoredRendering) {
    const DialogRow& row = GetParam();
    const TImage shown = Shown(row);
    ASSERT_FALSE(shown.Pixels.empty()) << "the window \"" << DialogTitle << "\" did not appear";
    ASSERT_TRUE(example_.ShowsStoredRendering(shown, std::string("dialog-") + row.name + ".png"));
    row.check(shown);
}

INSTANTIATE_TEST_SUITE_P(
    E2E, ExampleDialog,
    testing::Values(DialogRow{"default",
                              {},
                              {},
                              [](const TImage& shown) {
                                  EXPECT_GT(Count(shown, kDefaultHighlight), 0)
                                      << "the focused digit's box in the palette's highlight";
                              }},
                    DialogRow{"dark",
                              {"--dark"},
                              {},
                              [](const TImage& shown) {
                                  EXPECT_GT(Count(shown, kDarkHighlight), 20)
                                      << "the focused digit's box in the dark highlight";
                                  EXPECT_EQ(Count(shown, kDefaultHighlight), 0);
                                  EXPECT_EQ(Count(shown, Rgb(0, 0, 255)), 0) << "no classic blue box";
                              }},
                    DialogRow{"disabled",
                              {"--disabled"},
                              {},
                              [](const TImage& shown) {
                                  // The amount's digits are drawn in the disabled group's Text, and no box.
                                  EXPECT_EQ(Count(shown, kDefaultHighlight), 0);
                                  const TImage normal = LoadPng(Expected("dialog-default.png").string());
                                  ASSERT_EQ(normal.Width, shown.Width);
                                  // Where the enabled amount draws black digits, the disabled one draws none.
                                  int blackThere = 0, blackHere = 0;
                                  const TWindowRect box = BoundsOf(normal, kDefaultHighlight);
                                  for (int y = box.Y; y < box.Y + box.Height; ++y)
                                      for (int x = box.X + box.Width; x < box.X + 3 * box.Width; ++x) {
                                          blackThere += normal.At(x, y) == Rgb(0, 0, 0);
                                          blackHere += shown.At(x, y) == Rgb(0, 0, 0);
                                      }
                                  EXPECT_GT(blackThere, 0);
                                  EXPECT_EQ(blackHere, 0) << "the disabled decimals are grey";
                              }},
                    DialogRow{"scale-2",
                              {},
                              {{"QT_SCALE_FACTOR", "2"}},
                              [](const TImage& shown) {
                                  const TImage normal = LoadPng(Expected("dialog-default.png").string());
                                  EXPECT_EQ(shown.Width, 2 * normal.Width);
                                  EXPECT_EQ(shown.Height, 2 * normal.Height);
                              }},
                    DialogRow{"scale-1.5",
                              {},
                              {{"QT_SCALE_FACTOR", "1.5"}},
                              [](const TImage& shown) {
                                  const TImage normal = LoadPng(Expected("dialog-default.png").string());
                                  EXPECT_NEAR(shown.Width, 1.5 * normal.Width, 1);
                                  EXPECT_NEAR(shown.Height, 1.5 * normal.Height, 1);
                              }},
                    DialogRow{"windows",
                              {"-style", "windows"},
                              {},
                              [](const TImage& shown) {
                                  EXPECT_GT(Count(shown, kDefaultHighlight), 0)
                                      << "the focused digit's box in the palette's highlight";
                                  const TImage fusion = LoadPng(Expected("dialog-default.png").string());
                                  EXPECT_GT(DifferingPixels(shown, fusion), 0) << "drawn by another style";
                              }},
                    DialogRow{"windows-dark",
                              {"-style", "windows", "--dark"},
                              {},
                              [](const TImage& shown) {
                                  EXPECT_GT(Count(shown, kDarkHighlight), 20)
                                      << "the focused digit's box in the dark highlight";
                                  EXPECT_EQ(Count(shown, Rgb(0, 0, 255)), 0) << "no classic blue box";
                              }},
                    DialogRow{"windows-scale-1.5",
                              {"-style", "windows"},
                              {{"QT_SCALE_FACTOR", "1.5"}},
                              [](const TImage& shown) {
                                  const TImage normal = LoadPng(Expected("dialog-windows.png").string());
                                  EXPECT_NEAR(shown.Width, 1.5 * normal.Width, 1);
                                  EXPECT_NEAR(shown.Height, 1.5 * normal.Height, 1);
                              }},
                    DialogRow{"german",
                              {"--lang", "de"},
                              {},
                              [](const TImage& shown) {
                                  const TImage normal = LoadPng(Expected("dialog-default.png").string());
                                  ASSERT_GT(Count(shown, kDefaultHighlight), 0);
                                  EXPECT_GT(LowestInkRightOfTheBox(shown), LowestInkRightOfTheBox(normal))
                                      << "a decimal comma reaches below the baseline where the full stop does not";
                              }}),
    [](const testing::TestParamInfo<DialogRow>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == '-' || c == '.') c = '_';
        return name;
    });

}  // namespace
