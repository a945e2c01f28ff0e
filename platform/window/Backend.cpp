#include "Backend.h"

#include "Exceptions.h"

// Held by a plain pointer: the backend must outlive every static object that owns windows, so
// only ShutdownBackend ends it.
static IBackend* gBackend = nullptr;

static ITimerService* gTimerService = nullptr;

IBackend& Backend() {
    if (!gBackend) throw EInvalidOperation("The platform has not been started");
    return *gBackend;
}

bool BackendInstalled() { return gBackend != nullptr; }

void InstallBackend(std::unique_ptr<IBackend> backend) {
    ShutdownBackend();
    gBackend = backend.release();
}

void ShutdownBackend() {
    ReleaseFontFaces();
    delete gBackend;
    gBackend = nullptr;
}

namespace {
// Without a toolkit no timer can be had.
class TNoTimers : public ITimerService {
public:
    uintptr_t StartTimer(TTimer*, unsigned) override { return 0; }
    void StopTimer(uintptr_t) override {}
};
}  // namespace

ITimerService& TimerService() {
    static TNoTimers none;
    if (gTimerService) return *gTimerService;
    if (gBackend) return *gBackend;
    return none;
}

void SetTimerService(ITimerService* service) { gTimerService = service; }
