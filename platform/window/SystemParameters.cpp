/*
 * Answers keyboard repeat queries by reading milliseconds from the installed source, or else the
 * backend, and converting them to the system's small setting numbers.
 */
#include "SystemParameters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Backend.h"

static TKeyboardRepeatSource gSource = nullptr;

// Leaves both outputs untouched on failure, including when no backend is installed, where
// Backend() would throw.
static bool ReadBackendKeyboardRepeat(unsigned& delayMs, unsigned& intervalMs) {
    TKeyboardRepeatRate repeat;
    if (!BackendInstalled() || !Backend().ReadKeyboardRepeat(repeat)) return false;
    delayMs = repeat.DelayMs;
    intervalMs = repeat.IntervalMs;
    return true;
}

void SetKeyboardRepeatSource(TKeyboardRepeatSource source) { gSource = source; }

bool SystemParametersInfo(unsigned uiAction, unsigned, void* pvParam, unsigned) {
    if (!pvParam || (uiAction != SPI_GETKEYBOARDDELAY && uiAction != SPI_GETKEYBOARDSPEED)) return false;
    unsigned delay = 0, interval = 0;
    if (!(gSource ? gSource : ReadBackendKeyboardRepeat)(delay, interval)) return false;
    // A 500 ms delay gives 2 - 1 = 1; a delay of 0 gives -1, clamped to 0.
    int setting;
    if (uiAction == SPI_GETKEYBOARDDELAY) {
        // Settings 0..3 stand for 250 ms steps from 250 ms.
        setting = std::clamp(int(std::lround(delay / 250.0)) - 1, 0, 3);
    } else {
        // Setting s repeats about s + 1 times a second.
        if (interval == 0) return false;
        // 33 ms gives 30 - 1 = 29; 20 ms gives 49, clamped to 31.
        setting = std::clamp(int(std::lround(1000.0 / interval)) - 1, 0, 31);
    }
    *static_cast<uint16_t*>(pvParam) = uint16_t(setting);
    return true;
}
