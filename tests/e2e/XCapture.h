// Screenshots: what the X server shows in a part of a window (or of the screen), read with
// XGetImage.
#pragma once

#include "Image.h"
#include "XClient.h"

// A rectangle of the window's contents; an empty picture when the window is gone.
TImage CaptureWindow(const TXClient& x, TXWindow window, int left, int top, int width, int height);
TImage CaptureWindow(const TXClient& x, TXWindow window);
// What the screen shows there, other windows on top included.
TImage CaptureScreen(const TXClient& x, const TWindowRect& area);
