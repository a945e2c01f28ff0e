/*
 * Fills a grid layout with one kind of widget and compares the resident set before and after. The
 * first widget is added and shown before the first reading, which keeps one-time costs out of the
 * difference; only the later ones are divided by the count.
 */
#include "LayoutMemoryPerWidget.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QWidget>
#include <Tavik/SpinBox>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "BenchPlatform.h"
#include "ControlGrid.h"
#include "PeerSpinBox.h"

namespace {

long ResidentBytes() {
    // Returns free heap memory to the system, so that blocks already released do not count as
    // resident.
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The widget has no parent yet; adding it to the window's layout makes the window its owner.
QWidget* MakeWidget(bool ours) {
    if (ours) {
        auto* box = new Tavik::SpinBox;
        box->setRange(-10000, 10000);
        box->setDecimals(8);
        box->setThousandSeparator(u',');
        box->setIncrement(0.001);
        return box;
    }
    auto* box = new QDoubleSpinBox;
    ConfigurePeerSpinBox(*box, 8, 0.001);
    return box;
}

void Add(QGridLayout& grid, bool ours, int index) {
    grid.addWidget(MakeWidget(ours), index / GridColumns, index % GridColumns);
}

}  // namespace

int MeasureLayoutMemoryPerWidget(int argc, char** argv, bool ours, int count) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFont(PeerFont(15));
    auto* grid = new QGridLayout(&window);
    // Sized for the extra first widget too: a count of 1000 needs 1001 cells, so 41 rows of 26
    // pixels, 1066 in all.
    window.resize(GridWindowWidth(), GridWindowHeight(count + 1));
    Add(*grid, ours, 0);
    ShowAndActivate(window);
    const long before = ResidentBytes();
    for (int i = 1; i <= count; ++i) Add(*grid, ours, i);
    // Layout requests are posted events, so they must be handled before the repaint and the second
    // reading.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    window.repaint();
    const long after = ResidentBytes();
    std::printf("%s in a layout: resident %ld -> %ld bytes, %.0f bytes per widget\n", ours ? "ours" : "peer", before,
                after, double(after - before) / count);
    return 0;
}
