// The seam between the toolkit and the class library. Every entry from the toolkit comes
// through one of these, each one delivery (Delivery.h): an exception goes to the application
// object's default report and never crosses back into the toolkit; the loop goes on. The
// answers say what became of a message, so that the toolkit never reads the library's state
// back.
#pragma once

#include "Delivery.h"
#include "Messages.h"
#include "Region.h"
#include "Types.h"

class TWinControl;
class TTimer;

// A message for one window. A key goes to it as input for it goes (Tab and the like may be taken
// by its top-level window first); anything else goes to its window procedure.
TDelivery DeliverMessage(TWinControl* window, TMessage& message);
// Input the toolkit received for one of its windows: a top-level window (client coordinates;
// its window root routes it to the window inside that it is for), a native window, or a window
// that a face of the toolkit hands its input straight (a widget's spin edit).
TDelivery DeliverWindowInput(TWinControl* window, TMessage& message);
// The toolkit needs these client pixels of a top-level window painted, now: all the rectangles
// of one paint of the toolkit at once.
void DeliverExpose(TWinControl* topLevel, const TRegion& region);
// A timer tick.
void DeliverTimer(TTimer* timer);
