// The input of the widget, handed to the control: keys, wheel turns and input-method text act
// on it whether it has the focus or not, as they act on a QDoubleSpinBox sent them; focus
// changes go through the host, whose root enters and exits the control. Keys the control does
// not use go on to the widgets around, as in any Qt program.
#include <QHoverEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

#include "InputMethod.h"
#include "SpinBoxHost.h"
#include "SpinBoxPrivate.h"
#include "Tavik/spinbox.h"
#include "qt/QtInput.h"

namespace Tavik {

bool SpinBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (d->FSpin && SpinEditUsesKey(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
            // A style sheet's :hover, and the style's hovered frame.
            d->UpdateFrame();
            [[fallthrough]];
        case QEvent::HoverMove:
            d->FollowHover(static_cast<QHoverEvent*>(event)->position().toPoint(), event->type() != QEvent::HoverLeave);
            break;
        case QEvent::LayoutDirectionChange:
        case QEvent::ApplicationLayoutDirectionChange: d->ApplyLook(); break;
        case QEvent::Polish: {
            const bool result = QWidget::event(event);
            // A style sheet may have moved the edit field, and paint it anew.
            d->FFieldKey = {};
            d->PlaceHost();
            return result;
        }
        default: break;
    }
    return QWidget::event(event);
}

void SpinBox::keyPressEvent(QKeyEvent* event) {
    if (!d->FSpin) return QWidget::keyPressEvent(event);
    const QPointer<SpinBox> self(this);
    const bool used = d->DeliverKey(event, true) == TDelivery::Used;
    event->setAccepted(used);
    // Return is not the control's: it ends the editing and goes on to the dialog.
    if (self && !used && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) emit editingFinished();
}

void SpinBox::keyReleaseEvent(QKeyEvent* event) {
    if (!d->FSpin) return QWidget::keyReleaseEvent(event);
    event->setAccepted(d->DeliverKey(event, false) == TDelivery::Used);
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    // Accepted when used: where no step can go, a scroll area around scrolls on.
    event->setAccepted(d->DeliverWheel(event));
}

void SpinBox::inputMethodEvent(QInputMethodEvent* event) {
    // What an input method commits is typed, character by character.
    d->DeliverTyped(event->commitString());
    event->accept();
}

QVariant SpinBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QVariant answer = InputMethodAnswer(query, isEnabled() && !isReadOnly(), rect());
    return answer.isValid() ? answer : QWidget::inputMethodQuery(query);
}

// The control shows the focus itself; the style draws the focused frame around it.
void SpinBox::focusInEvent(QFocusEvent* event) {
    d->UpdateFrame();
    if (d->FHost) d->FHost->Forward(event);
}

void SpinBox::focusOutEvent(QFocusEvent* event) {
    if (d->FDestroying) return;
    const QPointer<SpinBox> self(this);
    d->UpdateFrame();
    // The control's exit ends the typing: an owed valueChanged() comes first.
    if (d->FHost) d->FHost->Forward(event);
    if (!self) return;
    d->TellText();
    if (self) emit editingFinished();
}

}  // namespace Tavik
