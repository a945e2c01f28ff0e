// How a fuzz target reports a broken invariant: the message and the input's size on stderr,
// then abort, which libFuzzer records as a crash with the input saved.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void FuzzFailure(const std::string& message) {
    std::fprintf(stderr, "invariant broken: %s\n", message.c_str());
    std::abort();
}

#define FUZZ_CHECK(condition, message)                                             \
    do {                                                                           \
        if (!(condition)) FuzzFailure(std::string(#condition) + ": " + (message)); \
    } while (0)
