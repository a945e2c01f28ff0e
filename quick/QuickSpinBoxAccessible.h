// What assistive technology learns of the QML SpinBox, from the same description of the control
// as the widget's: a spin box named by Accessible.name (else by the control's own name), its
// value as shown, its range and step through the value interface (the value writable; Increase
// and Decrease step it), and the active digit as its description ("hundredths, 4"). Qt Quick
// lists an item in its accessible tree once it has an Accessible attached object: each SpinBox
// gets one when it is made.
#pragma once

class QQuickItem;

// Makes the items' accessible interfaces ours (after Qt Quick's own factory, so before it).
void InstallQuickSpinBoxAccessibility();
// Lists the item in Qt Quick's accessible tree, as a spin box.
void MakeQuickItemAccessible(QQuickItem* item);
// Announces a move of the active digit (the description changed).
void AnnounceQuickSpinBoxDescription(QQuickItem* item);
