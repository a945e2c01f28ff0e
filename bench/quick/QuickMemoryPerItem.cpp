/*
 * Prints how much resident memory grows per added subject, reading it before and after the
 * Repeater's count is raised.
 */
#include "QuickMemoryPerItem.h"

#include <QCoreApplication>
#include <cstdio>

#include "QuickScenes.h"
#include "ResidentMemory.h"

int MeasureQuickMemoryPerItem(bool ours, int count) {
    const std::unique_ptr<TQuickScene> scene = MakeQuickScene(ours, 1);
    if (!scene || !scene->Subject(0)) return 1;
    const long before = ResidentBytes();
    // One item is there already, so `count` more make count + 1, the last at index `count`.
    scene->SetCount(count + 1);
    scene->WaitForFrame();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (!scene->Subject(count)) return 1;
    const long after = ResidentBytes();
    std::printf("%s in a Grid: resident %ld -> %ld bytes, %.0f bytes per item\n", ours ? "ours" : "peer", before, after,
                double(after - before) / count);
    return 0;
}
