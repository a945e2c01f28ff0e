// Our start-up with N spin edits in a TControlHost, the place for the library's controls in a Qt
// program, up to its first complete paint:  startup_host_ours N
// The spin edits lie in the cells of the control grid (ControlGrid.h), each configured like the
// demo's first one and made as a program makes them (README: "With the class library").
#include <QVBoxLayout>
#include <QWidget>

#include "ControlGrid.h"
#include "PeerSpinBox.h"
#include "QtStartupProbe.h"
#include "TTavikSpinEdit.h"
#include "qt/TControlHost.h"

int main(int argc, char** argv) {
    return RunQtStartupProbe(argc, argv, "spin edits", [](QWidget& window, int count) {
        window.setFont(PeerFont(15));
        auto* layout = new QVBoxLayout(&window);
        auto* host = new TControlHost;
        for (int i = 0; i < count; ++i) {
            auto* edit = new TTavikSpinEdit(host->Root());
            edit->SetParent(host->Root());
            // Its frame lies one pixel outside it.
            edit->SetBounds(int16_t(GridCellLeft(i) + 1), int16_t(GridCellTop(i) + 1), GridControlWidth,
                            GridControlHeight);
            edit->SetDecimals(8);
            edit->SetIncrement(0.001);
            edit->SetMaxValue(10000);
            edit->SetMinValue(-10000);
            edit->SetThousandSeparator(',');
            edit->SetTabStop(true);
        }
        layout->addWidget(host);
    });
}
