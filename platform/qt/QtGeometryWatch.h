// A count that moves whenever a widget of the program moves, resizes, shows, hides, changes its
// place among its siblings or its parent: what a widget's visible region was worked out from
// holds while the count stays, so a widget that draws at once asks Qt for it (a walk over its
// siblings and theirs) only after such a change.
#pragma once

#include <cstdint>

uint64_t WidgetGeometryGeneration();
