// Our start-up with N spin edits on one window (bench/ControlGrid.h), up to its first complete
// paint:  startup_grid_ours N
#include <cstdio>
#include <cstdlib>

#include "ControlGrid.h"
#include "FirstPaintProbe.h"
#include "GridSpinEdit.h"
#include "TApplication.h"

namespace {

int Count = 0;

// The window and its controls, made as a form from a stream makes them: the controls while it
// is constructed, their windows with its own.
class TGridForm : public TForm {
public:
    explicit TGridForm(TComponent* AOwner) : TForm(AOwner) {
        SetClientWidth(GridWindowWidth());
        SetClientHeight(int16_t(GridWindowHeight(Count)));
        SetColor(clSilver);
        Font()->SetName("Arial");
        Font()->SetHeight(17);
        for (int i = 0; i < Count; ++i) AddGridSpinEdit(*this, i);
    }
};

TGridForm* GridForm = nullptr;

}  // namespace

int main(int argc, char** argv) {
    Count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (Count <= 0) {
        std::fprintf(stderr, "usage: startup_grid_ours <number of spin edits>\n");
        return 2;
    }
    Application->Initialize();
    WatchForFirstCompletePaint();
    Application->Title = "TavikBench";
    Application->CreateForm(GridForm);
    return Application->Run();
}
