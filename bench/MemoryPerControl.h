// Resident memory per control: a large window is shown with one control (so that the toolkit,
// the fonts and the window's own buffers are in place), then `count` more controls configured
// like the demo's first one are added, shown and painted. The growth of the resident set,
// divided by the count, is the figure. The C library gives back what it can before each
// reading, for both alike.
#pragma once

// Prints the figure; 0 on success.
int MeasureOurMemoryPerControl(int count);
int MeasurePeerMemoryPerControl(int argc, char** argv, int count);
