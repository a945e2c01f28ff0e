// What tests and benchmarks read of a spin edit's inner state: its layout, its spin buttons and
// its spin. Not installed: a program sees the control through TTavikSpinEdit.h alone.
#pragma once

#include <memory>

#include "TTavikSpinEdit.h"

struct TSpinEditProbe {
    const TTavikSpinEdit& Edit;

    const TSpinEditLayout& Layout() const { return Edit.FLayout; }
    int16_t DigitWidth() const { return Edit.FLayout.DigitWidth(); }
    int16_t DigitHeight() const { return Edit.FLayout.DigitHeight(); }
    int16_t TextLeft() const { return Edit.FLayout.TextLeft(); }
    int16_t TextRight() const { return Edit.FLayout.TextRight(); }
    int16_t TextTop() const { return Edit.FLayout.TextTop(); }
    int16_t ActiveIndex() const { return Edit.FLayout.ActiveIndex(); }
    // The active character's cell; right and bottom are inclusive.
    const TRect& ActiveRect() const { return Edit.FLayout.ActiveRect(); }
    bool LayoutValid() const { return Edit.FLayout.Valid(); }
    TTimerSpdBtn* UpButton() const { return Edit.FButtons.Up(); }
    TTimerSpdBtn* DownButton() const { return Edit.FButtons.Down(); }
    bool Spinning() const { return Edit.FSpinning; }
    bool ChangePending() const { return Edit.FChangePending; }
};

inline TSpinEditProbe Probe(const TTavikSpinEdit& edit) { return TSpinEditProbe{edit}; }
inline TSpinEditProbe Probe(const TTavikSpinEdit* edit) { return TSpinEditProbe{*edit}; }
inline TSpinEditProbe Probe(const std::unique_ptr<TTavikSpinEdit>& edit) { return TSpinEditProbe{*edit}; }
