// The Qt Quick benchmarks, each in a process of its own: instructions per step (run under
// callgrind) and resident memory per item, our QML SpinBox against Qt Quick Controls' SpinBox.
// A QML program as any other: a QGuiApplication, the offscreen platform, Qt Quick's software
// scene graph, English numbers.
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QuickMemoryPerItem.h"
#include "QuickStepInstructions.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: quick_bench_probe steps ours|peer <count>\n"
                     "       quick_bench_probe memory ours|peer <count>   (in a Grid)\n");
        return 2;
    }
    const std::string figure = argv[1], subject = argv[2];
    const int count = std::atoi(argv[3]);
    if (count <= 0 || (subject != "ours" && subject != "peer")) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    int qtArgc = 1;  // Qt sees only the program's name
    QGuiApplication app(qtArgc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool ours = subject == "ours";
    if (figure == "steps") return RunMeasuredQuickSteps(ours, count);
    if (figure == "memory") return MeasureQuickMemoryPerItem(ours, count);
    return 2;
}
