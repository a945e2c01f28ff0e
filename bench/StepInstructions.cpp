#include "StepInstructions.h"

#include <cstdio>

#include "StepSubject.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

int RunMeasuredSteps(const std::string& name, int count) {
    auto subject = MakeStepSubject(name);
    if (!subject) {
        std::fprintf(stderr, "unknown subject %s\n", name.c_str());
        return 2;
    }
    subject->Activate();
    // Glyphs rasterised, caches filled: the state of a control that has been used.
    for (int i = 0; i < 20; ++i) subject->Step();
    CALLGRIND_START_INSTRUMENTATION;
    // A few steps instrumented but not collected, so that the measured ones pay no first-run
    // costs of the instrumentation.
    for (int i = 0; i < 4; ++i) subject->Step();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i) subject->Step();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%s: %d steps, text length %d\n", name.c_str(), count, subject->TextLength());
    return 0;
}
