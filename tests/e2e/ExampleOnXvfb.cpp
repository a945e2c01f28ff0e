/*
 * Runs an example program on a private X server and turns its window into pictures that tests
 * measure by colour or compare with stored ones. Start has to come first, as it creates the
 * connection, the process and the window id that input and capture work on. SteadyPicture then
 * waits for a picture that has stopped changing, and ShowsStoredRendering compares such a picture
 * with its file, saving it on a mismatch and refreshing the docs copy on a match.
 */
#include "ExampleOnXvfb.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "DocsPictures.h"
#include "Polling.h"
#include "XCapture.h"

int Count(const TImage& image, uint32_t colour) {
    int n = 0;
    for (uint32_t p : image.Pixels) n += p == colour;
    return n;
}

TWindowRect BoundsOf(const TImage& image, uint32_t colour) {
    // The bounds start inverted, so the first matching pixel sets all four, and right stays -1
    // when there is none. Matches at x = 3 and x = 7 give a width of 7 - 3 + 1 = 5.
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

std::filesystem::path Expected(const std::string& name) {
    return std::filesystem::path(TAVIK_SOURCE_DIR) / "tests/e2e/expected" / name;
}

TExampleOnXvfb::~TExampleOnXvfb() {
    // This runs before the members are destroyed, so the program ends while its X server still
    // exists.
    if (FProgram) FProgram->Stop();
}

bool TExampleOnXvfb::Start(const std::vector<std::string>& argv, const std::string& title,
                           const std::map<std::string, std::string>& environment) {
    FServer = std::make_unique<TXvfbServer>();
    FX = std::make_unique<TXClient>(FServer->DisplayName());
    // The program's own platform, not the test's; English numbers.
    std::map<std::string, std::string> variables{{"DISPLAY", FServer->DisplayName()},
                                                 {"QT_QPA_PLATFORM", ""},
                                                 {"LANG", "C.UTF-8"},
                                                 {"LC_ALL", ""},
                                                 {"LANGUAGE", ""},
                                                 {"QT_SCALE_FACTOR", ""}};
    // The caller's entries replace the defaults: a QT_SCALE_FACTOR of "2" takes the place of the
    // empty one.
    for (const auto& [k, v] : environment) variables[k] = v;
    // A file, not a pipe: a program that writes much is never held up by a test that reads late.
    FOutput.reset(std::tmpfile());
    FProgram = std::make_unique<TChildProcess>(argv, variables, -1, FOutput ? fileno(FOutput.get()) : -1);
    std::optional<TXWindow> found;
    if (!WaitUntil([&] { return (found = FX->FindMappedWindow(title)).has_value() || !FProgram->Running(); }, 20s) ||
        !found)
        return false;
    FWindow = *found;
    // The window takes the keyboard as it opens.
    (void)WaitUntil([&] { return FX->KeyboardFocus() != FX->Root(); });
    return true;
}

const TXInput& TExampleOnXvfb::Input() {
    // Created at the first use and then kept; it needs the connection that Start makes.
    if (!FInput) FInput = std::make_unique<TXInput>(*FX);
    return *FInput;
}

std::optional<int> TExampleOnXvfb::WaitForExit(std::chrono::milliseconds timeout) {
    if (!FProgram) return std::nullopt;
    return FProgram->WaitForExit(timeout);
}

std::string TExampleOnXvfb::Output() const {
    std::string text;
    if (!FOutput) return text;
    // The text's length so far is the next read offset: 5000 bytes are read from 0 and 4096, and
    // the read at 5000 returns 0 and ends the loop. Each call begins again at the start of the
    // file.
    char buffer[4096];
    // pread leaves the offset the program writes at alone.
    for (ssize_t n; (n = pread(fileno(FOutput.get()), buffer, sizeof buffer, off_t(text.size()))) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

TImage TExampleOnXvfb::SteadyPicture() const {
    if (!FWindow) return {};
    TImage last;
    int stable = 0;
    (void)WaitUntil([&] {
        TImage now = CaptureWindow(*FX, FWindow);
        // The first capture has only the empty picture to compare with and counts 0, so at least
        // nine equal captures are needed. Empty captures never count as stable.
        stable = !now.Pixels.empty() && now == last ? stable + 1 : 0;
        last = std::move(now);
        return stable >= 8;
    });
    // If the wait times out, this is the last capture, although it was not yet steady.
    return last;
}

::testing::AssertionResult TExampleOnXvfb::ShowsStoredRendering(const TImage& shown, const std::string& file) const {
    const TImage expected = LoadPng(Expected(file).string());
    const int differing = DifferingPixels(shown, expected);
    if (differing != 0)
        return ::testing::AssertionFailure() << differing << " pixels differ; shown " << Artifact(shown, file)
                                             << ", expected " << Expected(file).string();
    UpdateDocsPicture(shown, file);
    return ::testing::AssertionSuccess();
}

std::string TExampleOnXvfb::Artifact(const TImage& image, const std::string& name) const {
    const std::filesystem::path dir = std::filesystem::absolute("e2e-artifacts") / FArtifactFolder;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    SavePng(image, path);
    return path;
}
