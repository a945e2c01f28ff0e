/*
 * Keeps at most one timer of the timer service running for a component. Each setter stores its
 * value and goes through UpdateTimer, which stops the running timer and starts another only while
 * all its conditions hold; FTimerId is 0 whenever none runs.
 */
#include "TTimer.h"

#include "Backend.h"
#include "Exceptions.h"

const TClassInfo& TTimer::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TTimer>("TTimer", &TComponent::StaticClassInfo(), [](auto& c) {
        c.Creatable();
        c.Boolean("Enabled", &TTimer::SetEnabled, true);
        c.Integer("Interval", &TTimer::SetInterval, 1000);
    });
    return info;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    if (FTimerId) TimerService().StopTimer(FTimerId);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(uint16_t interval) {
    if (interval == FInterval) return;
    FInterval = interval;
    UpdateTimer();
}

// No comparison with the old handler here: each assignment reaches UpdateTimer, and with it a
// fresh countdown.
void TTimer::SetOnTimer(TNotifyEvent handler) {
    FOnTimer = std::move(handler);
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    if (FTimerId) {
        TimerService().StopTimer(FTimerId);
        FTimerId = 0;
    }
    if (FEnabled && FInterval != 0 && FOnTimer) {
        FTimerId = TimerService().StartTimer(this, FInterval);
        // The new property value stays stored when this throws, and FTimerId is 0, so Running() is
        // false.
        if (!FTimerId) throw EOutOfResources("Not enough timers available");
    }
}

void TTimer::Timer() {
    // The handler may assign OnTimer while it runs (a press let in by a modal loop): call a copy.
    const TNotifyEvent handler = FOnTimer;
    Fire(handler, this);
}
