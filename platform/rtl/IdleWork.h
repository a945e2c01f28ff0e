// Work for when the message loop is next idle, after the event being handled: the toolkit's loop
// runs it. The window core installs the way there when it installs the toolkit's backend.
#pragma once

#include <functional>

using TIdlePoster = std::function<void(std::function<void()> work)>;

// Raises EInvalidOperation while no loop is installed.
void PostWhenIdle(std::function<void()> work);
// Null: no loop.
void SetIdlePoster(TIdlePoster poster);
