// Announcements that Qt's AT-SPI bridge makes in a form screen readers cannot use, made on the
// bridge's own connection in AT-SPI's form instead.
#pragma once

#include <QString>

class QAccessibleInterface;

// Tells AT-SPI that the object's description is now `description`. Qt's bridge (6.4 and later)
// sends a description change with the object in place of the text, which Orca cannot speak.
// False when Qt's bridge is not connected (another platform, no accessibility bus): the caller
// then tells Qt's accessibility layer.
bool TellAtSpiDescription(QAccessibleInterface* iface, const QString& description);
