// Qt's QDoubleSpinBox in a cell of the control grid (ControlGrid.h).
#pragma once

class QDoubleSpinBox;
class QWidget;

// Adds a spin box configured like the demo's first control; it shows with the window, or at once
// on a window already shown.
QDoubleSpinBox* AddGridSpinBox(QWidget& window, int index);
