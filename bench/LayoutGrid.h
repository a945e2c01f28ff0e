// Many widgets in a grid layout, in rows of 25 (bench/ControlGrid.h), configured like the demo's
// first control: Tavik::SpinBox, or Qt's QDoubleSpinBox.
#pragma once

class QGridLayout;
class QWidget;

// Adds the index-th widget to the layout.
void AddToLayoutGrid(QGridLayout& grid, bool ours, int index);
// A window of that size with the peer's font and a grid layout, empty.
QGridLayout* MakeLayoutGridWindow(QWidget& window, int cells);
