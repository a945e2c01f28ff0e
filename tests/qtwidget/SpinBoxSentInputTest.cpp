// Input sent to the widget acts on it, focused or not, shown or not, as it acts on a
// QDoubleSpinBox: key events (as application tests and event-forwarding code send them) and an
// input method's committed text, taken as typed characters.
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

#include "FormDialogFixture.h"
#include "ReportCatcher.h"

namespace {

TEST(SpinBoxNeverShown, TakesKeysSentToIt) {
    Tavik::SpinBox spin;
    QDoubleSpinBox peer;
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&peer, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 1);
    EXPECT_EQ(peer.value(), 1);
    QTest::keyClick(&spin, Qt::Key_Left);  // the tens
    QTest::keyClick(&spin, Qt::Key_4);
    EXPECT_EQ(spin.value(), 41);
    EXPECT_EQ(spin.activeDigit(), 0) << "the typed digit moved it on";
}

using SpinBoxInputMethod = FormDialogTest;

TEST_F(SpinBoxInputMethod, TypesWhatTheInputMethodCommits) {
    EXPECT_TRUE(spin->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(spin->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(spin->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhFormattedNumbersOnly);
    spin->setValue(12.5);
    FocusSpin();
    QInputMethodEvent commit;
    commit.setCommitString("73");
    QApplication::sendEvent(spin, &commit);
    EXPECT_EQ(spin->value(), 17.3) << "7 over the units, 3 over the tenths";
    EXPECT_TRUE(TakeLibraryReports().empty());
}

TEST_F(SpinBoxInputMethod, TypesIntoTheUnfocusedWidgetToo) {
    spin->setValue(12.5);
    QInputMethodEvent commit;
    commit.setCommitString("9");
    QApplication::sendEvent(spin, &commit);
    EXPECT_EQ(spin->value(), 19.5);
    EXPECT_EQ(QApplication::focusWidget(), name);
}

}  // namespace
