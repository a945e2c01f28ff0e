// What assistive technology learns of the QML SpinBox, from the same description of the control
// as the widget's: a spin box named by Accessible.name (else by the control's own name), its text
// as shown with the caret at the active digit (the caret movable), its range and step through the
// value interface (the value writable; Increase and Decrease step it), and the active digit as
// its description ("hundredths, 4"). The control's announcements go out on it through the
// library's accessibility layer (SetQtAccessibleObject), in the forms a screen reader speaks. Qt Quick
// lists an item in its accessible tree once it has an Accessible attached object: a SpinBox gets
// one when it is made while assistive technology listens, or when one starts listening (as Qt
// Quick Controls do), so that without a screen reader it costs nothing.
#pragma once

class QQuickItem;

// Makes the items' accessible interfaces ours (after Qt Quick's own factory, so before it).
void InstallQuickSpinBoxAccessibility();
// Lists the item in Qt Quick's accessible tree, as a spin box, now or once assistive technology
// listens; Withdraw before the item goes.
void OfferQuickItemToAccessibility(QQuickItem* item);
void WithdrawQuickItemFromAccessibility(QQuickItem* item);
