// The peer's start-up with N QDoubleSpinBoxes on one window (bench/ControlGrid.h), up to its
// first complete paint:  startup_grid_peer N
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "ControlGrid.h"
#include "FirstPaintProbe.h"
#include "GridSpinBox.h"
#include "PeerSpinBox.h"

int main(int argc, char** argv) {
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: startup_grid_peer <number of spin boxes>\n");
        return 2;
    }
    int qtArgc = 1;  // Qt sees only the program's name
    QApplication app(qtArgc, argv);
    WatchForFirstCompletePaint();
    QWidget window;
    window.setFont(PeerFont(15));
    window.resize(GridWindowWidth(), GridWindowHeight(count));
    for (int i = 0; i < count; ++i) AddGridSpinBox(window, i);
    window.show();
    return app.exec();
}
