// Each way into the host gives the hosted spin edit the focus and fires its OnEnter once; the
// way out fires OnExit once; an OnExit that raises keeps neither from happening.
#include <QDialogButtonBox>
#include <QPushButton>

#include "Exceptions.h"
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

namespace {

// A second hosted spin edit below the first, which Tab reaches from it.
class HostFailedExit : public HostDialogTest {
protected:
    void SetUp() override {
        HostDialogTest::SetUp();
        next = new TTavikSpinEdit(host->Root());
        next->SetParent(host->Root());
        next->SetLeft(1);
        next->SetTop(int16_t(spin->Top() + spin->Height() + 2));
        next->SetMaxValue(100);
        next->OnEnter = [this](TObject*) { ++nextEnters; };
        next->OnExit = [this](TObject*) { ++nextExits; };
        ProcessEvents();
    }

    TTavikSpinEdit* next = nullptr;
    int nextEnters = 0;
    int nextExits = 0;
};

TEST_F(HostFailedExit, AnOnExitThatRaisesStillEntersTheNextControlWhichLaterExits) {
    ClickSpin();
    ASSERT_TRUE(spin->Focused());
    spin->OnExit = [](TObject*) { throw EInvalidOperation("Exit refused"); };
    Key(Qt::Key_Tab);
    ASSERT_TRUE(next->Focused());
    EXPECT_EQ(nextEnters, 1) << "the control the focus went to is entered";
    ASSERT_EQ(Reports().size(), 1u) << "and the exit's error reported once";
    EXPECT_EQ(Reports()[0].Text, "Exit refused.");
    Reports().clear();

    Key(Qt::Key_Tab);  // on to the dialog's buttons
    EXPECT_FALSE(next->Focused());
    EXPECT_EQ(nextExits, 1) << "the entered control exits when the focus leaves the host";
}

}  // namespace
