/*
 * Answers value, text and step queries by asking again on each call, so no answer is kept here
 * that could go stale. Text, and each request to change something, goes to the face if there is
 * one, else to the described window. The numbers behind value, range and step size are read from
 * the window's description even when a face exists.
 */
#include "QtAccessibleSpinParts.h"

#include <algorithm>
#include <cmath>

#include "Accessibility.h"
#include "Delivery.h"
#include "TWinControl.h"
#include "QtAccessibility.h"
#include "QtText.h"

// A null control gives false before anything is called on it, so callers pass DescribedWindow() on
// unchecked.
bool DescribeAccessibleWindow(const TWinControl* control, TAccessibleDescription& description) {
    try {
        return control && control->HasAccessibleDescription() && control->DescribeAccessible(description);
    } catch (...) {
        return false;
    }
}

QVariant TQtAccessibleSpinParts::currentValue() const { return Field(&TAccessibleDescription::CurrentValue); }

QVariant TQtAccessibleSpinParts::maximumValue() const { return Field(&TAccessibleDescription::MaximumValue); }

QVariant TQtAccessibleSpinParts::minimumValue() const { return Field(&TAccessibleDescription::MinimumValue); }

QVariant TQtAccessibleSpinParts::minimumStepSize() const { return Field(&TAccessibleDescription::Step); }

void TQtAccessibleSpinParts::setCurrentValue(const QVariant& value) {
    bool number = false;
    const double v = value.toDouble(&number);
    // Text such as "nan" or "inf" also converts to a double, so a successful conversion alone is
    // not enough.
    if (!number || !std::isfinite(v)) return;
    if (IQtAccessibleFace* face = Face()) {
        face->SetAccessibleValue(v);
    } else if (TWinControl* window = DescribedWindow()) {
        RunGuarded([&] { window->SetAccessibleValue(v); });
    }
}

int TQtAccessibleSpinParts::cursorPosition() const {
    int caret = -1;
    Shown(caret);
    // No caret (-1) is reported as 0, the same as a caret before the first character.
    return std::max(caret, 0);
}

void TQtAccessibleSpinParts::setCursorPosition(int position) {
    if (IQtAccessibleFace* face = Face()) {
        face->SetAccessibleCaret(position);
    } else if (TWinControl* window = DescribedWindow()) {
        RunGuarded([&] { window->SetAccessibleCaret(position); });
    }
}

QString TQtAccessibleSpinParts::text(int startOffset, int endOffset) const {
    int caret = -1;
    const QString shown = Shown(caret);
    const int from = std::clamp(startOffset, 0, int(shown.size()));
    // A negative end means the end of the text. With "12.50" shown, (1, -1) gives "2.50"; (4, 2)
    // raises the end to 4 and gives an empty string.
    const int to = endOffset < 0 ? int(shown.size()) : std::clamp(endOffset, from, int(shown.size()));
    return shown.mid(from, to - from);
}

int TQtAccessibleSpinParts::characterCount() const {
    int caret = -1;
    return int(Shown(caret).size());
}

QString TQtAccessibleSpinParts::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QString TQtAccessibleSpinParts::Shown(int& caret) const {
    if (const IQtAccessibleFace* face = Face()) return face->AccessibleText(caret);
    TAccessibleDescription d;
    // Set first, so that a failed description leaves no caret beside the empty text.
    caret = -1;
    if (!DescribeAccessibleWindow(DescribedWindow(), d)) return QString();
    caret = d.Caret;
    return ToQString(d.Value);
}

QStringList TQtAccessibleSpinParts::StepActionNames() {
    return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
}

bool TQtAccessibleSpinParts::DoStepAction(const QString& name) {
    const bool up = name == QAccessibleActionInterface::increaseAction();
    if (!up && name != QAccessibleActionInterface::decreaseAction()) return false;
    if (IQtAccessibleFace* face = Face()) {
        face->StepAccessible(up);
    } else if (TWinControl* window = DescribedWindow()) {
        RunGuarded([&] { window->StepAccessible(up); });
    }
    // True means that the name was known, even if there was neither face nor window to step.
    return true;
}

// Without a description the result is an invalid QVariant, which differs from a value of 0.
QVariant TQtAccessibleSpinParts::Field(double TAccessibleDescription::*field) const {
    TAccessibleDescription d;
    return DescribeAccessibleWindow(DescribedWindow(), d) ? QVariant(d.*field) : QVariant();
}
