// The style's spin buttons: the pointer hovering over them, as the style draws a hovered
// sub-control, and the left button pressed on one that can step. The presses go to the control,
// whose own buttons (hidden in the style's look) step at once, repeat at the keyboard's rate while
// the pointer stays on the button, and end at the release; the press is drawn as the style draws
// a pressed button. Other buttons are left to the widgets around, as a QAbstractSpinBox leaves them.
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>

#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"
#include "qt/QtInput.h"

namespace Tavik {

namespace {

QStyle::SubControl ButtonOf(int direction) {
    return direction > 0 ? QStyle::SC_SpinBoxUp : direction < 0 ? QStyle::SC_SpinBoxDown : QStyle::SC_None;
}

}  // namespace

void SpinBoxPrivate::FollowHover(const QPoint& at, bool inside) {
    if (FClassicLook) return;
    const QStyle::SubControl hover = inside ? SubControlAt(at) : QStyle::SC_None;
    if (hover == FHover) return;
    const QRect before = SubControlRect(FHover);
    FHover = hover;
    FBox->update(before);
    FBox->update(SubControlRect(hover));
}

void SpinBox::mousePressEvent(QMouseEvent* event) {
    TTavikSpinEdit* control = d->FSpin;
    if (d->FClassicLook || !control || event->button() != Qt::LeftButton || control->HeldSpinButton() != 0) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    d->FollowHover(at, true);
    const QStyle::SubControl hit = d->SubControlAt(at);
    const int direction = hit == QStyle::SC_SpinBoxUp ? 1 : hit == QStyle::SC_SpinBoxDown ? -1 : 0;
    // A button that cannot step is drawn disabled and takes no press.
    if (direction == 0 || !(stepEnabled() & (direction > 0 ? StepUpEnabled : StepDownEnabled))) {
        event->ignore();
        return;
    }
    event->accept();
    const TShiftState shift = MouseKeysToShiftState(MouseKeysOf(event->buttons(), event->modifiers()));
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    const QPointer<SpinBox> self(this);
    // Watched from the press on: a slot of its first step may open a modal box that takes the
    // release.
    d->FGrab->SetHeld(true);
    d->Deliver([&](TTavikSpinEdit& s) { s.PressSpinButton(direction, shift, doubleClick); });
    if (self) d->UpdateButtons();
}

void SpinBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    d->FollowHover(at, rect().contains(at));
    const int held = d->FSpin ? d->FSpin->HeldSpinButton() : 0;
    if (held == 0) return event->ignore();
    event->accept();
    // Off the button the press holds on, but takes no step, until the pointer comes back.
    const bool inside = d->SubControlRect(ButtonOf(held)).contains(at);
    const QPointer<SpinBox> self(this);
    d->Deliver([=](TTavikSpinEdit& s) { s.TrackSpinButton(inside); });
    if (self) d->UpdateButtons();
}

void SpinBox::mouseReleaseEvent(QMouseEvent* event) {
    const int held = d->FSpin ? d->FSpin->HeldSpinButton() : 0;
    if (held == 0 || event->button() != Qt::LeftButton) return event->ignore();
    event->accept();
    const bool inside = d->SubControlRect(ButtonOf(held)).contains(event->position().toPoint());
    const QPointer<SpinBox> self(this);
    d->Deliver([=](TTavikSpinEdit& s) { s.ReleaseSpinButton(inside); });
    if (self) d->UpdateButtons();
}

void SpinBox::hideEvent(QHideEvent* event) {
    // A hidden widget gets no release: the press ends as one off the button would.
    d->FGrab->SetHeld(false);
    d->Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
    QWidget::hideEvent(event);
}

}  // namespace Tavik
