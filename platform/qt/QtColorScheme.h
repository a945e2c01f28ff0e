// The system colours of the library's windows from a Qt palette: the one mapping of palette
// roles to them, for every kind of top-level window (a widget's, a Qt Quick item's).
#pragma once

#include <QPalette>

#include "TColor.h"

// The scheme of one colour group of the palette (the disabled group for a disabled window).
TColorScheme ColorSchemeOf(const QPalette& palette, QPalette::ColorGroup group);
