#include "MemoryPerControl.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QWidget>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "BenchForm.h"
#include "BenchPlatform.h"
#include "PeerSpinBox.h"
#include "TApplication.h"
#include "TTavikSpinEdit.h"

namespace {

constexpr int Columns = 25;
constexpr int CellWidth = 152;
constexpr int CellHeight = 26;
constexpr int Rows = 41;  // the first control and a thousand more
constexpr int WindowWidth = Columns * CellWidth;
constexpr int WindowHeight = Rows * CellHeight;

struct TMemoryReading {
    long Resident;
    long Heap;  // in use, as the C library counts it
};

TMemoryReading ReadMemory() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return TMemoryReading{resident * sysconf(_SC_PAGESIZE), long(mallinfo2().uordblks)};
}

void Report(const char* subject, const TMemoryReading& before, const TMemoryReading& after, int count) {
    std::printf("%s: resident %ld -> %ld bytes, %.0f bytes per control (heap %.0f)\n", subject, before.Resident,
                after.Resident, double(after.Resident - before.Resident) / count, double(after.Heap - before.Heap) / count);
}

// As the form reader creates a control from the demo's stream, then its window.
void AddOurSpinEdit(TForm& form, int index) {
    auto* edit = new TTavikSpinEdit(&form);
    edit->SetLoading(true);
    edit->SetParent(&form);
    edit->SetBounds(int16_t(index % Columns * CellWidth), int16_t(index / Columns * CellHeight), 148, 23);
    edit->SetDecimals(8);
    edit->SetIncrement(0.001);
    edit->SetMaxValue(10000);
    edit->SetMinValue(-10000);
    edit->SetThousandSeparator(',');
    edit->SetCtl3D(false);
    edit->SetParentCtl3D(false);
    edit->SetTabOrder(int16_t(index));
    edit->SetTabStop(true);
    edit->Loaded();
    edit->HandleNeeded();
}

void AddPeerSpinBox(QWidget& window, int index) {
    auto* box = new QDoubleSpinBox(&window);
    ConfigurePeerSpinBox(*box, 8, 0.001);
    box->setGeometry(index % Columns * CellWidth, index / Columns * CellHeight, 148, 23);
    box->show();
}

}  // namespace

int MeasureOurMemoryPerControl(int count) {
    StartPlatform();
    const std::string text = "object MemoryForm: TBenchForm\n"
                             "  ClientWidth = " + std::to_string(WindowWidth) + "\n"
                             "  ClientHeight = " + std::to_string(WindowHeight) + "\n"
                             "  Color = clSilver\n"
                             "  Font.Height = 17\n"
                             "  Font.Name = 'Arial'\n"
                             "end\n";
    auto* form = new TBenchForm(Application, text);
    form->HandleNeeded();
    AddOurSpinEdit(*form, 0);
    ShowAndActivate(*form);
    const TMemoryReading before = ReadMemory();
    for (int i = 1; i <= count; ++i) AddOurSpinEdit(*form, i);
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
    window.resize(WindowWidth, WindowHeight);
    AddPeerSpinBox(window, 0);
    ShowAndActivate(window);
    const TMemoryReading before = ReadMemory();
    for (int i = 1; i <= count; ++i) AddPeerSpinBox(window, i);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const TMemoryReading after = ReadMemory();
    Report("peer", before, after, count);
    return 0;
}
