// The peer's start-up with N QDoubleSpinBoxes on one window (bench/ControlGrid.h), up to its
// first complete paint:  startup_grid_peer N
#include <QWidget>

#include "ControlGrid.h"
#include "GridSpinBox.h"
#include "PeerSpinBox.h"
#include "QtStartupProbe.h"

int main(int argc, char** argv) {
    return RunQtStartupProbe(argc, argv, "spin boxes", [](QWidget& window, int count) {
        window.setFont(PeerFont(15));
        window.resize(GridWindowWidth(), GridWindowHeight(count));
        for (int i = 0; i < count; ++i) AddGridSpinBox(window, i);
    });
}
