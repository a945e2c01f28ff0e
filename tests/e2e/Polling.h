// Bounded waiting: the program under test runs at its own pace, so the tests look again and
// again until what they wait for is there, and give up after a generous bound.
#pragma once

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

template <class Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds timeout = 10s, std::chrono::milliseconds step = 15ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (ready()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(step);
    }
}
