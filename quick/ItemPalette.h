// The palette a Qt Quick item takes: its own, or the one it inherits from its parents and its
// window (Item.palette), as a QPalette.
#pragma once

#include <QPalette>

class QQuickItem;

QPalette ItemPalette(QQuickItem* item);
