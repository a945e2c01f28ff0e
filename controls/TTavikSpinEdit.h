// TTavikSpinEdit: a spin edit for numbers in fixed-point form. It holds an IEEE double Value,
// shows it with exactly Decimals decimals and an optional ThousandSeparator, and lets the user
// change it one digit at a time: Up and Down (or the two spin buttons) add or subtract
// Increment, the power of ten of the active digit; Left, Right and clicks choose the active
// digit; typed digits overwrite it; Ctrl+0 and double clicks zero the digits right of it.
// Value is held between MinValue and MaxValue unless the two are equal (no limit).
#pragma once

#include <cstdint>
#include <string>

#include "TCustomControl.h"
#include "TSpinEditAccessibility.h"
#include "TSpinEditButtons.h"
#include "TSpinEditInput.h"
#include "TSpinEditLayout.h"
#include "TSpinEditPainter.h"
#include "TSpinEditToolkitRules.h"

class TTimerSpdBtn;

// A pasted text that was no number (or came while typing is off): the text, blanks and all.
using TPasteRefusedEvent = TEvent<void(TObject* Sender, const std::string& Text)>;
// A typed digit that would make the text no number (a digit left of the minus sign).
using TDigitRefusedEvent = TEvent<void(TObject* Sender, char Digit)>;

// A face whose toolkit lets a subclass take over the steps (a virtual stepBy and stepEnabled)
// has the input's steps come through these.
using TStepByEvent = TEvent<void(TObject* Sender, int Steps)>;
using TStepsEnabledEvent = TEvent<TStepDirections(TObject* Sender)>;

class TTavikSpinEdit : public TCustomControl {
    TAVIK_CLASS(TTavikSpinEdit)
    // Tests read the layout and the spin through it (TTavikSpinEditProbes.h).
    friend struct TSpinEditProbe;

public:
    explicit TTavikSpinEdit(TComponent* AOwner);

    // Published properties
    bool AutoSize() const { return FAutoSize; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    int16_t Decimals() const { return FDecimals; }
    double Increment() const { return FIncrement; }
    double MaxValue() const { return FMaxValue; }
    double MinValue() const { return FMinValue; }
    double Value() const { return FValue; }
    bool EditorEnabled() const { return FEditorEnabled; }
    char ThousandSeparator() const { return FThousandSeparator; }
    bool TrackSpin() const { return FTrackSpin; }

    void SetAutoSize(bool Value);
    void SetBorderStyle(TBorderStyle b);
    void SetDecimals(int16_t d);
    void SetIncrement(double v);
    void SetMaxValue(double v);
    void SetMinValue(double v);
    void SetValue(double v);
    void SetEditorEnabled(bool value) { FEditorEnabled = value; }
    void SetThousandSeparator(char c);
    // The decimal point of the display text, typed digits and pasted text: "." (as every stored
    // form has it) unless a locale asks for another, such as ",". Neither a digit, a sign, a
    // blank nor the thousand separator.
    char DecimalPoint() const { return FDecimalPoint; }
    void SetDecimalPoint(char c);
    void SetTrackSpin(bool value) { FTrackSpin = value; }

    // A handler that destroys the control (or its form) does best to call Release() instead,
    // which destroys it once the loop is next idle.
    TNotifyEvent OnChange;
    TNotifyEvent OnSetIncrement;
    TPasteRefusedEvent OnPasteRefused;

    // The rules of a toolkit's own spin boxes, which the faces of the control in a toolkit follow
    // (Tavik::SpinBox, the QML item); off (the default), the control keeps the class library's:
    // - a value is rounded to Decimals, to the number its text shows, at SetValue and at
    //   SetDecimals; so are the limits, from the limits as given, and they are kept beyond the
    //   display's range (the value is held within it);
    // - PageUp and PageDown take ten steps; Home and End move the active digit to the leading
    //   digit and to the last decimal; "-" and "+" set the sign; Delete zeroes the active digit;
    //   the StepModifier held with Up, Down, the wheel or a spin button takes ten steps;
    // - input acts on the control focused or not: the keys' steps take no focus, and the wheel
    //   steps an unfocused control (and is not used where no step can go);
    // - the input's steps go through OnStepsEnabled and OnStepBy where they are assigned;
    // - a typed digit that would make the text no number beeps and fires OnDigitRefused,
    //   instead of raising EConvertError.
    bool ToolkitRules() const { return FRules.On(); }
    void SetToolkitRules(bool on);
    // ssCtrl, ssShift, ssAlt, or 0 for none.
    TShiftState StepModifier() const { return FRules.StepModifier(); }
    void SetStepModifier(TShiftState modifier) { FRules.SetStepModifier(modifier); }
    TStepByEvent OnStepBy;
    TStepsEnabledEvent OnStepsEnabled;
    TDigitRefusedEvent OnDigitRefused;

    // Off by default, as the class library's control has it.
    // A step past a limit goes to the other limit, once the value stands at the limit.
    bool Wrapping() const { return FRules.Wrapping(); }
    void SetWrapping(bool wrapping) { FRules.SetWrapping(wrapping); }
    // Nothing the user does changes the value (keys, buttons, the wheel, typing, pasting, Ctrl+0,
    // double clicks); the active digit still moves and the value can be copied.
    bool ReadOnly() const { return FRules.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FRules.SetReadOnly(readOnly); }
    // False: the value that typing (digits, signs, Delete, a paste) makes is told by OnChange
    // once, when the typing ends (EndTyping: Return, the focus leaving, a step), if it differs
    // from the value before.
    bool KeyboardTracking() const { return FRules.KeyboardTracking(); }
    void SetKeyboardTracking(bool tracking) { FRules.SetKeyboardTracking(tracking); }
    // Texts in the code page shown left and right of the digits, never digits themselves; a
    // click on the prefix chooses the leftmost digit, one on the suffix the last decimal. Each is
    // held within MaxTextLength characters.
    const std::string& Prefix() const { return FRules.Prefix(); }
    void SetPrefix(const std::string& prefix);
    const std::string& Suffix() const { return FRules.Suffix(); }
    void SetSuffix(const std::string& suffix);
    // Shown instead of the digits (and the prefix and suffix) while the value stands at
    // MinValue with limits, except while the user types; a step away shows the digits again.
    const std::string& SpecialValueText() const { return FRules.SpecialValueText(); }
    void SetSpecialValueText(const std::string& text);
    bool SpecialValueShown() const;
    // A group separator that a pasted number may hold besides ThousandSeparator (a locale's,
    // which the display need not show); 0 for none.
    char PastedSeparator() const { return FRules.PastedSeparator(); }
    void SetPastedSeparator(char separator) { FRules.SetPastedSeparator(separator); }

    // The steps of input (keys, wheel, buttons) as a toolkit's spin box takes them: `steps` up
    // (down when negative), ten times as many with the step modifier when `modifiable`; nothing
    // when the steps' way is not enabled. True when they were taken.
    bool ToolkitStep(int steps, TShiftState shift, bool modifiable);
    // Adds steps times the increment, wrapping when Wrapping is on; takes no focus. The typing
    // under way ends here.
    void StepBy(int steps);
    // Where a step may go: none while read-only, both with wrapping or without limits, else
    // towards the limits the value is not at.
    TStepDirections StepsEnabled() const;
    // Typing ends: the value it made is told if it is still owed (KeyboardTracking off).
    void EndTyping();

    // The layout of a face of the control in a toolkit (TSpinEditFace): without buttons of its own
    // where the toolkit's style draws them, aligned left, right or centred, and keeping the active
    // digit in view in a field narrower than the text. The default is the class library's layout.
    const TSpinEditFace& Face() const { return FLayout.Face(); }
    void SetFace(const TSpinEditFace& face);
    // The spin buttons of such a face, pressed with the left mouse button (`direction` 1 for up,
    // -1 for down; a double click's second press too): the press, the pointer moving over the
    // held button or off it, and the release go to the control's own hidden button, so that they
    // step, repeat at the keyboard's rate, spin and end exactly as a press on that button does,
    // and are cancelled as it is (a release off the button: no step).
    void PressSpinButton(int direction, TShiftState shift, bool doubleClick);
    void TrackSpinButton(bool inside);
    void ReleaseSpinButton(bool inside);
    void CancelSpinButton();
    // The button that such a press holds (1 up, -1 down, 0 none), and the held button while the
    // pointer is over it, which is drawn pressed.
    int HeldSpinButton() const;
    int PressedSpinButton() const;
    // A spin button went down or up (a cancellation too): a face that draws them redraws.
    TNotifyEvent OnSpinButtonChange;

    // The active digit's box and the digit in it while focused: blue and white, or any colour,
    // such as the system's highlight (clHighlight, clHighlightText) inside a Qt program.
    TColor ActiveDigitColor() const { return FPainter.ActiveDigitColor(); }
    TColor ActiveDigitTextColor() const { return FPainter.ActiveDigitTextColor(); }
    void SetActiveDigitColors(TColor box, TColor digit);
    // The placeholder boxes' outlines and the underline: the canvas pen's black, or any colour,
    // such as the window text colour (clWindowText) inside a Qt program.
    TColor MarkColor() const { return FPainter.MarkColor(); }
    void SetMarkColor(TColor color);

    // The value model. The active digit's power of ten: 0 = units, -2 = hundredths, 3 = thousands.
    int16_t ActiveExponent() const { return FActiveExponent; }
    void SetActiveExponent(int16_t n);
    void StepUp(TObject* Sender);
    void StepDown(TObject* Sender);
    void EndSpin();

    // The display text
    // The text shown is the value's: a text sets Value to the number it reads as; one that is
    // not a number raises EConvertError (TextToNumber) and changes nothing.
    void SetText(const std::string& text) override;
    void FormatText();
    void ZeroTrailingDigits();

    // The clipboard: the text as shown, without placeholder digits: the prefix, the value and the
    // suffix, or the special value text; a pasted text is read as a number in the display's
    // form, with or without separators (PastedSeparator too), the prefix and suffix, and blanks
    // around it, and set as a typed value is (shown decimals, clamped to the range). A text that
    // is no number changes nothing: the control beeps and fires OnPasteRefused.
    std::string ShownText() const;
    // The value as shown, without prefix, suffix, placeholder digits or blanks.
    std::string CleanText() const;
    // Where the active digit stands in ShownText(), counted from 0: 0 when it lies left of the
    // number (on a placeholder), the text's length when it lies below the last decimal.
    int ShownActiveIndex() const;
    // The exponent of the digit at that index of ShownText(); false where no digit stands (the
    // point, a separator, beyond the text).
    bool ShownIndexExponent(int index, int16_t& exponent) const;
    void CopyToClipboard() const;
    void PasteFromClipboard();
    // The number a pasted text stands for; false when it stands for none.
    bool ReadPastedNumber(const std::string& text, double& number) const;

    // Layout and painting
    void UpdateLayout();
    void PaintDigits();

    // The spin buttons' mouse events
    void SpinButtonMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y);
    void SpinButtonMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y);

    void SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) override;
    // The size AutoSize gives: the height for the font, and the width that shows the text of
    // `widest` (with the control's decimals and separator) beside the buttons. Without a window
    // the width is estimated from the font's height.
    int16_t FittingHeight() const;
    int16_t FittingWidth(double widest) const;
    // The width a toolkit's layout asks for, as toolkits' spin boxes measure it: the wider of the
    // limits' texts, each cut to `maxCharacters`, with the prefix and suffix (without limits the
    // text of six integer digits), or the special value text if it is wider, beside the buttons.
    int16_t HintWidth(int maxCharacters) const;
    // The same without the buttons' room: the text's width, `trailing` added to the limits' texts.
    int HintTextWidth(int maxCharacters, const std::string& trailing = std::string()) const;
    // A control taken out of its window loses the focus without an exit: its spin ends first.
    void SetParent(TWinControl* parent) override;

    // A spin box: its name, the value as shown (ShownText(), with the caret at the active digit),
    // its range and step, and the active digit.
    bool DescribeAccessible(TAccessibleDescription& description) const override;
    bool HasAccessibleDescription() const override { return true; }
    // A value from assistive technology is set as a typed one (the shown decimals, clamped to the
    // range; refused while EditorEnabled is off); a step adds or subtracts Increment without
    // taking the focus.
    bool SetAccessibleValue(double value) override;
    bool StepAccessible(bool up) override;
    // The caret put on a digit makes it the active digit, as a click on it does.
    bool SetAccessibleCaret(int index) override;

protected:
    void CreateWnd() override;
    void CreateParams(TCreateParams& params) override;
    void HandlePaint() override;
    void HandleEraseBackground(TMessage& message) override;
    void HandleGetDlgCode(TMessage& message) override;
    void HandleFontChanged(TMessage& message) override;
    // Redraws the digits in the disabled (or the normal) colours.
    void EnabledChanged() override;
    void HandleKeyDown(uint16_t& Key, TShiftState Shift) override;
    void HandleKeyPress(char& Key) override;
    void HandleKeyUp(uint16_t& Key, TShiftState Shift) override;
    void HandleEnter() override;
    void HandleExit() override;
    // The window was activated or deactivated: the box, or the underline, as the focus is now.
    void HandleFocusStateChanged() override;
    void HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleDblClick() override;
    // The wheel steps a focused control like Up and Down: one step for each notch.
    bool HandleMouseWheel(TShiftState Shift, int Delta, int16_t X, int16_t Y) override;

private:
    // Hands a spin button's click and presses to the control's handlers.
    void WireSpinButton(TTimerSpdBtn* button, int direction);
    void SpinButtonClick(int direction);
    // Fires OnChange, or owes it while a spin holds it back.
    void TellChange();
    void FireOnChange();
    // The value of the display text with `digit` at the active position (placeholders right of
    // it zero, separators dropped); false, beeping and firing OnDigitRefused, when under the
    // toolkit rules the text is no number (else TextToNumber raises).
    bool EditedValue(char digit, double& v);
    // Sets a value that typing made: it starts (or goes on with) the typing, whose change
    // KeyboardTracking off holds back.
    void SetTypedValue(double v);
    // The toolkit rules' keys; true when the key was one of them.
    bool HandleToolkitKey(uint16_t& Key, TShiftState Shift);
    bool HandleToolkitChar(char Key);
    // The wheel under the toolkit rules: focused or not, and used only where a step can go.
    bool ToolkitWheel(TShiftState Shift, int Delta);
    // The ways the input's steps may go: the face's (OnStepsEnabled) where it takes them over.
    TStepDirections InputStepsEnabled();
    bool Editable() const { return FEditorEnabled && !FRules.ReadOnly(); }
    int AffixWidth(const std::string& text) const;
    void RefreshAffixes();
    // Takes the focus before a step, if the control lacks it and can have it; false when a
    // handler of the focus change destroyed the control.
    bool TakeFocusToStep();
    // A spin button is held: the spin ends at its release (or cancellation), whatever started it.
    bool SpinButtonHeld() const;
    // The decimals and separator that the display text has.
    TDigitFormat Format() const;
    // Stores the display text; the control's own writes of its text all come here.
    void ShowDisplayText(const std::string& text) { TCustomControl::SetText(text); }
    // Announces a change of the value shown or a move of the active digit; the setters that make
    // one call it once the change is laid out.
    void AnnounceAccessibleChanges();

    double FMinValue = 0;
    double FMaxValue = 0;
    double FValue = 0;
    double FIncrement = 0;
    int16_t FActiveExponent = 0;
    int16_t FDecimals = 0;
    bool FAutoSize = false;
    bool FTrackSpin = false;
    bool FChangePending = false;
    bool FEditorEnabled = false;
    TBorderStyle FBorderStyle = bsNone;
    char FThousandSeparator = 0;
    char FDecimalPoint = '.';
    bool FSpinning = false;
    // The spin is a spin button's: it ends at the button's release (or cancellation), not when
    // the focus moves, because that release still comes to the button.
    bool FButtonSpin = false;
    // The limits as they were given, before rounding to the decimals.
    double FGivenMinValue = 0;
    double FGivenMaxValue = 0;
    // The parts, the small ones together: the members are laid out without padding.
    TSpinEditLayout FLayout;
    TSpinEditInput FInput;
    TSpinEditButtons FButtons;
    TSpinEditToolkitRules FRules;
    TSpinEditAccessibility FAccessibility;
    TSpinEditPainter FPainter;
};
