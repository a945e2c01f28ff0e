#include "SpinBoxContextMenu.h"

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

TSpinBoxContextMenu::TSpinBoxContextMenu(SpinBox* box, SpinBoxPrivate& behind) : FBox(box), FBehind(behind) {}

void TSpinBoxContextMenu::Open(const QContextMenuEvent& event) {
    if (!FBehind.FSpin) return;
    // As a QAbstractSpinBox's menu: a held button lets go first, its release goes to the menu.
    FBehind.Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
    if (!FBehind.FSpin) return;
    // On the heap, and gone before the choice is acted on: a slot of the step may delete the
    // widget, and the menu with it as its child.
    QPointer<QMenu> menu = new QMenu(FBox);
    QAction* copy = menu->addAction(QCoreApplication::translate("Tavik", "&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste = menu->addAction(QCoreApplication::translate("Tavik", "&Paste"));
    paste->setShortcut(QKeySequence::Paste);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    paste->setEnabled(FBox->isEditorEnabled() && !FBox->isReadOnly() && clipboard && !clipboard->text().isEmpty());
    menu->addSeparator();
    const SpinBox::StepEnabled enabled = FBehind.StepsEnabled();
    QAction* up = menu->addAction(QCoreApplication::translate("Tavik", "&Step up"));
    up->setEnabled(enabled & SpinBox::StepUpEnabled);
    QAction* down = menu->addAction(QCoreApplication::translate("Tavik", "Step &down"));
    down->setEnabled(enabled & SpinBox::StepDownEnabled);
    const QPoint at =
        event.reason() == QContextMenuEvent::Mouse ? event.globalPos() : FBox->mapToGlobal(FBox->rect().center());
    const QPointer<SpinBox> box(FBox);
    const QAction* chosen = menu->exec(at);
    enum { None, Copy, Paste, Up, Down } choice = None;
    if (chosen == copy) choice = Copy;
    if (chosen == paste) choice = Paste;
    if (chosen == up) choice = Up;
    if (chosen == down) choice = Down;
    delete menu.data();
    // A slot run while the menu was open may have deleted the widget.
    if (!box) return;
    switch (choice) {
        case Copy: FBehind.Run([](TTavikSpinEdit& s) { s.CopyToClipboard(); }); break;
        case Paste: FBehind.Run([](TTavikSpinEdit& s) { s.PasteFromClipboard(); }); break;
        case Up: box->stepBy(1); break;
        case Down: box->stepBy(-1); break;
        case None: break;
    }
}

}  // namespace Tavik
