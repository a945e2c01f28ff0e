#include "TTimerSpdBtn.h"

#include "KeyboardRepeat.h"

const TClassInfo& TTimerSpdBtn::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TTimerSpdBtn>("TTimerSpdBtn", &TSpeedButton::StaticClassInfo(), [](auto&) {});
    return info;
}

void TTimerSpdBtn::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    TSpeedButton::HandleMouseDown(Button, Shift, X, Y);
    if (!life.Alive()) return;
    if (OnClick) OnClick(this);
    if (!life.Alive()) return;
    // A left press that its own step ended (a handler's modal box took the mouse) repeats no more.
    if (Button == mbLeft && !Dragging()) return;
    if (!FRepeatTimer) FRepeatTimer = new TTimer(this);
    // Assigning OnTimer restarts the countdown: the first tick always comes the delay after
    // the press, whatever state the timer was in.
    FRepeatTimer->SetOnTimer(Method(this, &TTimerSpdBtn::TimerExpired));
    FRepeatTimer->SetInterval(InitialRepeatDelay);
    FRepeatTimer->SetEnabled(true);
}

void TTimerSpdBtn::TimerExpired(TObject*) {
    FRepeatTimer->SetInterval(RepeatInterval);
    if (State() != bsDown || !MouseCapture()) return;
    const TLiveGuard life(this);
    try {
        Click();
    } catch (...) {
        if (life.Alive()) FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TTimerSpdBtn::HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    // No step can come once a release has begun, not even from a tick let in by a handler's
    // nested loop.
    TNotifyEvent click = std::move(OnClick);
    OnClick = nullptr;
    const TLiveGuard life(this);
    const auto finish = [&] {
        if (!life.Alive()) return;
        OnClick = std::move(click);
        if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    };
    try {
        TSpeedButton::HandleMouseUp(Button, Shift, X, Y);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
