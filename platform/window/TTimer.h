// A timer component. It runs only while Enabled is set, Interval is not 0 and OnTimer is
// assigned. Assigning OnTimer always restarts the countdown; Interval and Enabled restart it
// only when their value changes. Ticks arrive as messages of the loop and never pile up.
#pragma once

#include <cstdint>

#include "Events.h"
#include "TComponent.h"

class TTimer : public TComponent {
    TAVIK_CLASS(TTimer)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    uint16_t Interval() const { return FInterval; }
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetEnabled(bool enabled);
    void SetInterval(uint16_t interval);
    void SetOnTimer(TNotifyEvent handler);

    // The countdown is running.
    bool Running() const { return FTimerId != 0; }

    // One tick: calls OnTimer. The toolkit delivers ticks through DeliverTimer.
    virtual void Timer();

private:
    void UpdateTimer();

    TNotifyEvent FOnTimer;
    uintptr_t FTimerId = 0;
    uint16_t FInterval = 1000;
    bool FEnabled = true;
};
