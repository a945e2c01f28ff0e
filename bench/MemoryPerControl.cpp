/*
 * Measures what further controls add to the memory of a window already on screen, for the class
 * library's spin edit and for Qt's spin box. Both paths take the same course: a window with one
 * control is shown and read, the rest are added, queued events are handled, and a second reading
 * goes to the shared report. Ours runs between StartPlatform and StopPlatform, the peer under a
 * QApplication of its own.
 */
#include "MemoryPerControl.h"

#include <QApplication>
#include <QWidget>
#include <malloc.h>

#include <cstdio>
#include <string>

#include "BenchForm.h"
#include "BenchPlatform.h"
#include "ControlGrid.h"
#include "GridSpinBox.h"
#include "GridSpinEdit.h"
#include "PeerSpinBox.h"
#include "ResidentMemory.h"
#include "TApplication.h"
#include "TTavikSpinEdit.h"

namespace {

struct TMemoryReading {
    long Resident;
    long Heap;  // in use, as the C library counts it
};

TMemoryReading ReadMemory() {
    const long resident = ResidentBytes();
    return TMemoryReading{resident, long(mallinfo2().uordblks)};
}

void Report(const char* subject, const TMemoryReading& before, const TMemoryReading& after, int count) {
    // The count must not be 0. A growth of 4096000 bytes over 1000 controls prints as 4096 each.
    std::printf("%s: resident %ld -> %ld bytes, %.0f bytes per control (heap %.0f)\n", subject, before.Resident,
                after.Resident, double(after.Resident - before.Resident) / count,
                double(after.Heap - before.Heap) / count);
}

}  // namespace

int MeasureOurMemoryPerControl(int count) {
    StartPlatform();
    const std::string text =
        "object MemoryForm: TBenchForm\n"
        "  ClientWidth = " +
        std::to_string(GridWindowWidth()) +
        "\n"
        "  ClientHeight = " +
        std::to_string(GridWindowHeight(count + 1)) +
        "\n"
        "  Color = clSilver\n"
        "  Font.Height = 17\n"
        "  Font.Name = 'Arial'\n"
        "end\n";
    // Application is the owner, so the form is not deleted here; StopPlatform destroys it.
    auto* form = new TBenchForm(Application, text);
    form->HandleNeeded();
    AddGridSpinEdit(*form, 0)->HandleNeeded();
    ShowAndActivate(*form);
    const TMemoryReading before = ReadMemory();
    // The form's window exists by now, so each new control gets its own only through HandleNeeded;
    // without the call the second reading would miss that memory.
    for (int i = 1; i <= count; ++i) AddGridSpinEdit(*form, i)->HandleNeeded();
    DrainEvents();
    const TMemoryReading after = ReadMemory();
    Report("ours", before, after, count);
    StopPlatform();
    return 0;
}

int MeasurePeerMemoryPerControl(int argc, char** argv, int count) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFont(PeerFont(15));
    window.resize(GridWindowWidth(), GridWindowHeight(count + 1));
    AddGridSpinBox(window, 0);
    ShowAndActivate(window);
    const TMemoryReading before = ReadMemory();
    for (int i = 1; i <= count; ++i) AddGridSpinBox(window, i);
    // The new boxes paint through queued events, which must be handled before the second reading.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const TMemoryReading after = ReadMemory();
    Report("peer", before, after, count);
    return 0;
}
