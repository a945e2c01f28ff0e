/*
 * Reads the resident set on either side of filling a layout, with the window and a first widget
 * already up, so that costs paid once fall before the first reading.
 */
#include "LayoutMemoryPerWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>
#include <cstdio>

#include "BenchPlatform.h"
#include "LayoutGrid.h"
#include "ResidentMemory.h"

int MeasureLayoutMemoryPerWidget(int argc, char** argv, bool ours, int count) {
    QApplication app(argc, argv);
    QWidget window;
    // One cell more than the count, for the widget at index 0: a count of 100 gives 5 rows, 130
    // pixels high.
    QGridLayout* grid = MakeLayoutGridWindow(window, count + 1);
    AddToLayoutGrid(*grid, ours, 0);
    ShowAndActivate(window);
    const long before = ResidentBytes();
    for (int i = 1; i <= count; ++i) AddToLayoutGrid(*grid, ours, i);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // Paints at once, so that memory taken by painting is in the second reading.
    window.repaint();
    const long after = ResidentBytes();
    std::printf("%s in a layout: resident %ld -> %ld bytes, %.0f bytes per widget\n", ours ? "ours" : "peer", before,
                after, double(after - before) / count);
    return 0;
}
