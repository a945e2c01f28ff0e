// readOnly, checked on the widget and on the QDoubleSpinBox beside it: nothing the user does
// changes the value (keys, buttons, the wheel, typing), while the program's setValue() and
// stepBy() still do; the active digit still moves and the value can be copied.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

// One gesture each, carried out by Give(); a new one needs a case there and a row below.
enum class TUserInput { Up, PageUp, Wheel, UpButton, Digit, Minus, Delete, Paste, CtrlZero, DoubleClick };

struct ReadOnlyRow {
    const char* name;
    TUserInput input;
    bool onQtsToo;  // QDoubleSpinBox has the input (Ctrl+0 and double clicks are ours alone)
};

TAVIK_PRINTS_ITS_NAME(ReadOnlyRow)

class SpinBoxReadOnly : public FormDialogTest, public testing::WithParamInterface<ReadOnlyRow> {
protected:
    // Where the up button of either spin box lies, in the dialog.
    QPoint UpButton(QWidget* w) const {
        // Our widget's button is found by position, 6 pixels in from the right edge and 4 below
        // the top, so this depends on the buttons standing at the right with the up button above.
        if (w == spin) return spin->mapTo(dialog.get(), QPoint(spin->width() - 6, 4));
        // The peer's button is asked of its style. The option is filled by hand because the
        // widget's own initStyleOption() is protected; the frame and the subcontrols have to be
        // set, since the style lays the buttons out from them. The rectangle is in the peer's
        // coordinates and is mapped to the dialog, whose window gets the click.
        QStyleOptionSpinBox option;
        option.initFrom(peer);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        option.frame = true;
        return peer->mapTo(
            dialog.get(),
            peer->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, peer).center());
    }
    // Key() is not told which widget is meant, so w must have the focus before this is called. The
    // wheel and the mouse inputs aim at w themselves.
    void Give(QWidget* w, TUserInput input) {
        switch (input) {
            case TUserInput::Up: Key(Qt::Key_Up); break;
            case TUserInput::PageUp: Key(Qt::Key_PageUp); break;
            case TUserInput::Wheel: {
                // One notch upwards, as 120 is the angle of a usual wheel step. The event is sent
                // straight to w, at its middle.
                const QPointF at(w->width() / 2.0, w->height() / 2.0);
                QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(w, &wheel);
                break;
            }
            case TUserInput::UpButton:
                QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, UpButton(w));
                break;
            case TUserInput::Digit: Key(Qt::Key_7); break;
            case TUserInput::Minus: Key(Qt::Key_Minus); break;
            case TUserInput::Delete: Key(Qt::Key_Delete); break;
            case TUserInput::Paste:
                // 42 differs from the value under test and lies within the range, so a paste that
                // got through could not go unnoticed.
                QGuiApplication::clipboard()->setText("42");
                Key(Qt::Key_V, Qt::ControlModifier);
                break;
            case TUserInput::CtrlZero: Key(Qt::Key_0, Qt::ControlModifier); break;
            case TUserInput::DoubleClick:
                QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {},
                                   w->mapTo(dialog.get(), QPoint(w->width() / 2, w->height() / 2)));
                break;
        }
        // Lets anything the input has queued run before the caller reads the value.
        QApplication::processEvents();
    }
};

TEST_P(SpinBoxReadOnly, LeavesTheValueToTheProgram) {
    const ReadOnlyRow& row = GetParam();
    // Both widgets are driven as plain QWidgets, through property and slot names they share, so
    // the same steps are checked on each.
    for (QWidget* w : {static_cast<QWidget*>(spin), static_cast<QWidget*>(peer)}) {
        if (w == peer && !row.onQtsToo) continue;
        SCOPED_TRACE(w == spin ? "Tavik::SpinBox" : "QDoubleSpinBox");
        // Raised first, so that every step, page or paste has room to change the value; at the
        // maximum, an upward step would change nothing even without readOnly.
        w->setProperty("maximum", 1000);
        w->setProperty("value", 12.5);
        w->setProperty("readOnly", true);
        w->setFocus();
        QApplication::processEvents();
        Give(w, row.input);
        EXPECT_EQ(w->property("value").toDouble(), 12.5);
        // The program still sets and steps it (a click may have moved the active digit).
        w->setProperty("singleStep", 1);
        // 20 and one step of 1 make 21. Had the write been ignored, the step would give 13.5; had
        // the step been ignored, 20 would remain.
        w->setProperty("value", 20);
        QMetaObject::invokeMethod(w, "stepUp");
        EXPECT_EQ(w->property("value").toDouble(), 21);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SpinBoxReadOnly,
    testing::Values(ReadOnlyRow{"up", TUserInput::Up, true}, ReadOnlyRow{"page_up", TUserInput::PageUp, true},
                    ReadOnlyRow{"wheel", TUserInput::Wheel, true}, ReadOnlyRow{"up_button", TUserInput::UpButton, true},
                    ReadOnlyRow{"a_digit", TUserInput::Digit, true}, ReadOnlyRow{"minus", TUserInput::Minus, true},
                    ReadOnlyRow{"delete", TUserInput::Delete, true}, ReadOnlyRow{"paste", TUserInput::Paste, true},
                    ReadOnlyRow{"ctrl_0", TUserInput::CtrlZero, false},
                    ReadOnlyRow{"double_click", TUserInput::DoubleClick, false}),
    RowName());

using SpinBoxReadOnlyDigits = FormDialogTest;

// Starts on the units digit of 12.50: Right goes to the tenths, -1, and Home to the leftmost
// digit, the tens, 1. That makes two signals, as the spy is made only after the widget has the
// focus.
TEST_F(SpinBoxReadOnlyDigits, StillMoveAndCopy) {
    spin->setValue(12.5);
    spin->setReadOnly(true);
    FocusSpin();
    QSignalSpy digit(spin, &Tavik::SpinBox::activeDigitChanged);
    Key(Qt::Key_Right);
    EXPECT_EQ(spin->activeDigit(), -1);
    Key(Qt::Key_Home);
    EXPECT_EQ(spin->activeDigit(), 1);
    EXPECT_EQ(digit.count(), 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12.50");
}

}  // namespace
