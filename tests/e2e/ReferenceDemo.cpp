/*
 * Puts one live demo form into a stated state and cuts each spin edit's picture out of the form's
 * surface. The constructor shows the form once and the other methods reuse it, so what one call
 * sets stays until another overwrites it. Render sets all the spin edits before it takes the
 * picture, which replaces values left by earlier calls.
 */
#include "ReferenceDemo.h"
#include "TTavikSpinEditProbes.h"

#include <stdexcept>

#include "Frmdemo.h"
#include "TApplication.h"
#include "TestSupport.h"

TReferenceDemo::TReferenceDemo() : form_(new TDemoForm(Application)) {
    form_->HandleNeeded();
    ShowAndActivate(*form_);
}

TReferenceDemo::~TReferenceDemo() { delete form_; }

TTavikSpinEdit& TReferenceDemo::SpinEdit(int n) const {
    TTavikSpinEdit* edits[] = {form_->TavikSpinEdit1, form_->TavikSpinEdit2, form_->TavikSpinEdit3,
                               form_->TavikSpinEdit4, form_->TavikSpinEdit5, form_->TavikSpinEdit6};
    // n must be from 1 to 6; spin edit 1 is at index 0.
    return *edits[n - 1];
}

TWindowRect TReferenceDemo::SpinEditBounds(int n) const {
    const TTavikSpinEdit& e = SpinEdit(n);
    return TWindowRect{e.Left(), e.Top(), e.Width(), e.Height()};
}

// Changes the live spin edit although the method is const: the exponent and the value stay set
// after the return.
TWindowRect TReferenceDemo::DigitCell(int n, double value, int16_t exponent) const {
    TTavikSpinEdit& e = SpinEdit(n);
    e.SetActiveExponent(exponent);
    e.SetValue(value);
    const TRect& r = Probe(e).ActiveRect();
    // Both edges belong to the cell, hence the + 1: left 10 and right 17 make a width of 8.
    return TWindowRect{r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1};
}

std::array<TImage, TDemoState::SpinEditCount> TReferenceDemo::Render(const TDemoState& state) {
    for (int n = 1; n <= TDemoState::SpinEditCount; ++n) {
        TTavikSpinEdit& e = SpinEdit(n);
        const TSpinEditState& s = state.SpinEdits[size_t(n - 1)];
        e.SetActiveExponent(s.ActiveExponent);
        e.SetValue(s.Value);
        // A state the control cannot take is a mistake of the test, not of the program.
        if (e.Value() != s.Value || e.ActiveExponent() != s.ActiveExponent)
            throw std::invalid_argument("TavikSpinEdit" + std::to_string(n) + " cannot show the state " +
                                        state.Describe());
    }
    // Memo and None both focus the memo, so no spin edit has the focus in the picture.
    TWinControl* focus = state.Focus == TDemoState::Memo || state.Focus == TDemoState::None
                             ? static_cast<TWinControl*>(form_->Memo1)
                             : &SpinEdit(state.Focus);
    ShowAndActivate(*form_);  // a box shown in between took the activation
    focus->SetFocus();
    ProcessEvents();
    if (!focus->Focused()) throw std::logic_error("the reference form did not take the focus");
    // Each spin edit's part of the window's pixels.
    const TImage window = TImage::FromSurface(form_->Surface());
    std::array<TImage, TDemoState::SpinEditCount> images;
    for (int n = 1; n <= TDemoState::SpinEditCount; ++n) {
        const TRect r = SpinEdit(n).SurfaceWindowRect();
        images[size_t(n - 1)] = window.Crop(r.left, r.top, r.Width(), r.Height());
    }
    return images;
}
