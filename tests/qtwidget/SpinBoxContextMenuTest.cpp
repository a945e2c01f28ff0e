// The context menu, on the right button and on a keyboard's request: Copy, Paste, Step up and
// Step down, as QAbstractSpinBox offers them, each enabled where it can act; the steps go
// through stepBy().
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

// What the menu showed, and the action chosen in it (by its text), while it was open.
struct MenuSeen {
    QStringList texts;
    QStringList enabled;
};

// Runs `open` (which opens the menu) and, once the menu is up, reads it and chooses the action
// `choose` (or closes it when empty).
MenuSeen WithMenu(const std::function<void()>& open, const QString& choose) {
    MenuSeen seen;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            seen.texts << a->text();
            if (a->isEnabled()) seen.enabled << a->text();
            if (a->text() == choose) chosen = a;
        }
        // Chosen as a user chooses with the keyboard; Escape closes the menu.
        if (chosen) menu->setActiveAction(chosen);
        QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    open();
    return seen;
}

class SpinBoxContextMenu : public FormDialogTest {
protected:
    void SetUp() override {
        FormDialogTest::SetUp();
        spin->setValue(12.5);
        FocusSpin();
    }
    void RightClick() {
        const QPoint at = spin->mapTo(dialog.get(), QPoint(spin->width() / 2, spin->height() / 2));
        QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, {}, at);
    }
};

TEST_F(SpinBoxContextMenu, OffersCopyPasteAndTheSteps) {
    QGuiApplication::clipboard()->setText("3");
    const MenuSeen seen = WithMenu([this] { RightClick(); }, QString());
    EXPECT_EQ(seen.texts, (QStringList{"&Copy", "&Paste", "&Step up", "Step &down"}));
    EXPECT_EQ(seen.enabled, seen.texts);
    EXPECT_EQ(spin->value(), 12.5);
}

struct MenuActionRow {
    const char* name;
    const char* action;
    double value;
    const char* clipboard;  // afterwards
};

TAVIK_PRINTS_ITS_NAME(MenuActionRow)

class SpinBoxMenuAction : public SpinBoxContextMenu, public testing::WithParamInterface<MenuActionRow> {};

TEST_P(SpinBoxMenuAction, DoesWhatItSays) {
    const MenuActionRow& row = GetParam();
    QGuiApplication::clipboard()->setText("3");
    WithMenu([this] { RightClick(); }, QString::fromUtf8(row.action));
    EXPECT_EQ(spin->value(), row.value);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(row.clipboard));
}

INSTANTIATE_TEST_SUITE_P(Actions, SpinBoxMenuAction,
                         testing::Values(MenuActionRow{"copy", "&Copy", 12.5, "12.50"},
                                         MenuActionRow{"paste", "&Paste", 3, "3"},
                                         MenuActionRow{"step_up", "&Step up", 13.5, "3"},
                                         MenuActionRow{"step_down", "Step &down", 11.5, "3"}),
                         RowName());

TEST_F(SpinBoxContextMenu, EnablesOnlyWhatCanAct) {
    spin->setValue(99.99);
    spin->setReadOnly(true);
    QGuiApplication::clipboard()->setText("3");
    MenuSeen seen = WithMenu([this] { RightClick(); }, QString());
    EXPECT_EQ(seen.enabled, (QStringList{"&Copy"}));
    spin->setReadOnly(false);
    seen = WithMenu([this] { RightClick(); }, QString());
    EXPECT_EQ(seen.enabled, (QStringList{"&Copy", "&Paste", "Step &down"})) << "at the maximum";
}

// The Menu key on X11 (and Shift+F10 elsewhere) comes as a context-menu event of the keyboard.
TEST_F(SpinBoxContextMenu, OpensForTheKeyboardToo) {
    const MenuSeen seen = WithMenu(
        [this] {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), spin->mapToGlobal(QPoint()));
            QApplication::sendEvent(spin, &request);
        },
        "&Step up");
    EXPECT_EQ(seen.texts.size(), 4);
    EXPECT_EQ(spin->value(), 13.5);
}

TEST_F(SpinBoxContextMenu, FollowsQtsContextMenuPolicy) {
    spin->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy requested(spin, &QWidget::customContextMenuRequested);
    RightClick();
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
