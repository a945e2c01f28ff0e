// The measurements that take a process of their own: instructions per step (run under
// callgrind), resident memory per control and timer events while idle.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchPlatform.h"
#include "IdleTimerEvents.h"
#include "LayoutMemoryPerWidget.h"
#include "MemoryPerControl.h"
#include "StepInstructions.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: bench_probe steps <subject> <count>\n"
                 "       bench_probe memory ours|peer <count>\n"
                 "       bench_probe layout-memory ours|peer <count>   (Tavik::SpinBox or QDoubleSpinBox)\n"
                 "       bench_probe idle ours|peer <seconds>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string figure = argv[1], subject = argv[2];
    const int number = std::atoi(argv[3]);
    if (number <= 0) return Usage();
    if (figure == "steps") {
        StartPlatform();
        const int result = RunMeasuredSteps(subject, number);
        StopPlatform();
        return result;
    }
    const bool ours = subject == "ours";
    if (!ours && subject != "peer") return Usage();
    int qtArgc = 1;  // Qt sees only the program's name
    if (figure == "layout-memory") return MeasureLayoutMemoryPerWidget(qtArgc, argv, ours, number);
    if (figure == "memory")
        return ours ? MeasureOurMemoryPerControl(number) : MeasurePeerMemoryPerControl(qtArgc, argv, number);
    if (figure == "idle")
        return ours ? CountOurIdleTimerEvents(number) : CountPeerIdleTimerEvents(qtArgc, argv, number);
    return Usage();
}
