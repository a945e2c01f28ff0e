// Steps measured under valgrind's callgrind, run with instrumentation off until the measured
// ones, so that start-up costs neither time nor counts:
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no <probe> steps ... <count>
// The collected total (callgrind's "summary" line) divided by the count is the figure.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

// Warms the subject up (glyphs rasterised, caches filled: the state of a control that has been
// used), takes a few steps instrumented but not collected, so that the measured ones pay no
// first-run costs of the instrumentation, then `count` collected steps. A template, so that the
// collected steps hold no call of the helper's own.
template <class Step>
void RunCollectedSteps(int count, Step step) {
    for (int i = 0; i < 20; ++i) step();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < 4; ++i) step();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i) step();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
}
