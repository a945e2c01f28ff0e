// Instructions per step, counted by valgrind's callgrind: the steps run with instrumentation
// off until the measured ones, so that start-up costs neither time nor counts.
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no bench_probe steps ours 200
// The collected total (callgrind's "summary" line) divided by the count is the figure.
#pragma once

#include <string>

// Warms the subject up, then runs `count` steps with collection on. 0, or 2 for an unknown
// subject.
int RunMeasuredSteps(const std::string& subject, int count);
