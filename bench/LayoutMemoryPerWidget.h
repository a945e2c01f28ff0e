// Resident memory per widget in a Qt layout: a window with a grid layout (rows of 25) is shown
// with one widget, then `count` more are added to the layout, laid out, shown and painted; the
// growth of the resident set, divided by the count, is the figure. Ours is Tavik::SpinBox, the
// peer Qt's QDoubleSpinBox, both configured like the demo's first control, in a program that
// starts nothing but its QApplication.
#pragma once

// Prints the figure; 0 on success.
int MeasureLayoutMemoryPerWidget(int argc, char** argv, bool ours, int count);
