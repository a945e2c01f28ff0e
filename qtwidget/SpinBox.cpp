#include "Tavik/spinbox.h"

#include <QDebug>
#include <QKeyEvent>
#include <cmath>
#include <optional>

#include "AnsiText.h"
#include "Exceptions.h"
#include "SpinBoxHost.h"
#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "qt/QtText.h"

namespace Tavik {

namespace {

// Without limits the hint fits this many integer digits.
constexpr double kUnlimitedWidest = 999999;

// The keys the control uses: no shortcut of the program may take them from it while it has the
// focus, as none takes a typed letter from a line edit.
bool ControlUses(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: return true;
        case Qt::Key_C:
        case Qt::Key_V:
            if (mods == Qt::ControlModifier) return true;
            break;
        case Qt::Key_Insert: return mods == Qt::ControlModifier || mods == Qt::ShiftModifier;
        case Qt::Key_0:
            if (mods & Qt::ControlModifier) return true;
            break;
        default: break;
    }
    // Every printable character is typed into the control, digit or not.
    const QString text = e->text();
    return !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty() &&
           text.at(0).isPrint();
}

bool Finite(double v, const char* what) {
    if (std::isfinite(v)) return true;
    qWarning("Tavik::SpinBox: a %s that is not finite is refused", what);
    return false;
}

}  // namespace

SpinBox::SpinBox(QWidget* parent) : QWidget(parent), d(std::make_unique<SpinBoxPrivate>(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::SpinBox));
    setAttribute(Qt::WA_KeyCompression, false);
}

SpinBox::~SpinBox() = default;

double SpinBox::value() const { return d->FSpin ? d->FSpin->Value() : 0; }
double SpinBox::minimum() const { return d->FSpin ? d->FSpin->MinValue() : 0; }
double SpinBox::maximum() const { return d->FSpin ? d->FSpin->MaxValue() : 0; }
int SpinBox::decimals() const { return d->FSpin ? d->FSpin->Decimals() : 0; }
double SpinBox::increment() const { return d->FSpin ? d->FSpin->Increment() : 0; }
int SpinBox::activeDigit() const { return d->FSpin ? d->FSpin->ActiveExponent() : 0; }
bool SpinBox::isEditorEnabled() const { return d->FSpin && d->FSpin->EditorEnabled(); }
bool SpinBox::trackSpin() const { return d->FSpin && d->FSpin->TrackSpin(); }

QChar SpinBox::thousandSeparator() const {
    const char c = d->FSpin ? d->FSpin->ThousandSeparator() : '\0';
    return c == '\0' ? QChar() : QChar(char16_t(AnsiToUnicode(uint8_t(c))));
}

bool SpinBox::classicColors() const { return d->FClassicColours; }

void SpinBox::setClassicColors(bool classic) {
    if (classic == d->FClassicColours) return;
    d->FClassicColours = classic;
    d->ApplyColours();
    emit classicColorsChanged(classic);
}

QString SpinBox::text() const { return d->FSpin ? ToQString(d->FSpin->ShownText()) : QString(); }

void SpinBox::setValue(double value) {
    if (Finite(value, "value")) d->Run([=](TTavikSpinEdit& s) { s.SetValue(value); });
}

void SpinBox::stepUp() {
    d->Run([](TTavikSpinEdit& s) { s.SetValue(s.Value() + s.Increment()); });
}

void SpinBox::stepDown() {
    d->Run([](TTavikSpinEdit& s) { s.SetValue(s.Value() - s.Increment()); });
}

void SpinBox::setMinimum(double minimum) { setRange(minimum, this->maximum()); }

void SpinBox::setMaximum(double maximum) { setRange(this->minimum(), maximum); }

void SpinBox::setRange(double minimum, double maximum) {
    if (!Finite(minimum, "minimum") || !Finite(maximum, "maximum") || !d->FSpin) return;
    const double oldMinimum = this->minimum(), oldMaximum = this->maximum();
    d->Run([=](TTavikSpinEdit& s) {
        // The limit that moves away from the other goes first, so that the value is clamped once,
        // into the new range.
        if (minimum > s.MaxValue()) {
            s.SetMaxValue(maximum);
            s.SetMinValue(minimum);
        } else {
            s.SetMinValue(minimum);
            s.SetMaxValue(maximum);
        }
    });
    if (this->minimum() != oldMinimum) emit minimumChanged(this->minimum());
    if (this->maximum() != oldMaximum) emit maximumChanged(this->maximum());
    d->HintMayHaveChanged();
}

void SpinBox::setDecimals(int decimals) {
    decimals = std::clamp(decimals, 0, 18);
    if (!d->FSpin || decimals == this->decimals()) return;
    d->Run([=](TTavikSpinEdit& s) { s.SetDecimals(int16_t(decimals)); });
    emit decimalsChanged(decimals);
    d->HintMayHaveChanged();
}

void SpinBox::setIncrement(double increment) {
    if (Finite(increment, "increment")) d->Run([=](TTavikSpinEdit& s) { s.SetIncrement(increment); });
}

void SpinBox::setActiveDigit(int exponent) {
    const auto n = int16_t(std::clamp(exponent, -400, 400));
    d->Run([=](TTavikSpinEdit& s) { s.SetActiveExponent(n); });
}

QChar SpinBox::decimalPoint() const {
    return d->FSpin ? QChar(char16_t(AnsiToUnicode(uint8_t(d->FSpin->DecimalPoint())))) : QChar(u'.');
}

void SpinBox::setThousandSeparator(QChar separator) {
    if (!d->FSpin) return;
    const std::optional<QChar> old = d->FSeparatorSet;
    d->FSeparatorSet = separator;
    if (!changeNumberForm()) {
        d->FSeparatorSet = old;
        qWarning() << "Tavik::SpinBox: the thousand separator" << separator << "is refused";
    }
}

void SpinBox::resetThousandSeparator() {
    d->FSeparatorSet.reset();
    changeNumberForm();
}

void SpinBox::setDecimalPoint(QChar point) {
    if (!d->FSpin) return;
    const QChar old = d->FPointSet;
    d->FPointSet = point;
    if (!changeNumberForm()) {
        d->FPointSet = old;
        qWarning() << "Tavik::SpinBox: the decimal point" << point << "is refused";
    }
}

void SpinBox::resetDecimalPoint() { setDecimalPoint(QChar()); }

bool SpinBox::isGroupSeparatorShown() const { return d->FGroupShown; }

void SpinBox::setGroupSeparatorShown(bool shown) {
    if (shown == d->FGroupShown) return;
    d->FGroupShown = shown;
    changeNumberForm();
    emit groupSeparatorShownChanged(shown);
}

bool SpinBox::changeNumberForm() {
    const QChar oldPoint = decimalPoint(), oldSeparator = thousandSeparator();
    if (!d->ApplyNumberForm()) return false;
    if (decimalPoint() != oldPoint) emit decimalPointChanged(decimalPoint());
    if (thousandSeparator() != oldSeparator) emit thousandSeparatorChanged(thousandSeparator());
    if (decimalPoint() != oldPoint || thousandSeparator() != oldSeparator) d->HintMayHaveChanged();
    return true;
}

void SpinBox::setEditorEnabled(bool enabled) {
    if (!d->FSpin || enabled == isEditorEnabled()) return;
    d->FSpin->SetEditorEnabled(enabled);
    emit editorEnabledChanged(enabled);
}

void SpinBox::setTrackSpin(bool track) {
    if (!d->FSpin || track == trackSpin()) return;
    d->FSpin->SetTrackSpin(track);
    emit trackSpinChanged(track);
}

QSize SpinBox::sizeHint() const {
    ensurePolished();
    QSize hint(80, 23);
    d->Run([&](TTavikSpinEdit& s) {
        // Both limits are measured: the wider text decides, not the longer integer part alone
        // (0 and 99.99 have one as long as the other by that count).
        const int width = s.MinValue() != s.MaxValue()
                              ? std::max(s.FittingWidth(s.MinValue()), s.FittingWidth(s.MaxValue()))
                              : s.FittingWidth(kUnlimitedWidest);
        // The control and its sunken frame.
        hint = QSize(width + 2, s.FittingHeight() + 2);
    });
    d->FGivenHint = hint;
    return hint;
}

QSize SpinBox::minimumSizeHint() const { return sizeHint(); }

bool SpinBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && d->FSpin && ControlUses(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void SpinBox::keyPressEvent(QKeyEvent* event) {
    if (!d->FHost) return QWidget::keyPressEvent(event);
    d->FHost->Forward(event);
    // Return is not the control's: it ends the editing and goes on to the dialog.
    if (!event->isAccepted() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        emit editingFinished();
}

void SpinBox::keyReleaseEvent(QKeyEvent* event) {
    if (!d->FHost) return QWidget::keyReleaseEvent(event);
    d->FHost->Forward(event);
}

// The control shows the focus itself: no repaint of the whole widget.
void SpinBox::focusInEvent(QFocusEvent* event) {
    if (d->FHost) d->FHost->Forward(event);
}

void SpinBox::focusOutEvent(QFocusEvent* event) {
    if (d->FHost) d->FHost->Forward(event);
    emit editingFinished();
}

void SpinBox::resizeEvent(QResizeEvent* event) {
    if (d->FHost) d->FHost->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void SpinBox::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::EnabledChange: {
            const bool enabled = isEnabled();
            d->Run([=](TTavikSpinEdit& s) { s.SetEnabled(enabled); });
            break;
        }
        case QEvent::LocaleChange: changeNumberForm(); break;
        case QEvent::FontChange:
        case QEvent::StyleChange: d->HintMayHaveChanged(); break;
        default: break;
    }
    QWidget::changeEvent(event);
}

}  // namespace Tavik
