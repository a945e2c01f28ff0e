/*
 * Carries property values to the spin control and keeps them consistent with each other. Numeric
 * setters check or clamp their input, note it in FAsked while the object is being made, and go
 * through Run, which counts the change as the program's and logs what is thrown. Complete then
 * replays the notes through the same setters. The separator and the point take their own path:
 * ApplyNumberForm sets both together and puts the old pair back when the control refuses the new
 * one.
 */
#include "SpinBoxRules.h"

#include <QDebug>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "AnsiText.h"
#include "Dispatch.h"
#include "Exceptions.h"
#include "LocaleCharacters.h"
#include "TTavikSpinEdit.h"
#include "qt/QtText.h"

namespace {

// A limit's text is measured up to this many characters, as Qt's spin boxes measure theirs.
constexpr int kHintCharacters = 18;

// NaN compares false with everything, so it would slip through the comparison in SetRange; it is
// stopped here, as infinities are.
bool Finite(double v, const char* what) {
    if (std::isfinite(v)) return true;
    qWarning("Tavik SpinBox: a %s that is not finite is refused", what);
    return false;
}

// The cast to uint8_t matters where char is signed: byte 0xA0 would otherwise arrive as -96
// instead of 160.
QString CharacterOf(char c) { return c == '\0' ? QString() : QString(QChar(char16_t(AnsiToUnicode(uint8_t(c))))); }

// The byte of a one-character text in the code page; nullopt when there is none.
std::optional<char> ByteOf(const QString& text) {
    if (text.size() != 1) return std::nullopt;
    // Zero is refused along with failure, because '\0' stands for "no separator". A character
    // outside the basic plane takes two QChars and has already failed the size test.
    const int byte = Tavik::CodePageByte(text.at(0));
    if (byte <= 0) return std::nullopt;
    return char(byte);
}

}  // namespace

void TSpinBoxRules::Attach(TTavikSpinEdit* control) {
    FControl = control;
    Run([](TTavikSpinEdit& s) {
        s.SetToolkitRules(true);
        s.SetMaxValue(99.99);
        // Qt's step modifier: Ctrl takes ten steps (Qt Quick has no style to ask).
        s.SetStepModifier(ssCtrl);
    });
}

void TSpinBoxRules::Run(const std::function<void(TTavikSpinEdit&)>& f) {
    TTavikSpinEdit* control = FControl;
    if (!control) return;
    // A counter rather than a flag: when a change leads to another Run, it goes 1, 2, 1, 0, and
    // Programmatic() stays true until the outermost call ends.
    ++FProgrammatic;
    RunGuarded([&] {
        // Caught inside the guarded call, so that a standard exception ends here in the log and
        // the count is still taken back below.
        try {
            f(*control);
        } catch (const std::exception& e) {
            qWarning("Tavik SpinBox: %s", e.what());
        }
    });
    --FProgrammatic;
}

double TSpinBoxRules::Value() const { return FControl ? FControl->Value() : 0; }
double TSpinBoxRules::From() const { return FControl ? FControl->MinValue() : 0; }
double TSpinBoxRules::To() const { return FControl ? FControl->MaxValue() : 0; }
int TSpinBoxRules::Decimals() const { return FControl ? FControl->Decimals() : 0; }
double TSpinBoxRules::StepSize() const { return FControl ? FControl->Increment() : 0; }
int TSpinBoxRules::ActiveDigit() const { return FControl ? FControl->ActiveExponent() : 0; }
bool TSpinBoxRules::Editable() const { return FControl && FControl->EditorEnabled(); }
bool TSpinBoxRules::TrackSpin() const { return FControl && FControl->TrackSpin(); }

void TSpinBoxRules::SetValue(double value) {
    if (!Finite(value, "value")) return;
    // The value is noted and also applied at once. A value of 500 asked before the maximum is
    // raised from 99.99 to 1000 gets its second chance in Complete, after the range.
    if (!FComplete) FAsked.Value = value;
    Run([=](TTavikSpinEdit& s) { s.SetValue(value); });
}

void TSpinBoxRules::SetRange(double from, double to) {
    if (!Finite(from, "minimum") || !Finite(to, "maximum")) return;
    if (!FComplete) FAsked.From = from, FAsked.To = to;
    Run([=](TTavikSpinEdit& s) {
        // The limit that moves away from the other goes first, so that the value is clamped once,
        // into the new range.
        if (from > s.MaxValue()) {
            // Going from 0..99.99 to 200..300, a minimum of 200 set first would lie above the old
            // maximum, so 300 goes in before it.
            s.SetMaxValue(to);
            s.SetMinValue(from);
        } else {
            // Going from 200..300 down to 0..50, the minimum drops first; a maximum of 50 would
            // otherwise lie below the 200 still in force.
            s.SetMinValue(from);
            s.SetMaxValue(to);
        }
    });
}

void TSpinBoxRules::SetDecimals(int decimals) {
    decimals = std::clamp(decimals, 0, 18);
    if (!FComplete) FAsked.Decimals = decimals;
    // The request is noted above even when it equals the present number, but the control is called
    // only for a real change.
    if (decimals != Decimals()) Run([=](TTavikSpinEdit& s) { s.SetDecimals(int16_t(decimals)); });
}

void TSpinBoxRules::SetStepSize(double step) {
    if (!Finite(step, "step size")) return;
    if (!FComplete) FAsked.StepSize = step;
    Run([=](TTavikSpinEdit& s) { s.SetIncrement(step); });
}

void TSpinBoxRules::SetActiveDigit(int exponent) {
    // Clamped before narrowing: 70000 becomes 400, where a bare cast to int16_t would give 4464.
    const auto n = int16_t(std::clamp(exponent, -400, 400));
    if (!FComplete) FAsked.ActiveDigit = n;
    Run([=](TTavikSpinEdit& s) { s.SetActiveExponent(n); });
}

void TSpinBoxRules::Step(int steps) {
    Run([=](TTavikSpinEdit& s) { s.StepBy(steps); });
}

void TSpinBoxRules::SetEditable(bool editable) {
    Run([=](TTavikSpinEdit& s) { s.SetEditorEnabled(editable); });
}

void TSpinBoxRules::SetTrackSpin(bool track) {
    Run([=](TTavikSpinEdit& s) { s.SetTrackSpin(track); });
}

bool TSpinBoxRules::Wrap() const { return FControl && FControl->Wrapping(); }

void TSpinBoxRules::SetWrap(bool wrap) {
    Run([=](TTavikSpinEdit& s) { s.SetWrapping(wrap); });
}

std::string TSpinBoxRules::CodePageText(const QString& text, const char* what) const {
    std::string bytes = FromQString(text);
    // Converting back shows whether anything was lost. A loss only warns; the converted bytes are
    // used all the same.
    if (ToQString(bytes) != text)
        qWarning("Tavik SpinBox: the %s holds characters beyond the code page (Windows-1252): they show as \"?\"",
                 what);
    return bytes;
}

void TSpinBoxRules::SetPrefix(const QString& prefix) {
    // The getter returns the text as it was given, even where the control shows "?" for a
    // character.
    FPrefix = prefix;
    const std::string bytes = CodePageText(prefix, "prefix");
    Run([&](TTavikSpinEdit& s) { s.SetPrefix(bytes); });
}

void TSpinBoxRules::SetSuffix(const QString& suffix) {
    FSuffix = suffix;
    const std::string bytes = CodePageText(suffix, "suffix");
    Run([&](TTavikSpinEdit& s) { s.SetSuffix(bytes); });
}

QString TSpinBoxRules::ThousandSeparator() const {
    return FControl ? CharacterOf(FControl->ThousandSeparator()) : QString();
}

QString TSpinBoxRules::DecimalPoint() const { return CharacterOf(FControl ? FControl->DecimalPoint() : '.'); }

bool TSpinBoxRules::SetThousandSeparator(const QString& separator) {
    // An empty text is a valid request for no separator, so it is told apart here from a text that
    // ByteOf refuses.
    const std::optional<char> byte = separator.isEmpty() ? std::optional<char>('\0') : ByteOf(separator);
    if (!byte) return false;
    const char old = FSeparator;
    // ApplyNumberForm reads the members, so the new byte is stored first and the old one put back
    // on refusal, which includes having no control.
    FSeparator = *byte;
    if (ApplyNumberForm()) return true;
    FSeparator = old;
    return false;
}

bool TSpinBoxRules::SetDecimalPoint(const QString& point) {
    if (point.isEmpty()) {
        ResetDecimalPoint();
        return true;
    }
    const std::optional<char> byte = ByteOf(point);
    if (!byte) return false;
    // The old state may be "unset", and restoring it then means following the locale again.
    const std::optional<char> old = FPointSet;
    FPointSet = byte;
    if (ApplyNumberForm()) return true;
    FPointSet = old;
    return false;
}

void TSpinBoxRules::ResetDecimalPoint() {
    FPointSet.reset();
    ApplyNumberForm();
}

bool TSpinBoxRules::ApplyNumberForm() {
    if (!FControl) return false;
    const char separator = FSeparator;
    const QLocale locale;
    // The locale is read afresh on each call, so a changed default locale takes effect the next
    // time the form is applied.
    const char point = FPointSet ? *FPointSet : Tavik::LocaleDecimalPoint(locale, separator);
    TTavikSpinEdit& s = *FControl;
    // A pasted number may hold the locale's separator, shown or not.
    s.SetPastedSeparator(Tavik::LocaleGroupSeparator(locale, point));
    const char oldPoint = s.DecimalPoint(), oldSeparator = s.ThousandSeparator();
    // This test comes after the pasted separator is set, since that one can change with the locale
    // while both shown characters stay the same.
    if (point == oldPoint && separator == oldSeparator) return true;
    bool refused = false;
    ++FProgrammatic;
    RunGuarded([&] {
        try {
            // No separator between, so that the two never clash on the way.
            s.SetThousandSeparator(0);
            // When "," and "." swap roles, the new point "," would meet the old separator "," if
            // that had not been cleared first.
            s.SetDecimalPoint(point);
            s.SetThousandSeparator(separator);
        } catch (const ERangeError&) {
            // The old pair goes back in the same order, the separator cleared first, because the
            // failure may have come after the point had already changed.
            refused = true;
            s.SetThousandSeparator(0);
            s.SetDecimalPoint(oldPoint);
            s.SetThousandSeparator(oldSeparator);
        }
    });
    --FProgrammatic;
    return !refused;
}

QString TSpinBoxRules::DisplayText() const { return FControl ? ToQString(FControl->ShownText()) : QString(); }

QSize TSpinBoxRules::ImplicitSize() const {
    if (!FControl) return QSize();
    // The control and the frame around it.
    return QSize(FControl->HintWidth(kHintCharacters) + 2, FControl->FittingHeight() + 2);
}

void TSpinBoxRules::Complete() {
    if (FComplete) return;
    // Set before the replay, so that the setters below do not note their values in FAsked again.
    FComplete = true;
    const TAsked asked = FAsked;
    // Emptied so that a later Begin starts without requests left from this round.
    FAsked = TAsked{};
    if (asked.Decimals) SetDecimals(*asked.Decimals);
    // A limit that was not asked for keeps its present value: with only From set to 10 and an
    // untouched maximum, the call is SetRange(10, 99.99).
    if (asked.From || asked.To) SetRange(asked.From.value_or(From()), asked.To.value_or(To()));
    ApplyNumberForm();
    // The step keeps its size (0.05) where the active digit alone would make it a power of ten.
    if (asked.ActiveDigit) SetActiveDigit(*asked.ActiveDigit);
    if (asked.StepSize) SetStepSize(*asked.StepSize);
    // Last, so that the value meets the final decimals and limits, not those that happened to be
    // in force when it was first set.
    if (asked.Value) SetValue(*asked.Value);
}
