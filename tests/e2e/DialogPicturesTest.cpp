// The example dialog (examples/dialog) as a user sees it on a real X server: in the Fusion and
// the Windows style, each with the default palette and a dark one and at a scale factor of 1.5,
// Fusion also at 2, with the amount disabled and in German, each with the amount focused by Tab
// as a user focuses it. Each picture must equal its stored rendering in
// tests/e2e/expected/ exactly (a tolerance of 0: Xvfb and the fonts render the same pixels every
// time); docs/ keeps a copy. Beyond the comparison each row checks what it is for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ChildProcess.h"
#include "DocsPictures.h"
#include "Image.h"
#include "Polling.h"
#include "XCapture.h"
#include "XClient.h"
#include "XInput.h"
#include "XvfbServer.h"

namespace {

constexpr const char* DialogTitle = "Tavik dialog";

constexpr uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Fusion's (the style on a bare X server) and the example's dark palette's highlight.
constexpr uint32_t kDefaultHighlight = Rgb(48, 140, 198);
constexpr uint32_t kDarkHighlight = Rgb(42, 130, 218);

int Count(const TImage& image, uint32_t colour) {
    int n = 0;
    for (uint32_t p : image.Pixels) n += p == colour;
    return n;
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

std::filesystem::path Expected(const std::string& name) {
    return std::filesystem::path(TAVIK_SOURCE_DIR) / "tests/e2e/expected" / name;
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
        server_ = std::make_unique<TXvfbServer>();
        x_ = std::make_unique<TXClient>(server_->DisplayName());
        input_ = std::make_unique<TXInput>(*x_);
        // English numbers unless the row asks otherwise; the program's own platform, not the test's.
        std::map<std::string, std::string> environment{{"DISPLAY", server_->DisplayName()},
                                                       {"QT_QPA_PLATFORM", ""},
                                                       {"LANG", "C.UTF-8"},
                                                       {"LC_ALL", ""},
                                                       {"LANGUAGE", ""},
                                                       {"QT_SCALE_FACTOR", ""}};
        for (const auto& [k, v] : row.environment) environment[k] = v;
        std::vector<std::string> argv{TAVIK_DIALOG_PATH};
        argv.insert(argv.end(), row.options.begin(), row.options.end());
        dialog_ = std::make_unique<TChildProcess>(argv, environment);
        std::optional<TXWindow> found;
        if (!WaitUntil([&] { return (found = x_->FindMappedWindow(DialogTitle)).has_value() || !dialog_->Running(); },
                       20s) ||
            !found)
            return {};
        window_ = *found;
        // The line edit has the focus at first; two Tabs pass Qt's spin box to the amount.
        (void)WaitUntil([&] { return x_->KeyboardFocus() != x_->Root(); });
        input_->Tap("Tab");
        input_->Tap("Tab");
        // The picture once it stays the same for a moment.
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
        if (dialog_) dialog_->Stop();
    }
    std::string Artifact(const TImage& image, const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::absolute("e2e-artifacts") / "ExampleDialog";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        SavePng(image, path);
        return path;
    }

    std::unique_ptr<TXvfbServer> server_;
    std::unique_ptr<TXClient> x_;
    std::unique_ptr<TXInput> input_;
    std::unique_ptr<TChildProcess> dialog_;
    TXWindow window_ = 0;
};

TEST_P(ExampleDialog, ShowsItsStoredRendering) {
    const DialogRow& row = GetParam();
    const std::string file = std::string("dialog-") + row.name + ".png";
    const TImage shown = Shown(row);
    ASSERT_FALSE(shown.Pixels.empty()) << "the window \"" << DialogTitle << "\" did not appear";
    const TImage expected = LoadPng(Expected(file).string());
    ASSERT_EQ(DifferingPixels(shown, expected), 0)
        << "shown " << Artifact(shown, file) << ", expected " << Expected(file).string();
    UpdateDocsPicture(shown, file);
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
