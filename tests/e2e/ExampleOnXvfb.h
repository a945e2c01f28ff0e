// TExampleOnXvfb: an example program (the Qt dialog, the Qt Quick window) on a fresh X server of
// its own, with its own platform and English numbers, and the pictures of its window: the one it
// shows once it stays the same for a moment, compared exactly with its stored rendering in
// tests/e2e/expected/ (docs/ keeps a copy). The colours the examples' pictures are checked for
// come with it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "Image.h"
#include "XClient.h"
#include "XInput.h"
#include "XvfbServer.h"

constexpr uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// Fusion's highlight (the style on a bare X server, and Qt Quick Controls' on Linux) and the
// examples' dark one.
inline constexpr uint32_t kDefaultHighlight = Rgb(48, 140, 198);
inline constexpr uint32_t kDarkHighlight = Rgb(42, 130, 218);

int Count(const TImage& image, uint32_t colour);
// The bounds of the pixels of one colour (the focused digit's box); Width 0 when there are none.
TWindowRect BoundsOf(const TImage& image, uint32_t colour);
std::filesystem::path Expected(const std::string& name);

class TExampleOnXvfb {
public:
    // Failures leave their pictures in e2e-artifacts/<artifactFolder>/.
    explicit TExampleOnXvfb(std::string artifactFolder) : FArtifactFolder(std::move(artifactFolder)) {}
    ~TExampleOnXvfb();

    // Starts the program (argv[0]) with the environment's variables over the defaults, and waits
    // until its window titled `title` is mapped and the keyboard focus is in it; false when no
    // such window came.
    bool Start(const std::vector<std::string>& argv, const std::string& title,
               const std::map<std::string, std::string>& environment = {});
    const TXInput& Input();
    // The program's exit code once it has ended within the timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    // What the program has written to its standard output.
    std::string Output() const;
    // The window's picture once it stays the same for a moment; empty when it has none.
    TImage SteadyPicture() const;
    // The picture equals tests/e2e/expected/<file> pixel for pixel; docs/<file> is brought up to
    // date with it then.
    ::testing::AssertionResult ShowsStoredRendering(const TImage& shown, const std::string& file) const;
    // Writes a picture next to the test's output, for a person to look at after a failure.
    std::string Artifact(const TImage& image, const std::string& name) const;

private:
    std::string FArtifactFolder;
    std::unique_ptr<TXvfbServer> FServer;
    std::unique_ptr<TXClient> FX;
    std::unique_ptr<TXInput> FInput;
    std::unique_ptr<FILE, int (*)(FILE*)> FOutput{nullptr, &std::fclose};
    std::unique_ptr<TChildProcess> FProgram;
    TXWindow FWindow = 0;
};
