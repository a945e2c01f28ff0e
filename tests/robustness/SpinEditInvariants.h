// What must hold of a spin edit after any input whatever: its value inside its range and
// inside what a display text can show, the display text exactly the formatted value with only
// the padding that the active digit asks for at its left, at most MaxTextLength characters, and
// the active index where the layout's rule puts the active exponent.
#pragma once

#include <string>

class TTavikSpinEdit;

// Empty when everything holds; otherwise what is broken, with the control's state.
std::string BrokenInvariant(const TTavikSpinEdit& edit);

// The control's state in one line, for failure messages.
std::string DescribeState(const TTavikSpinEdit& edit);
