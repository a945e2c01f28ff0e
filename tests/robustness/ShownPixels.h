// Whether a window shows what a full repaint of its present state draws: the pixels it shows
// (its border and client area, as far as its parents let them be seen, less what its own
// windowed children cover) are copied, the window is invalidated and repainted, and the two
// are compared. The window is left repainted. Every read goes through ClientPixel.
#pragma once

#include <string>

class TWinControl;

// Empty when the shown pixels equal the repainted ones; otherwise where and how they differ.
std::string StalePixels(TWinControl& window);
