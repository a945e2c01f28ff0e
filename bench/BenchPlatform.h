// What every benchmark program shares: the class library started on Qt's offscreen platform,
// windows shown and made active (so that a focused control really has the focus), and the
// toolkit's queue drained.
#pragma once

class TForm;
class QWidget;

// Starts the class library (and with it the toolkit) on the offscreen platform.
void StartPlatform();
// Destroys the forms and stops the toolkit.
void StopPlatform();

// Handles what is queued for the toolkit: paint requests, posted callbacks, focus changes.
void DrainEvents();

// Shows a form and waits until its window is the active one.
void ShowAndActivate(TForm& form);
// Shows a toolkit window and waits until it is the active one.
void ShowAndActivate(QWidget& window);
