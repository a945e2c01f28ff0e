#include "KeyboardRepeat.h"

#include <algorithm>
#include <cmath>

#include "SystemParameters.h"
#include "TApplication.h"

uint16_t InitialRepeatDelay = 0;
uint16_t RepeatInterval = 0;

void RegisterKelvorResources();

void ReadKeyboardRepeatSettings() {
    InitialRepeatDelay = 0;
    SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &InitialRepeatDelay, 0);
    InitialRepeatDelay = uint16_t((std::min<uint16_t>(InitialRepeatDelay, 3) + 1) * 250);
    RepeatInterval = 0;
    SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &RepeatInterval, 0);
    // nearbyint rounds an exact half to the even neighbour: speed 15 gives 62, not 63.
    RepeatInterval = uint16_t(std::nearbyint(1000.0 / (std::min<uint16_t>(RepeatInterval, 31) + 1)));
}

namespace {

// The module's start-up: its glyphs become loadable resources, then the settings are read.
void StartKelvor() {
    RegisterKelvorResources();
    ReadKeyboardRepeatSettings();
}

const bool started = (RegisterStartupRoutine(StartKelvor), true);

}  // namespace
