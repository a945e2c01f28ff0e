#include "Backend.h"

#include "Exceptions.h"
#include "IdleWork.h"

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
    if (!gBackend) return;
    // The layers beneath reach the toolkit's fonts and loop through it.
    SetFontService(gBackend);
    IBackend* installed = gBackend;
    SetIdlePoster([installed](std::function<void()> work) { installed->PostIdle(std::move(work)); });
}

void ShutdownBackend() {
    ReleaseFontFaces();
    SetFontService(nullptr);
    SetIdlePoster(nullptr);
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
