// Keys in a hosted spin edit inside a Qt dialog: Return and Escape accept and reject the dialog
// as they do with the dialog's own QDoubleSpinBox focused; keys the control uses stay with it,
// the others go on to the host's parents, as Qt's widgets hand on the keys they ignore.
#include <QEvent>
#include <QObject>
#include <QTest>

#include "HostDialogFixture.h"
#include "RowName.h"
#include "TestSupport.h"

namespace {

struct DialogKeyRow {
    const char* name;
    bool onOurs;  // else on the QDoubleSpinBox, which shows what a Qt program expects
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool accepts;  // else rejects
};

TAVIK_PRINTS_ITS_NAME(DialogKeyRow)

class DialogKeys : public HostDialogTest, public testing::WithParamInterface<DialogKeyRow> {};

TEST_P(DialogKeys, EndTheDialogWhicheverSpinBoxHasTheFocus) {
    const DialogKeyRow& row = GetParam();
    if (row.onOurs) ClickSpin();
    ASSERT_EQ(spin->Focused(), row.onOurs);
    Key(row.key, row.modifiers);
    EXPECT_EQ(accepted->count(), row.accepts ? 1 : 0);
    EXPECT_EQ(rejected->count(), row.accepts ? 0 : 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(spin->Value(), 12.5);
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, DialogKeys,
    testing::Values(DialogKeyRow{"return_on_ours_accepts", true, Qt::Key_Return, Qt::NoModifier, true},
                    DialogKeyRow{"keypad_enter_on_ours_accepts", true, Qt::Key_Enter, Qt::KeypadModifier, true},
                    DialogKeyRow{"escape_on_ours_rejects", true, Qt::Key_Escape, Qt::NoModifier, false},
                    DialogKeyRow{"return_on_the_qt_spin_box_accepts", false, Qt::Key_Return, Qt::NoModifier, true},
                    DialogKeyRow{"escape_on_the_qt_spin_box_rejects", false, Qt::Key_Escape, Qt::NoModifier, false}),
    RowName());

// Counts the key presses that reach a widget, on their way up from the focused one.
class KeyPressCounter : public QObject {
public:
    explicit KeyPressCounter(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++count;
        return false;
    }
};

using HostedKeys = HostDialogTest;

TEST_F(HostedKeys, KeysTheControlUsesStayWithIt) {
    ClickSpin();
    spin->SetActiveExponent(0);
    KeyPressCounter reachingDialog(dialog.get());
    const struct {
        const char* name;
        Qt::Key key;
        double value;
        int16_t exponent;
    } keys[] = {{"up_steps", Qt::Key_Up, 13.5, 0},
                {"down_steps", Qt::Key_Down, 12.5, 0},
                {"left_moves_the_digit", Qt::Key_Left, 12.5, 1},
                {"right_moves_it_back", Qt::Key_Right, 12.5, 0},
                {"a_digit_is_typed", Qt::Key_7, 17.5, -1},
                {"a_letter_is_typed_for_nothing", Qt::Key_X, 17.5, -1}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        Key(k.key);
        EXPECT_EQ(spin->Value(), k.value);
        EXPECT_EQ(spin->ActiveExponent(), k.exponent);
        EXPECT_EQ(reachingDialog.count, 0);
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(spin->Focused());
}

TEST_F(HostedKeys, KeysTheControlDoesNotUseGoOnToTheHostsParents) {
    ClickSpin();
    KeyPressCounter reachingDialog(dialog.get());
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_PageDown, Qt::Key_Home}) Key(key);
    EXPECT_EQ(reachingDialog.count, 3);
    EXPECT_EQ(spin->Value(), 12.5);
    EXPECT_TRUE(spin->Focused());
}

}  // namespace
