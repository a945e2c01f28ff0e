/*
 * Puts the widget's interface on its parts: FModel for values and their rules, FLook for drawing
 * and measuring, FButtons for the mouse, and FSpin, the control itself, which may be null. A
 * typical setter changes the model, tells the text, emits the signals of what changed and then
 * updates the look. Slots run on the way may delete the widget, so a QPointer is asked before
 * going on. Events run the other way, from Qt to the control, and a key release or wheel turn it
 * does not use is left for the parent. The first show ends the time in which a form's values are
 * held and set again.
 */
#include "Tavik/spinbox.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QEvent>
#include <QHoverEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>
#include <optional>

#include "InputMethod.h"
#include "SpinBoxContextMenu.h"
#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "qt/QtInput.h"

namespace Tavik {

SpinBox::SpinBox(QWidget* parent) : QWidget(parent), d(std::make_unique<SpinBoxPrivate>(this)) {
    // As QAbstractSpinBox's: a turn of the wheel over it focuses it too.
    setFocusPolicy(Qt::WheelFocus);
    // Grows in width only; the height stays that of sizeHint().
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::SpinBox));
    // Each press is to come as an event of its own, not several merged into one.
    setAttribute(Qt::WA_KeyCompression, false);
    // Without this attribute Qt sends no input method events here, and composed text would not
    // arrive.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The style draws the hovered button, as it does a QAbstractSpinBox's.
    setAttribute(Qt::WA_Hover);
    d->FLook.Apply();
}

SpinBox::~SpinBox() {
    // A widget being destroyed emits nothing, editingFinished() at the loss of the focus neither.
    d->FDestroying = true;
    blockSignals(true);
    // Destroyed within the body, while the object is still a SpinBox and its signals are blocked.
    d.reset();
}

double SpinBox::value() const { return d->FModel.Value(); }
double SpinBox::minimum() const { return d->FModel.Minimum(); }
double SpinBox::maximum() const { return d->FModel.Maximum(); }
int SpinBox::decimals() const { return d->FModel.Decimals(); }
double SpinBox::increment() const { return d->FModel.Increment(); }
int SpinBox::activeDigit() const { return d->FModel.ActiveDigit(); }
bool SpinBox::isEditorEnabled() const { return d->FModel.EditorEnabled(); }
bool SpinBox::trackSpin() const { return d->FModel.TrackSpin(); }
QChar SpinBox::thousandSeparator() const { return d->FModel.ThousandSeparator(); }
QChar SpinBox::decimalPoint() const { return d->FModel.DecimalPoint(); }
QString SpinBox::text() const { return d->FModel.Text(); }
QString SpinBox::cleanText() const { return d->FModel.CleanText(); }

// Emits nothing here, unlike setRange(), which compares the limits and tells them itself.
void SpinBox::setValue(double value) { d->FModel.SetValue(value); }

// Goes through stepBy(), so that a subclass which takes steps over gets these too.
void SpinBox::stepUp() { stepBy(1); }

void SpinBox::stepDown() { stepBy(-1); }

// The other limit is passed as it is now, and setRange() compares both, so a maximum that moves
// along is told as well.
void SpinBox::setMinimum(double minimum) { setRange(minimum, this->maximum()); }

void SpinBox::setMaximum(double maximum) { setRange(this->minimum(), maximum); }

void SpinBox::setRange(double minimum, double maximum) {
    if (!d->FSpin) return;
    // Taken before the change, because the signals go by what the control holds afterwards and not
    // by what was asked: a minimum of NaN is refused by the model, both limits stay, and neither
    // signal is emitted.
    const double oldMinimum = this->minimum(), oldMaximum = this->maximum();
    // The model's run, TellText() and each signal may end in a slot that deletes the widget. self
    // is null then, and neither this nor d may be touched.
    const QPointer<SpinBox> self(this);
    d->FModel.SetRange(minimum, maximum);
    if (!self) return;
    d->TellText();
    if (self && this->minimum() != oldMinimum) emit minimumChanged(this->minimum());
    // Compared only now, after the slots of minimumChanged() have run, since one of them may have
    // set the range anew; the signal carries the limit of this moment.
    if (self && this->maximum() != oldMaximum) emit maximumChanged(this->maximum());
    // A value at its limit may have room again: at 10 with the maximum raised from 10 to 20, a
    // step up becomes possible.
    if (self) d->FLook.FollowStepsEnabled();
    // The hint follows the wider limit's text, so a maximum of 1000 in place of 99 asks for more
    // room.
    if (self) d->FLook.HintMayHaveChanged();
}

void SpinBox::setDecimals(int decimals) {
    const double oldMinimum = minimum(), oldMaximum = maximum();
    const QPointer<SpinBox> self(this);
    // The model answers true even when a slot deleted the widget during the call, so self is asked
    // as well before d is used again.
    if (!d->FModel.SetDecimals(decimals) || !self) return;
    d->TellText();
    // Tells the decimals held and not those asked for: setDecimals(25) is clamped by the model and
    // emits 18.
    if (self) emit decimalsChanged(this->decimals());
    // The limits are rounded to the decimals too.
    if (self && minimum() != oldMinimum) emit minimumChanged(minimum());
    if (self && maximum() != oldMaximum) emit maximumChanged(maximum());
    if (self) d->FLook.HintMayHaveChanged();
}

void SpinBox::setIncrement(double increment) { d->FModel.SetIncrement(increment); }

// NaN fails the comparison too and is dropped without the model's warning. Only this setter
// filters negative steps; setIncrement() passes them on.
void SpinBox::setSingleStep(double step) {
    // QDoubleSpinBox ignores a negative step.
    if (step >= 0) setIncrement(step);
}

void SpinBox::setActiveDigit(int exponent) { d->FModel.SetActiveDigit(exponent); }

void SpinBox::setThousandSeparator(QChar separator) {
    // Without a control the model answers false as well, which would be logged below as a refusal.
    if (!d->FSpin) return;
    // A null QChar becomes a set optional here, which is an explicit none and not the locale's
    // separator.
    if (!d->ChangeNumberForm([=](TSpinBoxFaceModel& m) { return m.SetThousandSeparator(separator); }))
        qWarning() << "Tavik::SpinBox: the thousand separator" << separator << "is refused";
}

void SpinBox::resetThousandSeparator() {
    // Only nullopt gives the separator back to the locale, since the null character already means
    // none.
    d->ChangeNumberForm([](TSpinBoxFaceModel& m) { return m.SetThousandSeparator(std::nullopt); });
}

void SpinBox::setDecimalPoint(QChar point) {
    if (!d->FSpin) return;
    if (!d->ChangeNumberForm([=](TSpinBoxFaceModel& m) { return m.SetDecimalPoint(point); }))
        qWarning() << "Tavik::SpinBox: the decimal point" << point << "is refused";
}

// For the point the null character means the locale's, as a number cannot go without one.
void SpinBox::resetDecimalPoint() { setDecimalPoint(QChar()); }

bool SpinBox::isGroupSeparatorShown() const { return d->FModel.GroupSeparatorShown(); }

void SpinBox::setGroupSeparatorShown(bool shown) {
    if (shown == isGroupSeparatorShown()) return;
    const QPointer<SpinBox> self(this);
    d->ChangeNumberForm([=](TSpinBoxFaceModel& m) {
        m.SetGroupSeparatorShown(shown);
        // The model's setter gives no result: the switch holds even where the control cannot show
        // the separator, so the change counts as made.
        return true;
    });
    if (self) emit groupSeparatorShownChanged(shown);
}

void SpinBox::setEditorEnabled(bool enabled) {
    // Nothing follows the signal, so no guard is needed although a slot may delete the widget.
    if (d->FModel.SetEditorEnabled(enabled)) emit editorEnabledChanged(enabled);
}

void SpinBox::setTrackSpin(bool track) {
    if (d->FModel.SetTrackSpin(track)) emit trackSpinChanged(track);
}

// QAbstractSpinBox's API that the control's own properties do not name: wrapping, read-only,
// keyboard tracking, prefix, suffix and special value text, and the steps that a subclass may
// take over.

bool SpinBox::wrapping() const { return d->FModel.Wrapping(); }

void SpinBox::setWrapping(bool wrapping) {
    if (!d->FModel.SetWrapping(wrapping)) return;
    // Wrapping may open the step beyond a limit, so the buttons are looked at again, and before
    // the signal, after which the widget may be gone.
    d->FLook.FollowStepsEnabled();
    emit wrappingChanged(wrapping);
}

bool SpinBox::isReadOnly() const { return d->FModel.ReadOnly(); }

void SpinBox::setReadOnly(bool readOnly) {
    if (!d->FModel.SetReadOnly(readOnly)) return;
    // No button can step now, and a style sheet's :read-only rules may apply.
    d->FLook.UpdateFrame();
    emit readOnlyChanged(readOnly);
}

bool SpinBox::keyboardTracking() const { return d->FModel.KeyboardTracking(); }

void SpinBox::setKeyboardTracking(bool tracking) {
    if (d->FModel.SetKeyboardTracking(tracking)) emit keyboardTrackingChanged(tracking);
}

QString SpinBox::prefix() const { return d->FModel.Prefix(); }

void SpinBox::setPrefix(const QString& prefix) {
    const QPointer<SpinBox> self(this);
    if (!d->FModel.SetPrefix(prefix) || !self) return;
    // The prefix is part of the shown text, so that is told first, then the prefix itself; the
    // hint comes last, so that a slot which deletes the widget costs only that.
    d->TellText();
    if (!self) return;
    emit prefixChanged(prefix);
    if (self) d->FLook.HintMayHaveChanged();
}

QString SpinBox::suffix() const { return d->FModel.Suffix(); }

void SpinBox::setSuffix(const QString& suffix) {
    const QPointer<SpinBox> self(this);
    // As in setPrefix(), the text already held gives false, and neither signal is emitted.
    if (!d->FModel.SetSuffix(suffix) || !self) return;
    d->TellText();
    if (!self) return;
    emit suffixChanged(suffix);
    if (self) d->FLook.HintMayHaveChanged();
}

QString SpinBox::specialValueText() const { return d->FModel.SpecialValueText(); }

void SpinBox::setSpecialValueText(const QString& text) {
    const QPointer<SpinBox> self(this);
    if (!d->FModel.SetSpecialValueText(text) || !self) return;
    d->TellText();
    if (!self) return;
    emit specialValueTextChanged(text);
    // The hint has to hold this text too, and it may be wider than the limits' texts.
    if (self) d->FLook.HintMayHaveChanged();
}

void SpinBox::stepBy(int steps) {
    // A step is the value of now: a value that a form asked for before is given up.
    d->FModel.Step(steps);
}

SpinBox::StepEnabled SpinBox::stepEnabled() const {
    // A widget without a control offers no step, so a style draws both buttons disabled.
    if (!d->FSpin) return StepNone;
    const TStepDirections enabled = d->FSpin->StepsEnabled();
    // Translated direction by direction and not cast, so the control's flags and Qt's need not
    // share values.
    return StepEnabled((enabled & sdUp ? StepUpEnabled : StepNone) | (enabled & sdDown ? StepDownEnabled : StepNone));
}

bool SpinBox::classicLook() const { return d->FLook.Classic(); }

void SpinBox::setClassicLook(bool classic) {
    if (classic == d->FLook.Classic()) return;
    // A press on the buttons of the look that goes ends as one off them would.
    const QPointer<SpinBox> self(this);
    d->Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
    // Cancelling a press may run handlers, so the widget is checked before the look is changed.
    if (!self) return;
    d->FLook.SetClassic(classic);
    emit classicLookChanged(classic);
    // classicColors is the same switch under a second name, so its signal has to follow or a
    // binding to it would go stale.
    if (self) emit classicColorsChanged(classic);
}

bool SpinBox::classicColors() const { return classicLook(); }

void SpinBox::setClassicColors(bool classic) { setClassicLook(classic); }

bool SpinBox::hasFrame() const { return d->FLook.Frame(); }

void SpinBox::setFrame(bool frame) {
    if (frame == d->FLook.Frame()) return;
    // The look is changed before the signal, so a slot that asks for the frame or the size hint
    // gets the new state.
    d->FLook.SetFrame(frame);
    emit frameChanged(frame);
}

Qt::Alignment SpinBox::alignment() const { return d->FLook.Alignment(); }

void SpinBox::setAlignment(Qt::Alignment alignment) {
    if (alignment == d->FLook.Alignment()) return;
    d->FLook.SetAlignment(alignment);
    emit alignmentChanged(alignment);
}

void SpinBox::initStyleOption(QStyleOptionSpinBox* option) const {
    if (option) d->FLook.FillStyleOption(*option);
}

QSize SpinBox::sizeHint() const { return d->FLook.SizeHint(); }

// The same as the hint, so that a layout does not squeeze the widget until its limits' texts are
// cut off.
QSize SpinBox::minimumSizeHint() const { return sizeHint(); }

bool SpinBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting tells Qt to send the key on as a key press; otherwise a shortcut of the
            // window on the same key would take it.
            if (d->FSpin && SpinEditUsesKey(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        // Not returned from: after the look has followed the pointer, the base class gets the
        // event too.
        case QEvent::HoverMove: d->FLook.FollowHoverEvent(*static_cast<QHoverEvent*>(event)); break;
        case QEvent::LayoutDirectionChange:
        // The same call as in the constructor, which sets the look up anew for the other
        // direction.
        case QEvent::ApplicationLayoutDirectionChange: d->FLook.Apply(); break;
        case QEvent::Polish: {
            const bool result = QWidget::event(event);
            // A style sheet may have moved the edit field, and paint it anew.
            d->FLook.Repolished();
            return result;
        }
        default: break;
    }
    return QWidget::event(event);
}

void SpinBox::paintEvent(QPaintEvent*) { d->FLook.Paint(); }

void SpinBox::mousePressEvent(QMouseEvent* event) { d->FButtons.Press(event); }

void SpinBox::mouseMoveEvent(QMouseEvent* event) { d->FButtons.Move(event); }

void SpinBox::mouseReleaseEvent(QMouseEvent* event) { d->FButtons.Release(event); }

void SpinBox::contextMenuEvent(QContextMenuEvent* event) {
    // Accepted, so that the event does not go on to the parent, which might open a menu of its
    // own.
    event->accept();
    // A temporary, which lasts only until Open() returns.
    TSpinBoxContextMenu(this, *d).Open(*event);
}

void SpinBox::keyPressEvent(QKeyEvent* event) {
    // QWidget ignores the key, so it goes on to the parent.
    if (!d->FSpin) return QWidget::keyPressEvent(event);
    d->KeyPress(event);
}

void SpinBox::keyReleaseEvent(QKeyEvent* event) {
    if (!d->FSpin) return QWidget::keyReleaseEvent(event);
    // A release the control has no use for is left unaccepted and goes on to the parent.
    event->setAccepted(d->DeliverKey(event, false) == TDelivery::Used);
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    // Accepted when used: where no step can go, a scroll area around scrolls on.
    event->setAccepted(d->DeliverWheel(event));
}

void SpinBox::inputMethodEvent(QInputMethodEvent* event) {
    // What an input method commits is typed, character by character.
    d->DeliverTyped(event->commitString());
    // While text is still being composed the commit string is empty and nothing is typed; the
    // event is accepted all the same.
    event->accept();
}

QVariant SpinBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The whole widget stands in for the cursor, so an input method places its window by the
    // widget and not by a caret.
    const QVariant answer = InputMethodAnswer(query, isEnabled() && !isReadOnly(), rect());
    // A false for Qt::ImEnabled is still a valid QVariant and is returned; only an answer without
    // a value goes to QWidget.
    return answer.isValid() ? answer : QWidget::inputMethodQuery(query);
}

void SpinBox::focusInEvent(QFocusEvent* event) { d->FocusIn(event); }

void SpinBox::focusOutEvent(QFocusEvent* event) { d->FocusOut(event); }

void SpinBox::showEvent(QShowEvent* event) {
    // The form is built: from now on a value is set as it is asked, into the range as it is.
    d->FModel.Complete();
    // A later show completes the model again, which then finds nothing held and changes nothing.
    QWidget::showEvent(event);
}

void SpinBox::hideEvent(QHideEvent* event) {
    // The release of a press still held may not reach a hidden widget, so the buttons are told
    // here.
    d->FButtons.Hidden();
    QWidget::hideEvent(event);
}

void SpinBox::resizeEvent(QResizeEvent* event) {
    d->FLook.PlaceHost();
    QWidget::resizeEvent(event);
}

void SpinBox::changeEvent(QEvent* event) {
    // Gets each kind of change Qt reports here, such as enabled state, font or palette, before
    // QWidget does.
    d->FollowChange(*event);
    QWidget::changeEvent(event);
}

}  // namespace Tavik
