// Our windows in Qt's accessibility layer: an accessible interface for each window that
// describes itself, and the announcements of its changes.
#pragma once

#include <cstdint>

class TWinControl;
enum class TAccessibleChange : uint8_t;

// Makes Qt ask the windows that describe themselves for their descriptions; RemoveQtAccessibility
// undoes it.
void InstallQtAccessibility();
void RemoveQtAccessibility();

// Hands an announcement of a window to Qt's accessibility layer, while an assistive technology
// listens.
void NotifyQtAccessibility(const TWinControl& control, TAccessibleChange change);
