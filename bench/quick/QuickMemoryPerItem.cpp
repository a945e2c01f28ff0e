#include "QuickMemoryPerItem.h"

#include <QCoreApplication>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "QuickScenes.h"

namespace {

long ResidentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace

int MeasureQuickMemoryPerItem(bool ours, int count) {
    const std::unique_ptr<TQuickScene> scene = MakeQuickScene(ours, 1);
    if (!scene || !scene->Subject(0)) return 1;
    const long before = ResidentBytes();
    scene->SetCount(count + 1);
    scene->WaitForFrame();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (!scene->Subject(count)) return 1;
    const long after = ResidentBytes();
    std::printf("%s in a Grid: resident %ld -> %ld bytes, %.0f bytes per item\n", ours ? "ours" : "peer", before, after,
                double(after - before) / count);
    return 0;
}
