// The end of a start-up on a real X server: the moment the server's pixels of the program's
// window first equal its settled picture, watched from outside the program through the window's
// damage. A paint the program has finished is not yet shown: its pixels travel to the server and
// the server draws them, for our window as for the peer's.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

class TXSettledPicture {
public:
    // On the server that DISPLAY names; throws when there is none or it has no damage extension.
    TXSettledPicture();
    ~TXSettledPicture();
    TXSettledPicture(const TXSettledPicture&) = delete;
    TXSettledPicture& operator=(const TXSettledPicture&) = delete;

    // Windows mapped from now on are watched: call before the program starts.
    void Arm();
    // The monotonic time (in nanoseconds) at which the top-level window of process `pid` first
    // shows `settled`. With `settled` empty, it is taken instead: the window as it is once it has
    // changed no more for `quietMs` after the program reported its first complete paint (on
    // `reportFd`, which is read to its end), and the time is that of its last change.
    long long WaitFor(pid_t pid, int reportFd, std::vector<unsigned char>& settled, int quietMs, int timeoutMs);

private:
    _XDisplay* FDisplay = nullptr;
    int FDamageEvent = 0;
};
