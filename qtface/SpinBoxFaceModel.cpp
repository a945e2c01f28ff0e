/*
 * Passes a face's setters on to its one control and reads the getters back from it; the model
 * itself keeps the number form, three texts and what was asked while the face is being made.
 * Value, range and text changes go through RunProgram(), which counts them as the program's, so
 * that NoteChange() can tell them from the user's, and which reports whether the model outlived
 * the handlers they set off. SetRange() and SetDecimals() then call ApplyAsked(), so that a value
 * clamped by a range still unfinished comes back. Attach() has to come before the setters that
 * reach the control.
 */
#include "SpinBoxFaceModel.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "Dispatch.h"
#include "DisplayText.h"
#include "Exceptions.h"
#include "LocaleCharacters.h"
#include "TTavikSpinEdit.h"
#include "qt/QtText.h"

namespace {

// A limit's text is measured up to this many characters, as Qt's spin boxes measure theirs.
constexpr int kHintCharacters = 18;

}  // namespace

TSpinBoxFaceModel::TSpinBoxFaceModel(const TToolkit& toolkit) : FToolkit(toolkit) {}

// A RunProgram() further up the stack shares FLife and reads this flag once the members are gone.
TSpinBoxFaceModel::~TSpinBoxFaceModel() { FLife->Alive = false; }

void TSpinBoxFaceModel::Attach(TTavikSpinEdit* control) {
    FControl = control;
    if (!control) return;
    RunProgram([](TTavikSpinEdit& s) {
        // The face's layout (or scene) sizes the control: it fills the face, which asks for the
        // size that FramedSize() and HintTextWidth() measure.
        s.SetAutoSize(false);
        s.SetToolkitRules(true);
        // QDoubleSpinBox's range: 0 to 99.99.
        s.SetMaxValue(99.99);
    });
    // A locale or separator set before there was a control is held in FForm and reaches the
    // control here.
    ApplyNumberForm();
}

void TSpinBoxFaceModel::Run(const std::function<void(TTavikSpinEdit&)>& f) const {
    TTavikSpinEdit* control = FControl;
    if (!control) return;
    // Copied first, since f may delete this model and the catch below still needs the name. Only
    // the pointer is copied, so the characters have to outlive the face.
    const char* name = FToolkit.Name;
    RunGuarded([&] {
        // The catch stands inside the callback, so a std::exception ends here and RunGuarded()
        // does not see it; anything else thrown passes on to RunGuarded().
        try {
            f(*control);
        } catch (const std::exception& e) {
            qWarning("%s: %s", name, e.what());
        }
    });
}

bool TSpinBoxFaceModel::RunProgram(const std::function<void(TTavikSpinEdit&)>& f) {
    // The shared copy keeps the counter alive when f deletes the model, so the decrement still has
    // its target. It is a counter and not a flag because a handler may call another setter: it
    // goes 1, 2, 1, 0, and Programmatic() holds until the outer run ends.
    const std::shared_ptr<TLife> life = FLife;
    ++life->ProgramChanges;
    Run(f);
    --life->ProgramChanges;
    return life->Alive;
}

bool TSpinBoxFaceModel::NoteChange() {
    // The program's own changes leave the asked values held: a new range may clamp the value and
    // report it, and ApplyAsked() still needs the one asked for.
    if (Programmatic()) return false;
    FAskedValue.reset();
    FAskedDigit.reset();
    return true;
}

void TSpinBoxFaceModel::Complete() {
    FMaking = false;
    FAskedValue.reset();
    FAskedDigit.reset();
}

bool TSpinBoxFaceModel::Finite(double v, const char* what) const {
    if (std::isfinite(v)) return true;
    qWarning("%s: a %s that is not finite is refused", FToolkit.Name, what);
    return false;
}

double TSpinBoxFaceModel::Value() const { return FControl ? FControl->Value() : 0; }
double TSpinBoxFaceModel::Minimum() const { return FControl ? FControl->MinValue() : 0; }
double TSpinBoxFaceModel::Maximum() const { return FControl ? FControl->MaxValue() : 0; }
int TSpinBoxFaceModel::Decimals() const { return FControl ? FControl->Decimals() : 0; }
double TSpinBoxFaceModel::Increment() const { return FControl ? FControl->Increment() : 0; }
int TSpinBoxFaceModel::ActiveDigit() const { return FControl ? FControl->ActiveExponent() : 0; }

void TSpinBoxFaceModel::SetValue(double value) {
    if (!Finite(value, "value")) return;
    // Held as asked, before wrapping and clamping: 150 set under the maximum 99.99 is set again as
    // 150 when the maximum becomes 200.
    if (FMaking) FAskedValue = value;
    const bool wraps = FToolkit.SetValueWraps;
    RunProgram([=](TTavikSpinEdit& s) {
        double v = value;
        // With equal limits there is no other limit to wrap to, so the control just clamps.
        if (wraps && s.Wrapping() && s.MinValue() != s.MaxValue()) {
            // Compared after rounding, so that a value which rounds onto a limit does not wrap:
            // with two decimals and the range 0 to 99.99, 99.993 becomes 99.99 and stays, while
            // 100 gives 0.
            const double rounded = RoundToDecimals(v, s.Decimals());
            if (rounded < s.MinValue())
                v = s.MaxValue();
            else if (rounded > s.MaxValue())
                v = s.MinValue();
        }
        s.SetValue(v);
    });
}

void TSpinBoxFaceModel::SetRange(double minimum, double maximum) {
    if (!Finite(minimum, "minimum") || !Finite(maximum, "maximum") || !FControl) return;
    const bool alive = RunProgram([=](TTavikSpinEdit& s) {
        // From 0 to 99.99 on to 200 to 300, the new minimum lies above the old maximum, so the
        // maximum goes to 300 first and the limits do not cross on the way. Back again, the
        // minimum goes first for the same reason.
        if (minimum > s.MaxValue()) {
            s.SetMaxValue(maximum);
            s.SetMinValue(minimum);
        } else {
            s.SetMinValue(minimum);
            s.SetMaxValue(maximum);
        }
    });
    if (alive) ApplyAsked();
}

bool TSpinBoxFaceModel::SetDecimals(int decimals) {
    decimals = std::clamp(decimals, 0, 18);
    // Compared after the clamp, so asking for 25 decimals when there are 18 is no change.
    if (!FControl || decimals == Decimals()) return false;
    if (RunProgram([=](TTavikSpinEdit& s) { s.SetDecimals(int16_t(decimals)); })) ApplyAsked();
    // True also when a handler deleted the model during the run, so a face has to ask its own
    // guard before it touches anything.
    return true;
}

void TSpinBoxFaceModel::SetIncrement(double increment) {
    if (!Finite(increment, "step")) return;
    // The active digit follows the step.
    FAskedDigit.reset();
    RunProgram([=](TTavikSpinEdit& s) { s.SetIncrement(increment); });
}

bool TSpinBoxFaceModel::SetActiveDigit(int exponent) {
    // The clamp also keeps the later casts to int16_t within range: 70000 becomes 400.
    exponent = std::clamp(exponent, -400, 400);
    // Held before the test for no change, so that a digit already active is set again too if a
    // later change of range or decimals moves it.
    if (FMaking) FAskedDigit = exponent;
    if (!FControl || exponent == ActiveDigit()) return false;
    RunProgram([=](TTavikSpinEdit& s) { s.SetActiveExponent(int16_t(exponent)); });
    return true;
}

bool TSpinBoxFaceModel::ApplyAsked() {
    if (!FMaking || !FControl) return true;
    // Copies, since a handler of the first run may call Step(), which clears the held ones, and
    // the value is still to be set after it.
    const std::optional<int> digit = FAskedDigit;
    const std::optional<double> value = FAskedValue;
    if (digit && *digit != ActiveDigit() &&
        !RunProgram([=](TTavikSpinEdit& s) { s.SetActiveExponent(int16_t(*digit)); }))
        return false;
    if (value) {
        // SetValue() returns nothing, so a share of FLife taken before it tells whether the model
        // is still there.
        const std::shared_ptr<TLife> life = FLife;
        SetValue(*value);
        return life->Alive;
    }
    return true;
}

void TSpinBoxFaceModel::Step(int steps) {
    // Dropped before the step, or the next SetRange() while the face is being made would bring
    // back the value from before it.
    FAskedValue.reset();
    FAskedDigit.reset();
    RunProgram([=](TTavikSpinEdit& s) { s.StepBy(steps); });
}

bool TSpinBoxFaceModel::Wrapping() const { return FControl && FControl->Wrapping(); }
bool TSpinBoxFaceModel::ReadOnly() const { return FControl && FControl->ReadOnly(); }
bool TSpinBoxFaceModel::KeyboardTracking() const { return !FControl || FControl->KeyboardTracking(); }
bool TSpinBoxFaceModel::EditorEnabled() const { return FControl && FControl->EditorEnabled(); }
bool TSpinBoxFaceModel::TrackSpin() const { return FControl && FControl->TrackSpin(); }

// The getter and setter have to belong to the same switch. The control is called directly and not
// through RunProgram(), so a change it reports meanwhile counts as the user's unless a program's
// run is already under way.
bool TSpinBoxFaceModel::SetSwitch(bool (TTavikSpinEdit::*get)() const, void (TTavikSpinEdit::*set)(bool), bool on) {
    if (!FControl || on == (FControl->*get)()) return false;
    (FControl->*set)(on);
    return true;
}

bool TSpinBoxFaceModel::SetWrapping(bool on) {
    return SetSwitch(&TTavikSpinEdit::Wrapping, &TTavikSpinEdit::SetWrapping, on);
}
bool TSpinBoxFaceModel::SetReadOnly(bool on) {
    return SetSwitch(&TTavikSpinEdit::ReadOnly, &TTavikSpinEdit::SetReadOnly, on);
}
bool TSpinBoxFaceModel::SetEditorEnabled(bool on) {
    return SetSwitch(&TTavikSpinEdit::EditorEnabled, &TTavikSpinEdit::SetEditorEnabled, on);
}
bool TSpinBoxFaceModel::SetTrackSpin(bool on) {
    return SetSwitch(&TTavikSpinEdit::TrackSpin, &TTavikSpinEdit::SetTrackSpin, on);
}
bool TSpinBoxFaceModel::SetKeyboardTracking(bool on) {
    return SetSwitch(&TTavikSpinEdit::KeyboardTracking, &TTavikSpinEdit::SetKeyboardTracking, on);
}

std::string TSpinBoxFaceModel::CodePageText(const QString& text, const char* what) const {
    std::string bytes = FromQString(text);
    // Once: a delegate's editors, say, may be given the same text again and again.
    static bool warned = false;
    // The round trip finds the lost characters: one that became "?" no longer equals the original,
    // while a real "?" does. The flag is shared by all models and all three texts, so the process
    // warns once.
    if (!warned && ToQString(bytes) != text) {
        warned = true;
        qWarning("%s: the %s holds characters beyond the code page (Windows-1252): they show as \"?\"", FToolkit.Name,
                 what);
    }
    return bytes;
}

bool TSpinBoxFaceModel::SetText(QString& held, const QString& text, const char* what,
                                void (TTavikSpinEdit::*set)(const std::string&)) {
    // Without a control the text is not held either, and has to be set again after Attach().
    if (!FControl || text == held) return false;
    // Held as given, not as the code page shows it, so that the same text is recognised next time.
    // It is stored before the run, so a handler that asks for it gets the new one, and no member
    // is touched after the run.
    held = text;
    const std::string bytes = CodePageText(text, what);
    RunProgram([&](TTavikSpinEdit& s) { (s.*set)(bytes); });
    return true;
}

bool TSpinBoxFaceModel::SetPrefix(const QString& prefix) {
    return SetText(FPrefix, prefix, "prefix", &TTavikSpinEdit::SetPrefix);
}

bool TSpinBoxFaceModel::SetSuffix(const QString& suffix) {
    return SetText(FSuffix, suffix, "suffix", &TTavikSpinEdit::SetSuffix);
}

bool TSpinBoxFaceModel::SetSpecialValueText(const QString& text) {
    return SetText(FSpecialValueText, text, "special value text", &TTavikSpinEdit::SetSpecialValueText);
}

QString TSpinBoxFaceModel::Text() const { return FControl ? ToQString(FControl->ShownText()) : QString(); }
QString TSpinBoxFaceModel::CleanText() const { return FControl ? ToQString(FControl->CleanText()) : QString(); }

QChar TSpinBoxFaceModel::DecimalPoint() const {
    return Tavik::CodePageCharacter(FControl ? FControl->DecimalPoint() : '.');
}
QChar TSpinBoxFaceModel::ThousandSeparator() const {
    return Tavik::CodePageCharacter(FControl ? FControl->ThousandSeparator() : 0);
}

bool TSpinBoxFaceModel::SetDecimalPoint(QChar point) {
    TNumberForm form = FForm;
    form.Point = point;
    return AskNumberForm(form);
}

bool TSpinBoxFaceModel::SetThousandSeparator(std::optional<QChar> separator) {
    TNumberForm form = FForm;
    form.Separator = separator;
    return AskNumberForm(form);
}

// The face's switch and its locale hold even where the control cannot show what they give.
void TSpinBoxFaceModel::SetGroupSeparatorShown(bool shown) {
    FForm.GroupShown = shown;
    ApplyNumberForm();
}

void TSpinBoxFaceModel::SetLocale(const QLocale& locale) {
    FForm.Locale = locale;
    ApplyNumberForm();
}

bool TSpinBoxFaceModel::AskNumberForm(const TNumberForm& form) {
    if (!FControl) {
        // Kept for Attach() to apply; the answer is false because nothing is shown yet.
        FForm = form;
        return false;
    }
    // ApplyNumberForm() reads FForm, so the new form has to be in place before the call, and a
    // refusal puts the old one back.
    const TNumberForm old = std::exchange(FForm, form);
    if (ApplyNumberForm()) return true;
    FForm = old;
    return false;
}

bool TSpinBoxFaceModel::ApplyNumberForm() {
    if (!FControl) return false;
    const std::optional<TNumberFormBytes> bytes = FForm.Bytes();
    if (!bytes) return false;
    TTavikSpinEdit& s = *FControl;
    // Given before the early return below: while the group separator is hidden, a new locale may
    // change this byte and neither of the shown ones.
    s.SetPastedSeparator(bytes->PastedSeparator);
    const char oldPoint = s.DecimalPoint(), oldSeparator = s.ThousandSeparator();
    if (bytes->Point == oldPoint && bytes->Separator == oldSeparator) return true;
    bool refused = false;
    RunProgram([&](TTavikSpinEdit& c) {
        try {
            // No separator between, so that the two never clash on the way.
            c.SetThousandSeparator(0);
            // To turn '.' and ',' into ',' and '.', the separator goes to none, the point to ','
            // and the separator to '.'.
            c.SetDecimalPoint(bytes->Point);
            c.SetThousandSeparator(bytes->Separator);
        } catch (const ERangeError&) {
            // Caught within the run, so that the old pair comes back by the same path, through no
            // separator, and the caller learns of the refusal.
            refused = true;
            c.SetThousandSeparator(0);
            c.SetDecimalPoint(oldPoint);
            c.SetThousandSeparator(oldSeparator);
        }
    });
    return !refused;
}

QSize TSpinBoxFaceModel::FramedSize() const {
    // Stays the invalid default when f is not run or a measuring call throws.
    QSize size;
    Run([&](TTavikSpinEdit& s) { size = QSize(s.HintWidth(kHintCharacters) + 2, s.FittingHeight() + 2); });
    return size;
}

int TSpinBoxFaceModel::HintTextWidth(const std::string& trailing) const {
    int width = 0;
    Run([&](TTavikSpinEdit& s) { width = s.HintTextWidth(kHintCharacters, trailing); });
    return width;
}
