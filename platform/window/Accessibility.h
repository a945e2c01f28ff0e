// What a window tells assistive technology (a screen reader) about itself, and the changes it
// announces. No toolkit type appears here: the backend hands descriptions and announcements on
// to the toolkit's accessibility layer.
#pragma once

#include <cstdint>
#include <string>

class TControl;
class TWinControl;

enum class TAccessibleRole : uint8_t { SpinBox };

struct TAccessibleDescription {
    TAccessibleRole Role = TAccessibleRole::SpinBox;
    std::string Name;
    std::string Value;  // as the control shows it: also its text, read out as it stands
    // The active position in Value (counted from 0), where a screen reader's caret stands: the
    // window's own input changes the text there. -1: none.
    int Caret = -1;
    std::string Description;  // what is current inside the control, such as its active digit
    // The parts of the description, in English, for the toolkit to translate: the weight of the
    // active digit ("hundredths", or "ten to the power of %1" with DigitPower) and its value ("4",
    // "blank", "minus", "not shown"). The description is the two joined by ", ".
    std::string DigitWeight;
    int DigitPower = 0;
    std::string DigitValue;
    double CurrentValue = 0;
    double MinimumValue = 0;  // the range in force; without limits, the widest that can be shown
    double MaximumValue = 0;
    double Step = 0;
};

// What a window tells when it changes (TWinControl::NotifyAccessible). Value: the value shown (and so the text)
// changed; Caret: the active position moved in it; Description: what is current inside the control moved; Focus: the
// window got the keyboard focus; Destroyed: the window is going away.
enum class TAccessibleChange : uint8_t { Value, Caret, Description, Focus, Destroyed };

// Marks an English text that the toolkit translates where it shows it (the translation tools
// find it by this name).
#define TAVIK_TR_NOOP(context, text) text

// The caption of the nearest label that stands above the control and overlaps it horizontally,
// inside the same parent; empty when there is none.
std::string CaptionAbove(const TControl& control);
