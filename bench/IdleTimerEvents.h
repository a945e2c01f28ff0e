// Timer events delivered to the process while it idles with a focused control: the demo
// window with its first control focused, ours against the peer's window. A filter on the
// application counts every QEvent::Timer but those of the timer that ends the count.
#pragma once

// Prints the count (and the receivers' classes); 0 on success.
int CountOurIdleTimerEvents(int seconds);
int CountPeerIdleTimerEvents(int argc, char** argv, int seconds);
