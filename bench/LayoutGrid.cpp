/*
 * Makes spin boxes of either kind with matching settings and puts each in the layout cell its
 * index gives, so a window can be filled in one go or added to later.
 */
#include "LayoutGrid.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QWidget>
#include <Tavik/SpinBox>

#include "ControlGrid.h"
#include "PeerSpinBox.h"

namespace {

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

}  // namespace

void AddToLayoutGrid(QGridLayout& grid, bool ours, int index) {
    // Rows fill from the left: index 27 goes to row 1, column 2.
    grid.addWidget(MakeWidget(ours), index / GridColumns, index % GridColumns);
}

QGridLayout* MakeLayoutGridWindow(QWidget& window, int cells) {
    window.setFont(PeerFont(15));
    // Installed on the window, which owns it and becomes the parent of each widget added.
    auto* grid = new QGridLayout(&window);
    window.resize(GridWindowWidth(), GridWindowHeight(cells));
    return grid;
}
