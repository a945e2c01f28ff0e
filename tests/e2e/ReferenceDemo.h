// The demo form as our own code renders it on Qt's offscreen platform, put into a stated
// state: the pixels that the real program on the X server must show.
#pragma once

#include <array>

#include "DemoState.h"
#include "Image.h"
#include "XClient.h"

class TDemoForm;
class TTavikSpinEdit;

class TReferenceDemo {
public:
    TReferenceDemo();  // the real form from its stream, shown and active
    ~TReferenceDemo();
    TReferenceDemo(const TReferenceDemo&) = delete;
    TReferenceDemo& operator=(const TReferenceDemo&) = delete;

    // Each spin edit's whole window, border included, in that state.
    std::array<TImage, TDemoState::SpinEditCount> Render(const TDemoState& state);
    // Where spin edit n (from 1) lies in the window's client area.
    TWindowRect SpinEditBounds(int n) const;
    TTavikSpinEdit& SpinEdit(int n) const;
    // The cell of spin edit n's digit at 10^exponent while it shows `value` (client
    // coordinates, right and bottom inclusive), as the control lays it out.
    TWindowRect DigitCell(int n, double value, int16_t exponent) const;
    TDemoForm& Form() const { return *form_; }

private:
    TDemoForm* form_;
};
