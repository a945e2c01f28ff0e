// What assistive technology learns of the QML SpinBox, from the same description of the control
// as the widget's: a spin box named by Accessible.name (else by the control's own name), its
// value as shown, its range and step through the value interface (the value writable; Increase
// and Decrease step it), and the active digit as its description ("hundredths, 4"). Qt Quick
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
// Announces a move of the active digit (the description changed).
void AnnounceQuickSpinBoxDescription(QQuickItem* item);
