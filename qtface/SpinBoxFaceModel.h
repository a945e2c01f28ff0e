// The rules that the Qt faces of the spin edit (Tavik::SpinBox, the QML SpinBox) hold on top of
// their one control, kept once: the control under its toolkit rules with QDoubleSpinBox's
// defaults; the program's setters (values that are not finite refused, the range set so that the
// value is clamped once, a set value wrapped where the toolkit wraps it); the number form; the
// texts beside the digits in the code page; what a program asked while the face is being made;
// the marking of the program's changes; the size a layout is asked for. A face keeps what is its
// toolkit's own: drawing, events, focus, its signals and property plumbing.
//
// Without a control (the library has stopped) every setter does nothing and every getter gives
// zero, false or an empty text (keyboardTracking: true, the default).
#pragma once

#include <QChar>
#include <QLocale>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "NumberForm.h"

class TTavikSpinEdit;

class TSpinBoxFaceModel {
public:
    // What the faces' toolkits do differently.
    struct TToolkit {
        // The face's name in Qt's log.
        const char* Name;
        // QAbstractSpinBox's rule: with wrapping, a value set beyond one limit gives the other.
        // Qt Quick Controls hold a set value within the range.
        bool SetValueWraps;
    };

    explicit TSpinBoxFaceModel(const TToolkit& toolkit);
    ~TSpinBoxFaceModel();
    TSpinBoxFaceModel(const TSpinBoxFaceModel&) = delete;
    TSpinBoxFaceModel& operator=(const TSpinBoxFaceModel&) = delete;

    // The control under the rules, given the faces' defaults and the number form; null once the
    // library has stopped.
    void Attach(TTavikSpinEdit* control);
    TTavikSpinEdit* Control() const { return FControl; }
    // Runs f on the control as one delivery of the library; an error goes to Qt's log, never to a
    // message box.
    void Run(const std::function<void(TTavikSpinEdit&)>& f) const;

    double Value() const;
    double Minimum() const;
    double Maximum() const;
    int Decimals() const;
    double Increment() const;
    int ActiveDigit() const;
    // Rounded to the decimals and held within the range by the control; not finite: refused.
    void SetValue(double value);
    // The limit that moves away from the other goes first, so that the value is clamped once.
    void SetRange(double minimum, double maximum);
    // Held within 0 to 18; false when they stay as they are.
    bool SetDecimals(int decimals);
    // Moves the active digit to the step's size; an active digit asked for before is given up.
    void SetIncrement(double increment);
    // Sets the step to the digit's power of ten; false for the digit it has, which changes
    // nothing (the step neither).
    bool SetActiveDigit(int exponent);
    // Adds steps times the step, around the range with wrapping. A step starts from the value of
    // now: what was asked before is no longer held.
    void Step(int steps);

    bool Wrapping() const;
    bool ReadOnly() const;
    bool KeyboardTracking() const;
    bool EditorEnabled() const;
    bool TrackSpin() const;
    // False when nothing changes.
    bool SetWrapping(bool wrapping);
    bool SetReadOnly(bool readOnly);
    bool SetKeyboardTracking(bool tracking);
    bool SetEditorEnabled(bool enabled);
    bool SetTrackSpin(bool track);

    // Texts of the code page (Windows-1252): a character beyond it shows as "?", with one warning.
    // False when the text is the one held.
    const QString& Prefix() const { return FPrefix; }
    const QString& Suffix() const { return FSuffix; }
    const QString& SpecialValueText() const { return FSpecialValueText; }
    bool SetPrefix(const QString& prefix);
    bool SetSuffix(const QString& suffix);
    bool SetSpecialValueText(const QString& text);
    // As shown: the prefix, the value without placeholder digits and the suffix, or the special
    // value text.
    QString Text() const;
    // The value as shown, without prefix, suffix or blanks.
    QString CleanText() const;

    // The number form (NumberForm.h), as shown.
    QChar DecimalPoint() const;
    QChar ThousandSeparator() const;  // QChar(): none
    bool GroupSeparatorShown() const { return FForm.GroupShown; }
    const QLocale& Locale() const { return FForm.Locale; }
    // An explicit character (the point's null and an unset separator are the locale's; the
    // separator's QChar() is an explicit none). A character the control cannot show, or one that
    // clashes with the other, is refused: false, and nothing changes.
    bool SetDecimalPoint(QChar point);
    bool SetThousandSeparator(std::optional<QChar> separator);
    void SetGroupSeparatorShown(bool shown);
    void SetLocale(const QLocale& locale);

    // The size a layout is asked for: the wider limit's text (at most 18 characters of each, as
    // Qt's spin boxes measure theirs; without limits six integer digits) with the prefix and
    // suffix, or the special value text, in the control's font. The control with its own buttons
    // and the one-pixel frame around it; invalid without a control.
    QSize FramedSize() const;
    // The text's width alone, `trailing` added to the limits' texts.
    int HintTextWidth(const std::string& trailing) const;

    // True while a setter of the program runs: the control's changes then are not the user's.
    bool Programmatic() const { return FLife->ProgramChanges > 0; }
    // A change the control told (OnChange, OnSetIncrement): true when the user made it, and then
    // what was asked before is no longer held.
    bool NoteChange();

    // While the face is being made (a form built in any order, a QML object whose properties come
    // in no fixed order), the value and the active digit asked for are held and set again after
    // every change of the range or the decimals under them. A face is made from the start unless
    // it begins so; the widget is made at its first show, the QML item when it is complete.
    void Begin() { FMaking = true; }
    void Complete();
    bool Making() const { return FMaking; }

private:
    // Outlives the model: a setter's run may end in a slot that deletes the face.
    struct TLife {
        int ProgramChanges = 0;
        bool Alive = true;
    };
    // Runs f as the program's change; false when the model did not outlive it.
    bool RunProgram(const std::function<void(TTavikSpinEdit&)>& f);
    // Sets again what was asked while the face is being made; false when the model did not
    // outlive it.
    bool ApplyAsked();
    bool AskNumberForm(const TNumberForm& form);
    bool ApplyNumberForm();
    bool Finite(double v, const char* what) const;
    std::string CodePageText(const QString& text, const char* what) const;
    bool SetSwitch(bool (TTavikSpinEdit::*get)() const, void (TTavikSpinEdit::*set)(bool), bool on);
    bool SetText(QString& held, const QString& text, const char* what, void (TTavikSpinEdit::*set)(const std::string&));

    TToolkit FToolkit;
    TTavikSpinEdit* FControl = nullptr;
    std::shared_ptr<TLife> FLife = std::make_shared<TLife>();
    bool FMaking = false;
    std::optional<double> FAskedValue;
    std::optional<int> FAskedDigit;
    TNumberForm FForm;
    QString FPrefix;
    QString FSuffix;
    QString FSpecialValueText;
};
