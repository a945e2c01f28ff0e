// A private X server for one test: Xvfb picks a free display itself (-displayfd), so tests
// that run in parallel never share one. No window manager runs on it.
#pragma once

#include <memory>
#include <string>

#include "ChildProcess.h"

class TXvfbServer {
public:
    static constexpr int ScreenWidth = 1024;
    static constexpr int ScreenHeight = 768;

    TXvfbServer();  // returns once the server accepts clients; throws when it does not start
    const std::string& DisplayName() const { return display_; }

private:
    std::unique_ptr<TChildProcess> process_;
    std::string display_;
};
