// The seam between the toolkit and the class library. Every entry from the toolkit comes
// through one of these. Each runs guarded: an exception goes to the application object's
// default report and never crosses back into the toolkit; the loop goes on. The answers say what
// became of a message, so that the toolkit never reads the library's state back.
#pragma once

#include <functional>

#include "Messages.h"
#include "Region.h"
#include "Types.h"

class TWinControl;
class TTimer;

// Runs f guarded, as one delivery.
void RunGuarded(const std::function<void()>& f);

// A message for a window. Key messages pass the top-level window's dialog-key handling first.
TDelivery DeliverMessage(TWinControl* control, TMessage& message);
// Input the toolkit received for one of its windows: a top-level window (client coordinates;
// the library routes it to the window inside that it is for) or a native window.
TDelivery DeliverWindowInput(TWinControl* window, TMessage& message);
// The toolkit needs these client pixels of a top-level window painted, now: all the rectangles
// of one paint of the toolkit at once.
void DeliverExpose(TWinControl* topLevel, const TRegion& region);
// A timer tick.
void DeliverTimer(TTimer* timer);
