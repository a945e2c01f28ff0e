// The peer a C++ user would pick instead of our control: Qt's QDoubleSpinBox, configured like
// our spin edits, in the faces our fonts resolve to.
#pragma once

class QDoubleSpinBox;
class QFont;

// Decimals, the range -10000..10000, the step and group separators shown.
void ConfigurePeerSpinBox(QDoubleSpinBox& box, int decimals, double increment);
// "Arial" at a pixel size, as our fonts resolve it (Liberation Sans; Height 17 is 15 pixels).
QFont PeerFont(int pixelSize);
