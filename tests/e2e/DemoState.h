// What the demo window should show: each spin edit's value and active digit, and which control
// holds the focus. Tests state it; the reference rendering turns it into pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TSpinEditState {
    double Value = 0;
    int16_t ActiveExponent = 0;
};

struct TDemoState {
    static constexpr int SpinEditCount = 6;
    static constexpr int Memo = 7;  // the control after the six spin edits in tab order
    // The window inactive (a box of the program is active): no spin edit shows the focus, as
    // when the memo has it.
    static constexpr int None = 0;

    std::array<TSpinEditState, SpinEditCount> SpinEdits;
    int Focus = 1;  // 1..6: TavikSpinEdit1..6; Memo

    // The window as it opens: the first spin edit focused, every one at its stream values.
    static TDemoState AtStart();
    // spinEdit counts from 1, like the components' names.
    TDemoState Set(int spinEdit, double value, int16_t activeExponent) const;
    TDemoState Focused(int control) const;
    std::string Describe() const;
};
