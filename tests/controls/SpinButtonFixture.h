// A shown form with one spin edit (Value 0, Increment 1, no limit: the value counts the steps)
// and a second one to hold the focus; mouse input goes through the spin edit's window, and the
// test fires the repeat timer's ticks itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Dispatch.h"
#include "KeyboardRepeat.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

class SpinButtonTest : public ::testing::Test {
public:  // the table rows of the tests reach in as well
    // Distinct from each other and from the timer's default of 1000.
    static constexpr uint16_t kDelay = 500;
    static constexpr uint16_t kInterval = 40;

    void SetUp() override {
        InitialRepeatDelay = kDelay;
        RepeatInterval = kInterval;
        Timers().Exhausted = false;
        Reports().clear();
        form = ShowTestForm(R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 120
  Font.Height = 17
  Font.Name = 'Arial'
  object E: TTavikSpinEdit
    Left = 8
    Top = 8
    Width = 100
    Decimals = 0
  end
  object Other: TTavikSpinEdit
    Left = 8
    Top = 60
    Width = 100
  end
end
)");
        edit = form->Find<TTavikSpinEdit>("E");
        up = Probe(edit).UpButton();
        edit->OnChange = [this](TObject*) { ++changes; };
    }

    void TearDown() override {
        Timers().Exhausted = false;
        form.reset();
    }

    // A mouse message in the spin edit's client coordinates.
    void Send(uint32_t msg, TPoint at, uintptr_t keys = 0) {
        TMessage m{msg, keys, PointToLParam(at.x, at.y), 0};
        DeliverMessage(edit, m);
    }
    static TPoint Inside(const TTimerSpdBtn* button) {
        const TRect r = button->BoundsRect();
        return TPoint{int16_t((r.left + r.right) / 2), int16_t((r.top + r.bottom) / 2)};
    }
    // Over the text, away from both buttons.
    static TPoint Outside() { return TPoint{4, 10}; }

    void Press(TTimerSpdBtn* button) { Send(WM_LBUTTONDOWN, Inside(button), MK_LBUTTON); }
    void Release(TPoint at) { Send(WM_LBUTTONUP, at); }
    void Tick(TTimerSpdBtn* button) { Timers().Fire(button->RepeatTimer()); }
    static bool TimerRunning(const TTimerSpdBtn* button) {
        return button->RepeatTimer() && Timers().Running(button->RepeatTimer());
    }
    static unsigned Countdown(const TTimerSpdBtn* button) {
        return button->RepeatTimer() ? Timers().Interval(button->RepeatTimer()) : 0;
    }

    std::unique_ptr<TTestForm> form;
    TTavikSpinEdit* edit = nullptr;
    TTimerSpdBtn* up = nullptr;
    int changes = 0;
};
