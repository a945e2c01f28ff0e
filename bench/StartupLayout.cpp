// The start-up with N widgets in a grid layout (bench/LayoutGrid.h), Tavik::SpinBox or Qt's
// QDoubleSpinBox, up to the first complete paint:  startup_layout_ours N, startup_layout_peer N
#include <QApplication>
#include <QGridLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "FirstPaintProbe.h"
#include "LayoutGrid.h"

#ifndef TAVIK_LAYOUT_OURS
#error "TAVIK_LAYOUT_OURS names the side: 1 for Tavik::SpinBox, 0 for QDoubleSpinBox"
#endif

int main(int argc, char** argv) {
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s <number of widgets>\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;  // Qt sees only the program's name
    QApplication app(qtArgc, argv);
    WatchForFirstCompletePaint();
    QWidget window;
    QGridLayout* grid = MakeLayoutGridWindow(window, count);
    for (int i = 0; i < count; ++i) AddToLayoutGrid(*grid, TAVIK_LAYOUT_OURS, i);
    window.show();
    return app.exec();
}
