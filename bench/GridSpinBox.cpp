/*
 * Puts a spin box, owned by the window, into the cell for its index: index 26 lands at left 152,
 * top 26.
 */
#include "GridSpinBox.h"

#include <QDoubleSpinBox>

#include "ControlGrid.h"
#include "PeerSpinBox.h"

QDoubleSpinBox* AddGridSpinBox(QWidget& window, int index) {
    auto* box = new QDoubleSpinBox(&window);
    ConfigurePeerSpinBox(*box, 8, 0.001);
    box->setGeometry(GridCellLeft(index), GridCellTop(index), GridControlWidth, GridControlHeight);
    if (window.isVisible()) box->show();
    return box;
}
