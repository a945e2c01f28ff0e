/*
 * Supplies the peer's common settings and font. The range, separators and value are starting
 * points that a caller may replace afterwards, as the demo window does.
 */
#include "PeerSpinBox.h"

#include <QDoubleSpinBox>
#include <QFont>

void ConfigurePeerSpinBox(QDoubleSpinBox& box, int decimals, double increment) {
    box.setDecimals(decimals);
    box.setRange(-10000, 10000);
    box.setSingleStep(increment);
    box.setGroupSeparatorShown(true);
    box.setValue(0);
}

QFont PeerFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}
