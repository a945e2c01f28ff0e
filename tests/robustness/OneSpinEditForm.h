// A shown form with the spin edit under test, E (two decimals, Value 5, no limit), and a second
// one, G; input goes through E's window, and the test fires the repeat timer's ticks itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Dispatch.h"
#include "KeyboardRepeat.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

class OneSpinEditForm : public testing::Test {
public:
    void SetUp() override {
        InitialRepeatDelay = 500;
        RepeatInterval = 40;
        Reports().clear();
        form_ = ShowTestForm(R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 100
  Font.Height = 17
  Font.Name = 'Arial'
  object E: TTavikSpinEdit
    Left = 8
    Top = 8
    Width = 150
    Decimals = 2
    Value = 5
  end
  object G: TTavikSpinEdit
    Left = 8
    Top = 50
    Width = 150
  end
end
)");
        E = form_->Find<TTavikSpinEdit>("E");
        ASSERT_TRUE(E->Focused());
    }
    void TearDown() override {
        Timers().Exhausted = false;
        form_.reset();
        Reports().clear();
    }

    void Key(uint32_t msg, uint16_t key, intptr_t flags = 0) {
        TMessage m{msg, key, flags | 1, 0};
        DeliverMessage(E, m);
    }
    void Type(char ch) {
        TMessage m{WM_CHAR, uint8_t(ch), 1, 0};
        DeliverMessage(E, m);
    }
    // A mouse message at the middle of a spin button, through its spin edit's window.
    static void Mouse(uint32_t msg, TTimerSpdBtn* button, uintptr_t keys) {
        const TRect r = button->BoundsRect();
        TMessage m{msg, keys, PointToLParam((r.left + r.right) / 2, (r.top + r.bottom) / 2), 0};
        DeliverMessage(button->Parent(), m);
    }
    void PressUp() { Mouse(WM_LBUTTONDOWN, Probe(E).UpButton(), MK_LBUTTON); }
    void ReleaseUp() { Mouse(WM_LBUTTONUP, Probe(E).UpButton(), 0); }
    void Tick() { Timers().Fire(Probe(E).UpButton()->RepeatTimer()); }
    static bool TimerRunning(const TTavikSpinEdit& edit) {
        for (TTimerSpdBtn* b : {Probe(edit).UpButton(), Probe(edit).DownButton()})
            if (b->RepeatTimer() && Timers().Running(b->RepeatTimer())) return true;
        return false;
    }
    bool TimerRunning() const { return TimerRunning(*E); }

    TTestForm& Form() { return *form_; }

    TTavikSpinEdit* E = nullptr;

private:
    std::unique_ptr<TTestForm> form_;
};
