// The widget's context menu, on the right button and the Menu key (or wherever Qt's context-menu
// policy asks for it): Copy, Paste, Step up and Step down, as QAbstractSpinBox offers them.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"

namespace Tavik {

void SpinBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (!d->FSpin) return;
    // As a QAbstractSpinBox's menu: a held button lets go first, its release goes to the menu.
    d->Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
    if (!d->FSpin) return;
    // On the heap, and gone before the choice is acted on: a slot of the step may delete the
    // widget, and the menu with it as its child.
    QPointer<QMenu> menu = new QMenu(this);
    QAction* copy = menu->addAction(QCoreApplication::translate("Tavik", "&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste = menu->addAction(QCoreApplication::translate("Tavik", "&Paste"));
    paste->setShortcut(QKeySequence::Paste);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    paste->setEnabled(isEditorEnabled() && !isReadOnly() && clipboard && !clipboard->text().isEmpty());
    menu->addSeparator();
    const StepEnabled enabled = stepEnabled();
    QAction* up = menu->addAction(QCoreApplication::translate("Tavik", "&Step up"));
    up->setEnabled(enabled & StepUpEnabled);
    QAction* down = menu->addAction(QCoreApplication::translate("Tavik", "Step &down"));
    down->setEnabled(enabled & StepDownEnabled);
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center());
    const QPointer<SpinBox> self(this);
    const QAction* chosen = menu->exec(at);
    enum { None, Copy, Paste, Up, Down } choice = None;
    if (chosen == copy) choice = Copy;
    if (chosen == paste) choice = Paste;
    if (chosen == up) choice = Up;
    if (chosen == down) choice = Down;
    delete menu.data();
    // A slot run while the menu was open may have deleted the widget.
    if (!self) return;
    switch (choice) {
        case Copy: d->Run([](TTavikSpinEdit& s) { s.CopyToClipboard(); }); break;
        case Paste: d->Run([](TTavikSpinEdit& s) { s.PasteFromClipboard(); }); break;
        case Up: stepBy(1); break;
        case Down: stepBy(-1); break;
        case None: break;
    }
}

}  // namespace Tavik
