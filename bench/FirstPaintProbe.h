// Ends a start-up measurement at the first complete paint of a window: once the window and
// every visible widget in it have been painted, and the toolkit has finished that paint pass,
// the monotonic clock's time (as nanoseconds, in text) and the process's resident set (bytes) go
// to the file descriptor named by TAVIK_FIRST_PAINT_FD (else to the standard output), and the
// process ends at once, without its teardown. With TAVIK_FIRST_PAINT_STAY set the process stays,
// for a watch from outside (the X server's pixels), and no caret blinks: the picture settles.
#pragma once

// Watches the application's paint events; call once the QApplication exists.
void WatchForFirstCompletePaint();
