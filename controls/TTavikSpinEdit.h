// TTavikSpinEdit: a spin edit for numbers in fixed-point form. It holds an IEEE double Value,
// shows it with exactly Decimals decimals and an optional ThousandSeparator, and lets the user
// change it one digit at a time: Up and Down (or the two spin buttons) add or subtract
// Increment, the power of ten of the active digit; Left, Right and clicks choose the active
// digit; typed digits overwrite it; Ctrl+0 and double clicks zero the digits right of it.
// Value is held between MinValue and MaxValue unless the two are equal (no limit).
#pragma once

#include <cstdint>
#include <string>

#include "SpinEditLayout.h"
#include "TCustomControl.h"

class TTimerSpdBtn;

// A pasted text that was no number (or came while typing is off): the text, blanks and all.
using TPasteRefusedEvent = TEvent<void(TObject* Sender, const std::string& Text)>;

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

    // The active digit's box and the digit in it while focused: blue and white, or any colour,
    // such as the system's highlight (clHighlight, clHighlightText) inside a Qt program.
    TColor ActiveDigitColor() const { return FActiveDigitColor; }
    TColor ActiveDigitTextColor() const { return FActiveDigitTextColor; }
    void SetActiveDigitColors(TColor box, TColor digit);
    // The placeholder boxes' outlines and the underline: the canvas pen's black, or any colour,
    // such as the window text colour (clWindowText) inside a Qt program.
    TColor MarkColor() const { return FMarkColor; }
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

    // The clipboard: the value as shown, without placeholder digits; a pasted text is read as a
    // number in the display's form, with or without separators and with blanks around it, and
    // set as a typed value is (shown decimals, clamped to the range). A text that is no number
    // changes nothing: the control beeps and fires OnPasteRefused.
    std::string ShownText() const;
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
    // A control taken out of its window loses the focus without an exit: its spin ends first.
    void SetParent(TWinControl* parent) override;

    // A spin box: its name, the value as shown, its range and step, and the active digit.
    bool DescribeAccessible(TAccessibleDescription& description) const override;
    bool HasAccessibleDescription() const override { return true; }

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
    TTimerSpdBtn* CreateSpinButton(const char* glyph, void (TTavikSpinEdit::*step)(TObject*));
    // Takes the focus before a step, if the control lacks it and can have it; false when a
    // handler of the focus change destroyed the control.
    bool TakeFocusToStep();
    // A spin button is held: the spin ends at its release (or cancellation), whatever started it.
    bool SpinButtonHeld() const;
    // The decimals and separator that the display text has.
    TDigitFormat Format() const;
    // Stores the display text; the control's own writes of its text all come here.
    void ShowDisplayText(const std::string& text) { TCustomControl::SetText(text); }
    // Announces a change of the value shown or a move of the active digit; the layout calls it.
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
    TTimerSpdBtn* FUpButton = nullptr;
    TTimerSpdBtn* FDownButton = nullptr;
    TSpinEditLayout FLayout;
    bool FSpinning = false;
    // The spin is a spin button's: it ends at the button's release (or cancellation), not when
    // the focus moves, because that release still comes to the button.
    bool FButtonSpin = false;
    // The part of a wheel turn not yet taken as a step (120 a notch).
    int FWheelDelta = 0;
    TColor FMarkColor = clBlack;
    TColor FActiveDigitColor = clBlue;
    TColor FActiveDigitTextColor = clWhite;
    // What assistive technology was last told: the text shown and the active digit's exponent.
    std::string FAnnouncedText;
    int16_t FAnnouncedExponent = 0;
};
