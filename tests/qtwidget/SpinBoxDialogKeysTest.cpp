// Keys in a dialog, typed at its window: those the widget does not use (Return, Escape, Tab,
// the program's shortcuts) do with the spin box focused what they do with the QDoubleSpinBox
// beside it focused; those it uses stay with it, and no shortcut of the program takes them.
#include <QApplication>
#include <QShortcut>

#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

struct DialogKeyRow {
    const char* name;
    bool onOurs;  // else on the QDoubleSpinBox, which shows what a Qt program expects
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int accepts, rejects;
    const char* focusAfter;  // "name", "peer", "spin" or "buttons"
};

TAVIK_PRINTS_ITS_NAME(DialogKeyRow)

class DialogKeys : public FormDialogTest, public testing::WithParamInterface<DialogKeyRow> {
protected:
    const char* Focused() const {
        QWidget* f = QApplication::focusWidget();
        if (f == name) return "name";
        if (f == peer || (f && f->parentWidget() == peer)) return "peer";
        if (f == spin) return "spin";
        if (f && f->parentWidget() == buttons) return "buttons";
        return "elsewhere";
    }
};

TEST_P(DialogKeys, DoWhatTheyDoWithQtsSpinBoxFocused) {
    const DialogKeyRow& row = GetParam();
    if (row.onOurs)
        FocusSpin();
    else
        peer->setFocus();
    spin->setValue(12.5);
    Key(row.key, row.modifiers);
    EXPECT_EQ(accepted->count(), row.accepts);
    EXPECT_EQ(rejected->count(), row.rejects);
    if (!row.accepts && !row.rejects) {
        EXPECT_STREQ(Focused(), row.focusAfter);
    }
    EXPECT_EQ(spin->value(), 12.5);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogKeys,
    testing::Values(
        DialogKeyRow{"return_accepts", true, Qt::Key_Return, Qt::NoModifier, 1, 0, ""},
        DialogKeyRow{"keypad_enter_accepts", true, Qt::Key_Enter, Qt::KeypadModifier, 1, 0, ""},
        DialogKeyRow{"escape_rejects", true, Qt::Key_Escape, Qt::NoModifier, 0, 1, ""},
        DialogKeyRow{"tab_goes_to_the_buttons", true, Qt::Key_Tab, Qt::NoModifier, 0, 0, "buttons"},
        DialogKeyRow{"backtab_goes_back_to_the_qt_spin_box", true, Qt::Key_Backtab, Qt::ShiftModifier, 0, 0, "peer"},
        DialogKeyRow{"return_on_the_qt_spin_box_accepts", false, Qt::Key_Return, Qt::NoModifier, 1, 0, ""},
        DialogKeyRow{"escape_on_the_qt_spin_box_rejects", false, Qt::Key_Escape, Qt::NoModifier, 0, 1, ""},
        DialogKeyRow{"tab_from_the_qt_spin_box_comes_to_ours", false, Qt::Key_Tab, Qt::NoModifier, 0, 0, "spin"}),
    RowName());

using DialogShortcuts = FormDialogTest;

TEST_F(DialogShortcuts, TheProgramsShortcutsWorkWhileItHasTheFocus) {
    int saved = 0;
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), dialog.get());
    QObject::connect(save, &QShortcut::activated, [&] { ++saved; });
    FocusSpin();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(QApplication::focusWidget(), spin);
}

TEST_F(DialogShortcuts, NoShortcutTakesTheKeysItUses) {
    int taken = 0;
    for (QKeySequence keys : {QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_5),
                              QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(QKeySequence::Copy)}) {
        auto* shortcut = new QShortcut(keys, dialog.get());
        QObject::connect(shortcut, &QShortcut::activated, [&] { ++taken; });
    }
    spin->setRange(0, 1000);
    FocusSpin();
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
    Key(Qt::Key_5);
    EXPECT_EQ(spin->value(), 51);
    Key(Qt::Key_Left);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(spin->value(), 50);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(taken, 0);
}

}  // namespace
