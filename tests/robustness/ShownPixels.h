// Whether a window shows what a full repaint of its present state draws: the pixels the user
// sees of it (its border and client area, less what its parents cut off, the windows above it
// and its own windowed children cover, and the toolkit's own windows over it) are copied, the
// window is invalidated and repainted, and the two are compared. The window is left repainted.
// Every read goes through ClientPixels (TestSupport.h).
#pragma once

#include <string>

class TWinControl;

// Empty when the shown pixels equal the repainted ones; otherwise where and how they differ.
std::string StalePixels(TWinControl& window);
