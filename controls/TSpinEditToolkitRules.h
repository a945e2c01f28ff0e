// TSpinEditToolkitRules: the rules of a toolkit's own spin boxes, which a spin edit follows inside
// a face of that toolkit (Tavik::SpinBox, the QML item), and their settings: wrapping at the
// limits, read-only, keyboard tracking with the typing whose change it holds back, the texts shown
// beside and instead of the digits, the step modifier, the other separator a pasted number may
// hold, and the keys every toolkit's spin box has. It holds and decides; the control acts on what
// it decides. The settings hold whether the rules are on or not: read-only and the affixes, say,
// are a face's, whatever rounds its values.
#pragma once

#include <cstdint>
#include <string>

#include "Types.h"

// The ways a step can go: up, down, both or none.
using TStepDirections = uint8_t;
inline constexpr TStepDirections sdNone = 0;
inline constexpr TStepDirections sdUp = 1;
inline constexpr TStepDirections sdDown = 2;

// The keys of a toolkit's spin box that the class library's control does not have.
enum class TToolkitKey : uint8_t { None, PageUp, PageDown, Home, End, Delete };

class TSpinEditToolkitRules {
public:
    // Off (the default): the class library's rules.
    bool On() const { return FOn; }
    void SetOn(bool on) { FOn = on; }

    // A value as the rules keep it: rounded to the decimals when they are on.
    double Rounded(double v, int decimals) const;
    // A limit as the rules keep it: rounded when they are on, else held within the display's range.
    double Limit(double given, int decimals) const;

    bool Wrapping() const { return FWrapping; }
    void SetWrapping(bool wrapping) { FWrapping = wrapping; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool KeyboardTracking() const { return FKeyboardTracking; }
    void SetKeyboardTracking(bool tracking) { FKeyboardTracking = tracking; }
    TShiftState StepModifier() const { return FStepModifier; }
    void SetStepModifier(TShiftState modifier) { FStepModifier = modifier; }
    char PastedSeparator() const { return FPastedSeparator; }
    void SetPastedSeparator(char separator) { FPastedSeparator = separator; }

    // Each held within MaxTextLength characters; false when the text is the one held.
    const std::string& Prefix() const { return FPrefix; }
    const std::string& Suffix() const { return FSuffix; }
    const std::string& SpecialValueText() const { return FSpecialValueText; }
    bool SetPrefix(const std::string& prefix);
    bool SetSuffix(const std::string& suffix);
    bool SetSpecialValueText(const std::string& text);
    // The special value text stands for a value at the minimum, with limits, except while the user
    // types.
    bool SpecialValueShown(double value, double minValue, double maxValue) const;

    // Where a step may go from `value`: none while read-only, both with wrapping or without limits
    // (equal limits), else towards the limits the value is not at.
    TStepDirections StepsEnabled(double value, double minValue, double maxValue) const;
    // `steps`, ten times as many with the step modifier held when they are `modifiable`.
    int ModifiedSteps(int steps, TShiftState shift, bool modifiable) const;
    // Where a step of `steps` from `old` lands that would reach `v`: with wrapping, a step over a
    // limit the value stands at goes to the other limit, and one from elsewhere stops at the limit.
    double Wrapped(double old, double v, int steps, double minValue, double maxValue) const;

    // The key's meaning under the rules: PageUp and PageDown with any modifier, the others
    // without Ctrl and Alt.
    static TToolkitKey KeyOf(uint16_t key, TShiftState shift);
    // The Home key's digit: the exponent of the leading digit of `value` as shown.
    static int16_t LeadingDigitExponent(double value, int decimals);
    // "-" and "+" set the sign; Signed is the value they make.
    static bool IsSignKey(char key) { return key == '-' || key == '+'; }
    static double Signed(char key, double value);

    // Typing: from the first typed key to Return, the focus leaving or a step.
    bool Typing() const { return FTyping; }
    // A typed value is about to be set: the typing starts (with the value before it) or goes on.
    void StartTypedInput(double value);
    // Whether the value being set is a typed one; asked once for each value set.
    bool TakeTypedInput();
    // A changed value: true when its change is held back, a typed one with keyboard tracking off.
    bool HoldChange(bool typed);
    // A change was told: none is owed.
    void ChangeTold() { FTypedChangePending = false; }
    // The typing ends at `value`: true when the change it held back is owed, the value then
    // differing from the one before the typing.
    bool EndTyping(double value);

private:
    bool FOn = false;
    bool FWrapping = false;
    bool FReadOnly = false;
    bool FKeyboardTracking = true;
    TShiftState FStepModifier = 0;
    char FPastedSeparator = 0;
    std::string FPrefix;
    std::string FSuffix;
    std::string FSpecialValueText;
    bool FTyping = false;
    bool FTypedInput = false;  // a typed value is being set
    bool FTypedChangePending = false;
    double FValueBeforeTyping = 0;
};
