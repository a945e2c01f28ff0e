// Each way into the host gives the hosted spin edit the focus and fires its OnEnter once; the
// way out fires OnExit once.
#include <QDialogButtonBox>
#include <QPushButton>

#include "HostDialogFixture.h"
#include "RowName.h"
#include "TestSupport.h"

namespace {

class HostEntry;

struct EntryRow {
    const char* name;
    void (HostEntry::*enter)();
};

TAVIK_PRINTS_ITS_NAME(EntryRow)

class HostEntry : public HostDialogTest, public testing::WithParamInterface<EntryRow> {
public:
    // The dialog starts with the focus on the QDoubleSpinBox, the widget before the host.
    void TabFromTheWidgetBefore() { Key(Qt::Key_Tab); }
    void ShiftTabFromTheWidgetAfter() {
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->setFocus();
        ProcessEvents();
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    void ShortcutOfTheCaption() { Key(Qt::Key_A, Qt::AltModifier); }
    void Click() { ClickSpin(); }
};

TEST_P(HostEntry, FiresOnEnterOnceAndOnExitOnceOnLeaving) {
    (this->*GetParam().enter)();
    ASSERT_TRUE(spin->Focused());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(spin->Focused());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

INSTANTIATE_TEST_SUITE_P(Focus, HostEntry,
                         testing::Values(EntryRow{"tab_from_the_widget_before", &HostEntry::TabFromTheWidgetBefore},
                                         EntryRow{"shift_tab_from_the_widget_after",
                                                  &HostEntry::ShiftTabFromTheWidgetAfter},
                                         EntryRow{"the_shortcut_of_its_caption", &HostEntry::ShortcutOfTheCaption},
                                         EntryRow{"a_click", &HostEntry::Click}),
                         RowName());

}  // namespace
