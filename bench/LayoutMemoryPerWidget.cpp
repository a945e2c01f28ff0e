#include "LayoutMemoryPerWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "BenchPlatform.h"
#include "LayoutGrid.h"

namespace {

long ResidentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

int MeasureLayoutMemoryPerWidget(int argc, char** argv, bool ours, int count) {
    QApplication app(argc, argv);
    QWidget window;
    QGridLayout* grid = MakeLayoutGridWindow(window, count + 1);
    AddToLayoutGrid(*grid, ours, 0);
    ShowAndActivate(window);
    const long before = ResidentBytes();
    for (int i = 1; i <= count; ++i) AddToLayoutGrid(*grid, ours, i);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    window.repaint();
    const long after = ResidentBytes();
    std::printf("%s in a layout: resident %ld -> %ld bytes, %.0f bytes per widget\n", ours ? "ours" : "peer", before,
                after, double(after - before) / count);
    return 0;
}
