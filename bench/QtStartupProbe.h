// The frame of a start-up probe in Qt widgets (<probe> N): N from the command line, else the
// usage and exit code 2; a QApplication that sees only the program's name; the first complete
// paint watched (FirstPaintProbe.h); and one window, which `fill` fills with the N controls,
// shown until the watch ends the process.
#pragma once

#include <functional>

class QWidget;

// `controls` names what N counts, for the usage ("spin boxes").
int RunQtStartupProbe(int argc, char** argv, const char* controls,
                      const std::function<void(QWidget& window, int count)>& fill);
