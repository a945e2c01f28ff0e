/*
 * Translates the widget's mouse events into press, track and release calls on the control, finding
 * the button under the pointer from the style's geometry. Which button is held is kept in the
 * control, not here, so Move and Release ask HeldSpinButton() afresh. Press starts the grab watch;
 * HeldChanged or Hidden ends it.
 */
#include "SpinBoxButtons.h"

#include <QMouseEvent>
#include <QPointer>

#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"
#include "qt/QtGrabWatch.h"
#include "qt/QtInput.h"

namespace Tavik {

namespace {

QStyle::SubControl ButtonOf(int direction) {
    return direction > 0 ? QStyle::SC_SpinBoxUp : direction < 0 ? QStyle::SC_SpinBoxDown : QStyle::SC_None;
}

}  // namespace

TSpinBoxButtons::TSpinBoxButtons(SpinBox* box, SpinBoxPrivate& behind)
    : FBox(box), FBehind(behind), FGrab(std::make_unique<TQtGrabWatch>(box, [this] {
          FBehind.Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
          FBehind.FLook.UpdateButtons();
      })) {}

// Defined here because unique_ptr needs the whole TQtGrabWatch to delete it, and the header only
// declares that class.
TSpinBoxButtons::~TSpinBoxButtons() = default;

void TSpinBoxButtons::Press(QMouseEvent* event) {
    TTavikSpinEdit* control = FBehind.FSpin;
    TSpinBoxLook& look = FBehind.FLook;
    // A second press while a button is held is refused, so the held direction cannot change
    // midway.
    if (look.Classic() || !control || event->button() != Qt::LeftButton || control->HeldSpinButton() != 0) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    look.FollowHover(at, true);
    const QStyle::SubControl hit = look.SubControlAt(at);
    const int direction = hit == QStyle::SC_SpinBoxUp ? 1 : hit == QStyle::SC_SpinBoxDown ? -1 : 0;
    // A button that cannot step is drawn disabled and takes no press.
    if (direction == 0 ||
        !(FBehind.StepsEnabled() & (direction > 0 ? SpinBox::StepUpEnabled : SpinBox::StepDownEnabled))) {
        event->ignore();
        return;
    }
    event->accept();
    const TShiftState shift = MouseKeysToShiftState(MouseKeysOf(event->buttons(), event->modifiers()));
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // A slot run by the step may delete the widget, so this local is tested before any member is
    // used again.
    const QPointer<SpinBox> box(FBox);
    // Watched from the press on: a slot of its first step may open a modal box that takes the
    // release.
    FGrab->SetHeld(true);
    FBehind.Deliver([&](TTavikSpinEdit& s) { s.PressSpinButton(direction, shift, doubleClick); });
    if (box) FBehind.FLook.UpdateButtons();
}

void TSpinBoxButtons::Move(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt keeps sending moves to the widget that took the press, so the pointer may lie outside it:
    // a point such as (-1, 5) clears the hover.
    FBehind.FLook.FollowHover(at, FBox->rect().contains(at));
    const int held = FBehind.FSpin ? FBehind.FSpin->HeldSpinButton() : 0;
    if (held == 0) return event->ignore();
    event->accept();
    // Off the button the press holds on, but takes no step, until the pointer comes back.
    const bool inside = FBehind.FLook.SubControlRect(ButtonOf(held)).contains(at);
    const QPointer<SpinBox> box(FBox);
    FBehind.Deliver([=](TTavikSpinEdit& s) { s.TrackSpinButton(inside); });
    if (box) FBehind.FLook.UpdateButtons();
}

void TSpinBoxButtons::Release(QMouseEvent* event) {
    const int held = FBehind.FSpin ? FBehind.FSpin->HeldSpinButton() : 0;
    // Letting go of another mouse button leaves the held press running.
    if (held == 0 || event->button() != Qt::LeftButton) return event->ignore();
    event->accept();
    // Tested against the held button, not the one under the pointer: pressed on up (1) and let go
    // over down, inside is false.
    const bool inside = FBehind.FLook.SubControlRect(ButtonOf(held)).contains(event->position().toPoint());
    const QPointer<SpinBox> box(FBox);
    FBehind.Deliver([=](TTavikSpinEdit& s) { s.ReleaseSpinButton(inside); });
    if (box) FBehind.FLook.UpdateButtons();
}

void TSpinBoxButtons::Hidden() {
    FGrab->SetHeld(false);
    FBehind.Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
}

void TSpinBoxButtons::HeldChanged() {
    if (FBehind.FSpin->HeldSpinButton() == 0) FGrab->SetHeld(false);
    FBehind.FLook.UpdateButtons();
}

}  // namespace Tavik
