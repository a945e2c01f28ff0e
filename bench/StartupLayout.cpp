// The start-up with N widgets in a grid layout (bench/LayoutGrid.h), Tavik::SpinBox or Qt's
// QDoubleSpinBox, up to the first complete paint:  startup_layout_ours N, startup_layout_peer N
#include <QGridLayout>
#include <QWidget>

#include "LayoutGrid.h"
#include "QtStartupProbe.h"

#ifndef TAVIK_LAYOUT_OURS
#error "TAVIK_LAYOUT_OURS names the side: 1 for Tavik::SpinBox, 0 for QDoubleSpinBox"
#endif

int main(int argc, char** argv) {
    return RunQtStartupProbe(argc, argv, "widgets", [](QWidget& window, int count) {
        QGridLayout* grid = MakeLayoutGridWindow(window, count);
        for (int i = 0; i < count; ++i) AddToLayoutGrid(*grid, TAVIK_LAYOUT_OURS, i);
    });
}
