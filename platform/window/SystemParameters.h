// System settings, as the toolkit reports them.
#pragma once

inline constexpr unsigned SPI_GETKEYBOARDSPEED = 10;
inline constexpr unsigned SPI_GETKEYBOARDDELAY = 22;

// SPI_GETKEYBOARDDELAY writes the keyboard delay setting, 0 (250 ms) to 3 (1 s), and
// SPI_GETKEYBOARDSPEED the keyboard speed setting, 0 to 31 (setting s: s + 1 repeats a second),
// into the uint16_t that pvParam points to. Returns false, writing nothing, when the
// setting cannot be read (no display, say) or the action is unknown.
bool SystemParametersInfo(unsigned uiAction, unsigned uiParam, void* pvParam, unsigned fWinIni);

// Where the settings come from: the keyboard auto-repeat (delay and interval in milliseconds)
// that the backend reports, or false when it cannot be read. Tests install a source of their
// own; null restores the backend's.
using TKeyboardRepeatSource = bool (*)(unsigned& delayMs, unsigned& intervalMs);
void SetKeyboardRepeatSource(TKeyboardRepeatSource source);
