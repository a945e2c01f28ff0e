// The library's windows, like Qt's widgets, live in the GUI thread: its device contexts, caches
// and windows are not synchronised. The entry points refuse any other thread at once, as Qt
// refuses widgets there, rather than corrupt the GUI thread's windows.
#pragma once

class QWidget;

// Stops the program with a message naming `what`, when called off the GUI thread of the running
// QApplication.
void RequireGuiThread(const char* what);
// The same, for a widget's constructor: before its QWidget is made; hands `parent` on.
QWidget* InGuiThread(QWidget* parent, const char* what);
