// The keyboard's repeat delay and rate, read once when the program starts; the spin buttons
// repeat at them.
#pragma once

#include <cstdint>

// Milliseconds from a press to the first repeated step; 0 until the settings are read.
extern uint16_t InitialRepeatDelay;
// Milliseconds between repeated steps; 0 until the settings are read.
extern uint16_t RepeatInterval;

// The module's start-up routine: reads the system's keyboard delay (0..3: 250 to 1000 ms) and
// speed (0..31: 1000 / (speed + 1) ms, an exact half going to the even neighbour). Settings that
// cannot be read count as 0; settings out of range are held within 0..3 and 0..31.
void ReadKeyboardRepeatSettings();
