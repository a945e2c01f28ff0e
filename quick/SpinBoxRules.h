// The value rules of the QML SpinBox, in one place: what its properties do to the value, the
// range, the decimals, the step and the number form. Today they are those of the control under
// it (TTavikSpinEdit) and the widget's number form; the model that gives Tavik::SpinBox Qt's value
// rules (rounding to the decimals, limits as given, wrapping, prefix and suffix) is to take their
// place here, so that both faces share one model. What the control cannot do yet is only held:
// wrap, prefix and suffix are kept and reported, and change nothing.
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
    // The control under the rules; null once the library has stopped (every setter then does
    // nothing, every getter gives the default's zero).
    void Attach(TTavikSpinEdit* control) { FControl = control; }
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
    // Adds steps times the step (negative: subtracts), within the range.
    void Step(int steps);

    bool Editable() const;
    void SetEditable(bool editable);
    bool TrackSpin() const;
    void SetTrackSpin(bool track);

    // Held until the model has them.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool wrap) { FWrap = wrap; }
    const QString& Prefix() const { return FPrefix; }
    void SetPrefix(const QString& prefix) { FPrefix = prefix; }
    const QString& Suffix() const { return FSuffix; }
    void SetSuffix(const QString& suffix) { FSuffix = suffix; }

    // The number form: the thousand separator ("" for none, the default) and the decimal point
    // (the locale's until one is set). A character the control cannot show, or one that clashes
    // with the other, is refused: false, and nothing changes.
    QString ThousandSeparator() const;
    bool SetThousandSeparator(const QString& separator);
    QString DecimalPoint() const;
    bool SetDecimalPoint(const QString& point);
    void ResetDecimalPoint();

    // The value as shown, without the placeholder digits of an active digit left of the number.
    QString DisplayText() const;
    // The size that shows the wider of the two limits (without limits, six integer digits) in the
    // control's font, with its frame.
    QSize ImplicitSize() const;

    // True while a change comes from the program (a property, a method), not from the user.
    bool Programmatic() const { return FProgrammatic > 0; }
    // The QML object is being made (Begin) or is made (Complete). An object made in C++ is made
    // from the start.
    void Begin() { FComplete = false; }
    void Complete();

private:
    // Runs f on the control as one delivery of the library (an error goes to its report), and
    // marks the changes it makes as the program's, not the user's.
    void Run(const std::function<void(TTavikSpinEdit&)>& f);
    bool ApplyNumberForm();

    TTavikSpinEdit* FControl = nullptr;
    int FProgrammatic = 0;
    bool FComplete = true;
    bool FWrap = false;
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
