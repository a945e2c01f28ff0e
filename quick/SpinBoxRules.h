// The value rules of the QML SpinBox, in one place: what its properties do to the value, the
// range, the decimals, the step and the number form. They are the model the widget has too: the
// control's toolkit rules (TTavikSpinEdit::SetToolkitRules: the value and the limits rounded to
// the decimals, limits kept as given, wrapping, prefix and suffix beside the digits, the keys of
// toolkits' spin boxes and the step modifier), with Tavik::SpinBox's defaults and its number form
// (an explicit point and separator, else the locale's point; the locale's separator read in a
// pasted number).
//
// A QML object's properties are set in no fixed order while it is made: until Complete(), what
// was asked is remembered, and Complete() asks it again in the order the rules need (the
// decimals, the range, the number form, the active digit and the step, the value last).
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class TTavikSpinEdit;

class TSpinBoxRules {
public:
    // The control under the rules, given the widget's defaults; null once the library has stopped
    // (every setter then does nothing, every getter gives zero).
    void Attach(TTavikSpinEdit* control);
    bool Attached() const { return FControl != nullptr; }

    double Value() const;
    void SetValue(double value);
    double From() const;
    double To() const;
    void SetRange(double from, double to);
    int Decimals() const;
    void SetDecimals(int decimals);
    double StepSize() const;
    void SetStepSize(double step);
    int ActiveDigit() const;
    void SetActiveDigit(int exponent);
    // Adds steps times the step (negative: subtracts), within the range or around it with wrap.
    void Step(int steps);

    bool Editable() const;
    void SetEditable(bool editable);
    bool TrackSpin() const;
    void SetTrackSpin(bool track);
    bool Wrap() const;
    void SetWrap(bool wrap);
    // Shown left and right of the digits, in the code page (Windows-1252).
    const QString& Prefix() const { return FPrefix; }
    void SetPrefix(const QString& prefix);
    const QString& Suffix() const { return FSuffix; }
    void SetSuffix(const QString& suffix);

    // The number form: the thousand separator ("" for none, the default) and the decimal point
    // (the locale's until one is set). A character the control cannot show, or one that clashes
    // with the other, is refused: false, and nothing changes.
    QString ThousandSeparator() const;
    bool SetThousandSeparator(const QString& separator);
    QString DecimalPoint() const;
    bool SetDecimalPoint(const QString& point);
    void ResetDecimalPoint();

    // The text as shown: the prefix, the value and the suffix, without the placeholder digits
    // of an active digit left of the number.
    QString DisplayText() const;
    // The size Tavik::SpinBox asks of a layout: the wider limit's text (at most 18 characters of
    // it, without limits six integer digits) with the prefix and suffix, in the control's font,
    // beside the buttons, and the frame around.
    QSize ImplicitSize() const;

    // True while a change comes from the program (a property, a method), not from the user.
    bool Programmatic() const { return FProgrammatic > 0; }
    // The QML object is being made (Begin) or is made (Complete). An object made in C++ is made
    // from the start.
    void Begin() { FComplete = false; }
    void Complete();

private:
    // Runs f on the control as one delivery of the library, and marks the changes it makes as
    // the program's, not the user's. A program's call opens no report: an error goes to Qt's log.
    void Run(const std::function<void(TTavikSpinEdit&)>& f);
    bool ApplyNumberForm();
    std::string CodePageText(const QString& text, const char* what) const;

    TTavikSpinEdit* FControl = nullptr;
    int FProgrammatic = 0;
    bool FComplete = true;
    QString FPrefix;
    QString FSuffix;
    char FSeparator = '\0';         // none
    std::optional<char> FPointSet;  // unset: the locale's
    // What was asked while the object was being made.
    struct TAsked {
        std::optional<double> Value, From, To, StepSize;
        std::optional<int> Decimals, ActiveDigit;
    } FAsked;
};
