#include "QtGrabWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TQtGrabWatch::TQtGrabWatch(QWidget* owner, std::function<void()> lost)
    : QObject(owner), FOwner(owner), FLost(std::move(lost)) {}

TQtGrabWatch::~TQtGrabWatch() { SetHeld(false); }

void TQtGrabWatch::SetHeld(bool held) {
    if (held == FHeld) return;
    FHeld = held;
    if (held)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TQtGrabWatch::Lose() {
    if (!FHeld) return;
    SetHeld(false);
    FLost();
}

bool TQtGrabWatch::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // The owner's own events, and those it leaves to the widgets around or inside it, are
            // the grab's; a button event of any other widget means Qt gave the mouse away.
            if (!watched->isWidgetType()) break;
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget != FOwner && !widget->isAncestorOf(FOwner) && !FOwner->isAncestorOf(widget)) Lose();
            break;
        }
        case QEvent::WindowBlocked:
            if (watched == FOwner->window()) Lose();
            break;
        default: break;
    }
    return false;
}
