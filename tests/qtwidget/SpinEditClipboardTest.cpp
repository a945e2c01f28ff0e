// The spin edit's clipboard keys in the class library, typed at its form's window: Ctrl+C and
// Ctrl+Insert copy the value as shown, Ctrl+V and Shift+Insert paste a number as a typed value;
// a refused paste beeps and fires OnPasteRefused, never the error report. Each key is used.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <memory>

#include "TTavikSpinEdit.h"
#include "TestSupport.h"
#include "WindowInput.h"

namespace {

// A form with one spin edit that has the focus, and handlers that record what the keys cause: a
// count of changes and the list of refused texts.
class SpinEditClipboard : public testing::Test {
protected:
    // The handlers are attached only after the form is loaded and the focus has moved, so
    // `changes` and `refused` start from the keys of the test and not from the set-up.
    void SetUp() override {
        Reports().clear();
        form = ShowTestForm(
            "object F: TTestForm\n"
            "  ClientWidth = 240\n"
            "  ClientHeight = 60\n"
            "  object E: TTavikSpinEdit\n"
            "    Left = 8\n"
            "    Top = 8\n"
            "    Width = 150\n"
            "    MinValue = -10000.0\n"
            "    MaxValue = 10000.0\n"
            "    ThousandSeparator = ','\n"
            "    Value = -1234.5\n"
            "  end\n"
            "end\n");
        E = form->Find<TTavikSpinEdit>("E");
        E->SetFocus();
        ProcessEvents();
        E->OnChange = [this](TObject*) { ++changes; };
        E->OnPasteRefused = [this](TObject* sender, const std::string& text) {
            EXPECT_EQ(sender, E);
            refused.push_back(text);
        };
        // The key comes by reference, and setting it to 0 takes it from the control. `swallowV` is
        // off by default, so in the other tests this handler lets the key pass.
        E->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
            if (key == 'V' && swallowV) key = 0;
        };
    }
    // The form goes first and the events it leaves are processed, so that a report made during its
    // destruction still fails this test; clearing the list then keeps it from the next one.
    void TearDown() override {
        form.reset();
        ProcessEvents();
        for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
        Reports().clear();
    }
    // The key goes to the top-level window and not to E, so it takes the toolkit's own way to the
    // focused control.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(TopLevelWindowOf(*E), key, modifiers);
        ProcessEvents();
    }

    std::unique_ptr<TTestForm> form;
    // Belongs to the form; the pointer is dead once TearDown has reset it.
    TTavikSpinEdit* E = nullptr;
    int changes = 0;
    std::vector<std::string> refused;
    bool swallowV = false;
};

// With exponent 5 active, the text shown is longer than the number, as the ASSERT_NE makes sure;
// the clipboard must get the number without those placeholders. The text "old" is set again for
// each key, so the second cannot pass on what the first copied.
TEST_F(SpinEditClipboard, CtrlCAndCtrlInsertCopyTheValueAsShown) {
    E->SetActiveExponent(5);  // placeholder digits left of the number
    ASSERT_NE(E->Text(), "-1,234.50");
    for (Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
        QGuiApplication::clipboard()->setText("old");
        Key(key, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "-1,234.50");
    }
    EXPECT_EQ(changes, 0);
}

// SetValue(0) gives both keys the same start, and the count is reset after it so that only the
// paste counts. The spaces around " 2,500.256 " and its separator are accepted, and the two
// decimals shown round it to 2500.26, with a single OnChange.
TEST_F(SpinEditClipboard, CtrlVAndShiftInsertPasteANumberAsATypedOne) {
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        E->SetValue(0);
        changes = 0;
        QGuiApplication::clipboard()->setText(" 2,500.256 ");
        Key(key, modifiers);
        EXPECT_EQ(E->Value(), 2500.26) << "the shown decimals, as a typed digit sets them";
        EXPECT_EQ(E->Text(), "2,500.26");
        EXPECT_EQ(changes, 1);
    }
    // 20000 lies above MaxValue, so the value becomes 10000; a number out of range is clamped and
    // not refused.
    QGuiApplication::clipboard()->setText("20000");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(E->Value(), 10000) << "clamped";
    EXPECT_TRUE(refused.empty());
}

// The handler gets the refused text unchanged, while value and display stay as they were. With the
// editor disabled even "12", a proper number, is refused, and OnPasteRefused fires a second time.
TEST_F(SpinEditClipboard, ATextThatIsNoNumberIsRefusedWithoutAReport) {
    QGuiApplication::clipboard()->setText("twelve");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(E->Value(), -1234.5);
    EXPECT_EQ(E->Text(), "-1,234.50");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(refused, std::vector<std::string>{"twelve"});
    E->SetEditorEnabled(false);
    QGuiApplication::clipboard()->setText("12");
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(E->Value(), -1234.5) << "no typing, no pasting";
    EXPECT_EQ(refused.size(), 2u);
}

// The handler's 0 must stop the paste before the clipboard is looked at: the value stays, and no
// refusal is told either.
TEST_F(SpinEditClipboard, AnOnKeyDownHandlerThatTakesTheKeyStopsThePaste) {
    swallowV = true;
    QGuiApplication::clipboard()->setText("12");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(E->Value(), -1234.5);
    EXPECT_TRUE(refused.empty());
}

TEST_F(SpinEditClipboard, OnlyTheClipboardsCombinationsCount) {
    QGuiApplication::clipboard()->setText("12");
    // The modifiers are spelled out as KeyboardModifiers because the list needs pairs of one type,
    // and joining two flags gives another type than a single one. A paste would turn the value
    // into 12; a copy by the last pair would replace the "12" on the clipboard.
    for (auto [key, modifiers] : {std::pair{Qt::Key_V, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)},
                                  std::pair{Qt::Key_V, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)},
                                  std::pair{Qt::Key_Insert, Qt::KeyboardModifiers(Qt::NoModifier)},
                                  std::pair{Qt::Key_C, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}})
        Key(key, modifiers);
    EXPECT_EQ(E->Value(), -1234.5);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
}

}  // namespace
