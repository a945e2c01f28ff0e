// The seam between the toolkit and the class library. Every entry from the toolkit comes
// through one of these. Each runs guarded: an exception goes to the application object's
// default report and never crosses back into the toolkit; the loop goes on.
#pragma once

#include <functional>

#include "Messages.h"

class TWinControl;
class TTimer;

// Runs f guarded, as one delivery.
void RunGuarded(const std::function<void()>& f);

// A message for a window. Key messages pass the form's dialog-key handling first.
void DeliverMessage(TWinControl* control, TMessage& message);
// A timer tick.
void DeliverTimer(TTimer* timer);
