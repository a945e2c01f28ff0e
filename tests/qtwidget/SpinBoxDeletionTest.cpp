// The widget's end: a widget being destroyed emits nothing (QDoubleSpinBox emits nothing either),
// and a plain delete of it inside a slot of any of its signals is safe: the library lets go of it
// at once, and what is still delivering is freed once the delivery is over.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "FormDialogFixture.h"
#include "ReportCatcher.h"
#include "RowName.h"

namespace {

// Ends the spin box at awkward moments and checks that nothing is emitted, freed twice or left
// behind. One test destroys it while it has the focus. A table then pairs signals with ways to
// trigger them, and for each row the connected slot deletes the widget in the middle of the
// emission. A further test walks the class's meta-object and fails for a signal without a row, so
// a new signal needs a new entry in the table. The last tests check that a font too large and a
// refused digit are told without a message box.
struct EndRow {
    const char* name;
    bool later;  // deleteLater(), else delete
};

TAVIK_PRINTS_ITS_NAME(EndRow)

class SpinBoxDestroyed : public FormDialogTest, public testing::WithParamInterface<EndRow> {};

// The focus and the key press leave the widget in the middle of an edit, when losing the focus
// would normally finish the editing. The spies come after the key, so the change it made is not
// counted.
TEST_P(SpinBoxDestroyed, EmitsNothingWhileFocused) {
    FocusSpin();
    Key(Qt::Key_Up);
    QSignalSpy finished(spin, &Tavik::SpinBox::editingFinished);
    QSignalSpy changed(spin, &Tavik::SpinBox::valueChanged);
    QSignalSpy texts(spin, &Tavik::SpinBox::textChanged);
    if (GetParam().later) {
        spin->deleteLater();
        // deleteLater() only posts an event, and processEvents() does not deliver deferred deletes
        // posted at this level, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        delete spin;
    }
    QApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(texts.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, SpinBoxDestroyed,
                         testing::Values(EndRow{"deleted", false}, EndRow{"deleted_later", true}), RowName());

// Declared ahead because the row's trigger takes the fixture by reference, while the fixture is
// itself parameterised with the row.
class SpinBoxDeletedInASlot;

// A way to make the spin box emit one of its signals; the row's name begins with the signal's.
struct SignalRow {
    const char* name;
    // A plain function pointer is enough: each instance of On() has this same type, whichever
    // signal it is for.
    QMetaObject::Connection (*connect)(Tavik::SpinBox*, std::function<void()>);
    // Brings about the signal. It gets the fixture for its input helpers and the spin box for
    // direct calls, and it runs with the value 12.5, a range of -10000 to 10000 and the focus
    // already set.
    std::function<void(SpinBoxDeletedInASlot&, Tavik::SpinBox*)> trigger;
};

TAVIK_PRINTS_ITS_NAME(SignalRow)

template <auto Signal>
QMetaObject::Connection On(Tavik::SpinBox* spin, std::function<void()> slot) {
    // The slot takes no arguments, which Qt allows for a signal that has some, so one slot type
    // fits them all. Without a receiver object the connection is direct, so the slot runs inside
    // the emission.
    return QObject::connect(spin, Signal, slot);
}

// The helpers are public because the lambdas in SignalRows() call them from outside the class.
class SpinBoxDeletedInASlot : public FormDialogTest, public testing::WithParamInterface<SignalRow> {
public:
    // The fixture's input, for the rows.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { Key(key, modifiers); }
    // The point is in the spin box's coordinates. The click goes to the dialog's window, so Qt
    // finds the widget under the pointer as it does for a real one.
    void Click(Tavik::SpinBox* s, Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(dialog->windowHandle(), button, {}, s->mapTo(dialog.get(), at));
    }
    // Holds a key and releases it.
    void Hold(Qt::Key key) {
        // The focus widget is looked up again for each event, since a slot run by one of them may
        // have deleted the widget that had the focus.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), false);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        // The last argument marks an automatic repeat, which tells a held key from one pressed
        // twice.
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &again);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    void Paste(const char* text) {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
};

// The row is connected after the value and the focus are set, so that the preparation cannot set
// off the delete. The trigger then emits, the slot deletes the widget, and control returns through
// the library's code with the widget already gone.
TEST_P(SpinBoxDeletedInASlot, IsSafeWithAPlainDelete) {
    const SignalRow& row = GetParam();
    spin->setRange(-10000, 10000);
    spin->setValue(12.5);
    FocusSpin();
    // Taken while the spin box still lives. A helper widget that outlived it as a window of its
    // own would appear only in the second list; the lists are compared as sets because their order
    // means nothing.
    const QWidgetList before = QApplication::topLevelWidgets();
    // Becomes null by itself when the widget is destroyed, so it can be asked after the delete,
    // unlike the plain pointer.
    QPointer<Tavik::SpinBox> watched(spin);
    int emitted = 0;
    Tavik::SpinBox* doomed = spin;
    row.connect(spin, [&] {
        // Only the first emission deletes. A second one would raise the count and fail the check
        // below instead of deleting twice.
        if (emitted++ == 0) delete doomed;
    });
    row.trigger(*this, spin);
    // First lets what is still queued run, then sends the deferred deletes, which processEvents()
    // leaves waiting here.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(watched.isNull());
    // What the library still held (the host widget, the control) is freed by now.
    const QWidgetList after = QApplication::topLevelWidgets();
    EXPECT_EQ(QSet<QWidget*>(after.begin(), after.end()), QSet<QWidget*>(before.begin(), before.end()));
    EXPECT_TRUE(TakeLibraryReports().empty());
    // The fixture's pointer refers to a deleted widget by now, so it is cleared before anything
    // can follow it.
    spin = nullptr;
}

// Where the spin box's buttons and digits lie, in its own coordinates.
QPoint UpButtonOf(Tavik::SpinBox* s) { return QPoint(s->width() - 6, 4); }
// The middle of the widget, away from the buttons at the right edge.
QPoint DigitsOf(Tavik::SpinBox* s) { return QPoint(s->width() / 2, s->height() / 2); }

// An angle of 120 is one notch of an ordinary wheel, and positive means upwards, so this asks for
// one step up. The event goes straight to the widget, whatever the pointer is over.
void Wheel(Tavik::SpinBox* s) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(s, &wheel);
}

// Chooses "Step up" in the context menu once it is open.
void StepUpInTheMenu() {
    // Only sets a timer, so it has to be called before the click that opens the menu; the choice
    // is made from the event loop while the popup is up. Without a popup it does nothing, and the
    // row then fails for want of a signal.
    QTimer::singleShot(0, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // The index counts separators too, so an entry added or removed before "Step up"
            // shifts it.
            menu->setActiveAction(menu->actions().at(3));
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
}

using S = Tavik::SpinBox;
using T = SpinBoxDeletedInASlot;

// The table is built on the first call, so it is ready whenever the test registration below asks
// for it. Several rows may serve one signal, since each way to it runs through different code that
// must survive the delete.
const std::vector<SignalRow>& SignalRows() {
    static const std::vector<SignalRow> rows = {
        {"value_changed_by_a_key", On<&S::valueChanged>, [](T& t, S*) { t.Press(Qt::Key_Up); }},
        {"value_changed_by_a_button", On<&S::valueChanged>,
         [](T& t, S* s) { t.Click(s, Qt::LeftButton, UpButtonOf(s)); }},
        {"value_changed_by_the_wheel", On<&S::valueChanged>, [](T&, S* s) { Wheel(s); }},
        {"value_changed_by_a_typed_digit", On<&S::valueChanged>, [](T& t, S*) { t.Press(Qt::Key_7); }},
        {"value_changed_by_a_paste", On<&S::valueChanged>, [](T& t, S*) { t.Paste("42"); }},
        {"value_changed_at_the_release_of_a_held_key", On<&S::valueChanged>,
         [](T& t, S* s) {
             // With tracking off the change is held back while the key is down, so the widget is
             // deleted during the release, the last of the three events.
             s->setTrackSpin(false);
             t.Hold(Qt::Key_Up);
         }},
        {"value_changed_as_the_focus_leaves_after_typing", On<&S::valueChanged>,
         [](T& t, S* s) {
             // Without keyboard tracking the typed 7 is not told at once; the Tab that moves the
             // focus away brings out the change.
             s->setKeyboardTracking(false);
             t.Press(Qt::Key_7);
             t.Press(Qt::Key_Tab);
         }},
        {"value_changed_by_the_context_menu", On<&S::valueChanged>,
         [](T& t, S* s) {
             // The timer must be waiting before the click opens the menu.
             StepUpInTheMenu();
             t.Click(s, Qt::RightButton, DigitsOf(s));
         }},
        {"value_changed_by_the_program", On<&S::valueChanged>, [](T&, S* s) { s->setValue(3); }},
        {"value_changed_by_a_step_of_the_program", On<&S::valueChanged>, [](T&, S* s) { s->stepUp(); }},
        {"text_changed_by_a_key", On<&S::textChanged>, [](T& t, S*) { t.Press(Qt::Key_Up); }},
        {"editing_finished_at_return", On<&S::editingFinished>, [](T& t, S*) { t.Press(Qt::Key_Return); }},
        {"editing_finished_as_the_focus_leaves", On<&S::editingFinished>, [](T& t, S*) { t.Press(Qt::Key_Tab); }},
        {"active_digit_changed_by_a_key", On<&S::activeDigitChanged>, [](T& t, S*) { t.Press(Qt::Key_Left); }},
        {"active_digit_changed_by_a_click", On<&S::activeDigitChanged>,
         [](T& t, S* s) { t.Click(s, Qt::LeftButton, QPoint(3, s->height() / 2)); }},
        {"increment_changed_by_a_key", On<&S::incrementChanged>, [](T& t, S*) { t.Press(Qt::Key_Right); }},
        {"paste_refused", On<&S::pasteRefused>, [](T& t, S*) { t.Paste("abc"); }},
        {"digit_refused", On<&S::digitRefused>,
         [](T& t, S* s) {
             // These two calls may emit signals of their own, but the row is connected to
             // digitRefused alone, so only the key sets off the delete.
             s->setValue(-5);
             s->setActiveDigit(2);  // left of the minus sign
             t.Press(Qt::Key_9);
         }},
        {"minimum_changed", On<&S::minimumChanged>, [](T&, S* s) { s->setMinimum(-5); }},
        {"maximum_changed", On<&S::maximumChanged>, [](T&, S* s) { s->setMaximum(50); }},
        {"decimals_changed", On<&S::decimalsChanged>, [](T&, S* s) { s->setDecimals(4); }},
        {"thousand_separator_changed", On<&S::thousandSeparatorChanged>,
         [](T&, S* s) { s->setThousandSeparator(u'\''); }},
        {"decimal_point_changed", On<&S::decimalPointChanged>, [](T&, S* s) { s->setDecimalPoint(u','); }},
        {"group_separator_shown_changed", On<&S::groupSeparatorShownChanged>,
         [](T&, S* s) { s->setGroupSeparatorShown(true); }},
        {"editor_enabled_changed", On<&S::editorEnabledChanged>, [](T&, S* s) { s->setEditorEnabled(false); }},
        {"track_spin_changed", On<&S::trackSpinChanged>, [](T&, S* s) { s->setTrackSpin(false); }},
        {"classic_colors_changed", On<&S::classicColorsChanged>, [](T&, S* s) { s->setClassicColors(true); }},
        {"classic_look_changed", On<&S::classicLookChanged>, [](T&, S* s) { s->setClassicLook(true); }},
        {"frame_changed", On<&S::frameChanged>, [](T&, S* s) { s->setFrame(false); }},
        {"alignment_changed", On<&S::alignmentChanged>, [](T&, S* s) { s->setAlignment(Qt::AlignLeft); }},
        {"wrapping_changed", On<&S::wrappingChanged>, [](T&, S* s) { s->setWrapping(true); }},
        {"read_only_changed", On<&S::readOnlyChanged>, [](T&, S* s) { s->setReadOnly(true); }},
        {"keyboard_tracking_changed", On<&S::keyboardTrackingChanged>, [](T&, S* s) { s->setKeyboardTracking(false); }},
        {"prefix_changed", On<&S::prefixChanged>, [](T&, S* s) { s->setPrefix("$"); }},
        {"suffix_changed", On<&S::suffixChanged>, [](T&, S* s) { s->setSuffix("%"); }},
        {"special_value_text_changed", On<&S::specialValueTextChanged>,
         [](T&, S* s) { s->setSpecialValueText("Auto"); }},
    };
    return rows;
}

// The prefix becomes part of the suite's name, "Signals/SpinBoxDeletedInASlot", which the test
// below looks for; the two have to change together.
INSTANTIATE_TEST_SUITE_P(Signals, SpinBoxDeletedInASlot, testing::ValuesIn(SignalRows()), RowName());

// Every signal of the widget has a row above.
TEST(SpinBoxDeletedInASlotRows, CoverEverySignal) {
    // The rows, read back from the instantiated tests' names.
    QSet<QString> rows;
    const testing::UnitTest* unit = testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        // The total counts include tests that a filter leaves out, so this check also holds when
        // it runs alone.
        const testing::TestSuite* suite = unit->GetTestSuite(i);
        if (std::string(suite->name()) != "Signals/SpinBoxDeletedInASlot") continue;
        // A test's name is "IsSafeWithAPlainDelete/" and the row's name; the part after the slash
        // is kept.
        for (int j = 0; j < suite->total_test_count(); ++j)
            rows << QString::fromUtf8(suite->GetTestInfo(j)->name()).section('/', 1);
    }
    const QMetaObject& meta = Tavik::SpinBox::staticMetaObject;
    // Starts at the class's own methods, so the signals inherited from QWidget and QObject need no
    // row.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() != QMetaMethod::Signal) continue;
        // A row's name begins with its signal's name in lower_snake_case.
        QString snake;
        // Each capital becomes an underscore and its small letter: activeDigitChanged gives
        // active_digit_changed, which two rows begin with.
        for (QChar c : QString::fromLatin1(m.name())) snake += c.isUpper() ? QString("_") + c.toLower() : QString(c);
        bool found = false;
        for (const QString& r : rows) found = found || r.startsWith(snake);
        // Does not stop at the first gap, so one run names each signal that lacks a row.
        EXPECT_TRUE(found) << m.methodSignature().toStdString();
    }
}

using SpinBoxNoMessageBox = FormDialogTest;

// Messages of Qt's logging, kept while it lives.
class LogCatcher {
public:
    // Keeps the handler it replaces for the destructor to put back, and empties the list, which
    // would otherwise still hold an earlier catcher's messages.
    LogCatcher() : FPrevious(qInstallMessageHandler(&LogCatcher::Catch)) { Messages().clear(); }
    ~LogCatcher() { qInstallMessageHandler(FPrevious); }
    // Static because Qt takes a plain function as handler, which has no object to store into. The
    // list is therefore shared, and two catchers alive at once would mix their messages.
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    // Does not pass the message on, so nothing is printed while the catcher lives.
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& message) { Messages() << message; }
    QtMessageHandler FPrevious;
};

// A font the control cannot show is held to the largest it can, with one warning, not a box per
// widget.
TEST_F(SpinBoxNoMessageBox, ForAFontTooLarge) {
    // The application's font outlives the test, so it is saved here and put back at the end for
    // the tests that follow.
    const QFont old = QApplication::font();
    // A second spin box in the same dialog, so that one warning for both can be told from one for
    // each.
    auto* second = new Tavik::SpinBox(dialog.get());
    {
        // The inner block ends the catching before the old font returns, so only the change to the
        // huge font is counted.
        const LogCatcher log;
        QFont huge = old;
        huge.setPixelSize(1200);
        QApplication::setFont(huge);
        QApplication::processEvents();
        EXPECT_EQ(LogCatcher::Messages().filter("font").size(), 1) << LogCatcher::Messages().join("\n").toStdString();
    }
    EXPECT_TRUE(TakeLibraryReports().empty());
    // The widget has to go on working after the font was held down: a new value still shows with
    // its two decimals.
    spin->setValue(5);
    EXPECT_EQ(spin->text(), "5.00");
    QApplication::setFont(old);
    QApplication::processEvents();
    delete second;
}

// A digit typed left of the minus sign would make "9-5.00": refused with a beep and a signal.
TEST_F(SpinBoxNoMessageBox, ForARefusedDigit) {
    // Set before the value, so that -5 is within the range.
    spin->setRange(-100, 100);
    spin->setValue(-5);
    FocusSpin();
    // In "-5.00" the 5 is digit 0 and the minus sign takes the place of digit 1, so digit 2 lies
    // to the left of the sign.
    spin->setActiveDigit(2);
    QSignalSpy refused(spin, &Tavik::SpinBox::digitRefused);
    QSignalSpy changed(spin, &Tavik::SpinBox::valueChanged);
    Key(Qt::Key_9);
    EXPECT_TRUE(TakeLibraryReports().empty());
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.first().first().value<QChar>(), QChar(u'9'));
    // The refusal leaves everything as it was: no change is told, the value stays -5 and the
    // active digit does not move on.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(spin->value(), -5);
    EXPECT_EQ(spin->activeDigit(), 2);
}

}  // namespace
