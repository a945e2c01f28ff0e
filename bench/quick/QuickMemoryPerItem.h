// Resident memory per QML spin box: a window shows one in a Grid (so that Qt Quick, the style,
// the fonts and the window's own buffers are in place), then `count` more are made by its
// Repeater, laid out and rendered. The growth of the resident set, divided by the count, is the
// figure. The C library gives back what it can before each reading, for both alike.
#pragma once

int MeasureQuickMemoryPerItem(bool ours, int count);
