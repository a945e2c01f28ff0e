/*
 * Expected states are built by copying: Set and Focused change a copy and return it, so calls
 * chain from AtStart and leave the state they start from untouched.
 */
#include "DemoState.h"

#include <sstream>

TDemoState TDemoState::AtStart() {
    TDemoState s;
    s.SpinEdits = {{{0, -3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2145.23, 0}}};
    s.Focus = 1;
    return s;
}

TDemoState TDemoState::Set(int spinEdit, double value, int16_t activeExponent) const {
    TDemoState s = *this;
    // Spin edit 1 is at index 0; at() throws for numbers outside 1..6, including 0, which wraps to
    // a huge index.
    s.SpinEdits.at(size_t(spinEdit - 1)) = TSpinEditState{value, activeExponent};
    return s;
}

TDemoState TDemoState::Focused(int control) const {
    TDemoState s = *this;
    s.Focus = control;
    return s;
}

std::string TDemoState::Describe() const {
    std::ostringstream out;
    for (int i = 0; i < SpinEditCount; ++i)
        out << "TavikSpinEdit" << i + 1 << " " << SpinEdits[size_t(i)].Value << " at 10^"
            << SpinEdits[size_t(i)].ActiveExponent << (Focus == i + 1 ? " (focused)" : "") << "; ";
    if (Focus == Memo) out << "Memo1 focused";
    if (Focus == None) out << "the window inactive";
    return out.str();
}
