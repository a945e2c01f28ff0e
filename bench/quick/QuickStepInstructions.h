// Instructions per step of a QML spin box, counted by valgrind's callgrind: increase(), the way
// a program steps either subject, then the frame that shows it (the scene graph's software
// renderer on the offscreen platform), with collection on only around the measured steps.
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no quick_bench_probe steps ours 200
#pragma once

int RunMeasuredQuickSteps(bool ours, int count);
