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
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("Tavik", "&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    QAction* paste = menu.addAction(QCoreApplication::translate("Tavik", "&Paste"));
    paste->setShortcut(QKeySequence::Paste);
    const QClipboard* clipboard = QGuiApplication::clipboard();
    paste->setEnabled(isEditorEnabled() && !isReadOnly() && clipboard && !clipboard->text().isEmpty());
    menu.addSeparator();
    const StepEnabled enabled = stepEnabled();
    QAction* up = menu.addAction(QCoreApplication::translate("Tavik", "&Step up"));
    up->setEnabled(enabled & StepUpEnabled);
    QAction* down = menu.addAction(QCoreApplication::translate("Tavik", "Step &down"));
    down->setEnabled(enabled & StepDownEnabled);
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center());
    const QPointer<SpinBox> self(this);
    const QAction* chosen = menu.exec(at);
    // A slot run while the menu was open may have deleted the widget.
    if (!self || !chosen) return;
    if (chosen == copy)
        d->Run([](TTavikSpinEdit& s) { s.CopyToClipboard(); });
    else if (chosen == paste)
        d->Run([](TTavikSpinEdit& s) { s.PasteFromClipboard(); });
    else if (chosen == up)
        stepBy(1);
    else if (chosen == down)
        stepBy(-1);
}

}  // namespace Tavik
