/*
 * Checks the count before Qt is started, then runs one window, filled by the caller, in the event
 * loop.
 */
#include "QtStartupProbe.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "FirstPaintProbe.h"

int RunQtStartupProbe(int argc, char** argv, const char* controls,
                      const std::function<void(QWidget& window, int count)>& fill) {
    // atoi gives 0 for text that does not start with a number, so that too ends at the usage.
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s <number of %s>\n", argv[0], controls);
        return 2;
    }
    int qtArgc = 1;  // Qt sees only the program's name
    QApplication app(qtArgc, argv);
    WatchForFirstCompletePaint();
    QWidget window;
    fill(window, count);
    window.show();
    return app.exec();
}
