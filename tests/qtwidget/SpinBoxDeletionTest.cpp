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

struct EndRow {
    const char* name;
    bool later;  // deleteLater(), else delete
};

TAVIK_PRINTS_ITS_NAME(EndRow)

class SpinBoxDestroyed : public FormDialogTest, public testing::WithParamInterface<EndRow> {};

TEST_P(SpinBoxDestroyed, EmitsNothingWhileFocused) {
    FocusSpin();
    Key(Qt::Key_Up);
    QSignalSpy finished(spin, &Tavik::SpinBox::editingFinished);
    QSignalSpy changed(spin, &Tavik::SpinBox::valueChanged);
    QSignalSpy texts(spin, &Tavik::SpinBox::textChanged);
    if (GetParam().later) {
        spin->deleteLater();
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

// A way to make the spin box emit one of its signals.
struct SignalRow {
    const char* name;
    const char* signal;  // its name, as the meta-object has it
    std::function<QMetaObject::Connection(Tavik::SpinBox*, std::function<void()>)> connect;
    std::function<void(FormDialogTest&, Tavik::SpinBox*)> trigger;
};

TAVIK_PRINTS_ITS_NAME(SignalRow)

#define ON(signal) \
#signal,       \
        [](Tavik::SpinBox * s, std::function <void()> f) { return QObject::connect(s, &Tavik::SpinBox::signal, f); }

class SpinBoxDeletedInASlot : public FormDialogTest, public testing::WithParamInterface<SignalRow> {
public:
    // The fixture's input, for the rows.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { Key(key, modifiers); }
    void Click(Tavik::SpinBox* s, Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(dialog->windowHandle(), button, {}, s->mapTo(dialog.get(), at));
    }
    void Focus() { FocusSpin(); }
    // Holds a key and releases it.
    void Hold(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), false);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &again);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
};

TEST_P(SpinBoxDeletedInASlot, IsSafeWithAPlainDelete) {
    const SignalRow& row = GetParam();
    spin->setRange(-10000, 10000);
    spin->setValue(12.5);
    FocusSpin();
    const QWidgetList before = QApplication::topLevelWidgets();
    QPointer<Tavik::SpinBox> watched(spin);
    int emitted = 0;
    Tavik::SpinBox* doomed = spin;
    row.connect(spin, [&] {
        if (emitted++ == 0) delete doomed;
    });
    row.trigger(*this, spin);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(watched.isNull());
    // What the library still held (the host widget, the control) is freed by now.
    const QWidgetList after = QApplication::topLevelWidgets();
    EXPECT_EQ(QSet<QWidget*>(after.begin(), after.end()), QSet<QWidget*>(before.begin(), before.end()));
    EXPECT_TRUE(TakeLibraryReports().empty());
    spin = nullptr;
}

// Where the spin box's buttons and digits lie, in its own coordinates.
QPoint UpButtonOf(Tavik::SpinBox* s) { return QPoint(s->width() - 6, 4); }
QPoint DigitsOf(Tavik::SpinBox* s) { return QPoint(s->width() / 2, s->height() / 2); }

void Wheel(Tavik::SpinBox* s) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(s, &wheel);
}

using T = SpinBoxDeletedInASlot;

INSTANTIATE_TEST_SUITE_P(Signals, SpinBoxDeletedInASlot,
                         testing::
                             Values(SignalRow{"value_changed_by_a_key", ON(valueChanged),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_Up); }},
                                    SignalRow{"value_changed_by_a_button", ON(valueChanged),
                                              [](auto& t, auto* s) {
                                                  static_cast<T&>(t).Click(s, Qt::LeftButton, UpButtonOf(s));
                                              }},
                                    SignalRow{"value_changed_by_the_wheel", ON(valueChanged),
                                              [](auto&, auto* s) { Wheel(s); }},
                                    SignalRow{"value_changed_by_a_typed_digit", ON(valueChanged),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_7); }},
                                    SignalRow{"value_changed_by_a_paste", ON(valueChanged),
                                              [](auto& t, auto*) {
                                                  QGuiApplication::clipboard()->setText("42");
                                                  static_cast<T&>(t).Press(Qt::Key_V, Qt::ControlModifier);
                                              }},
                                    SignalRow{"value_changed_at_the_release_of_a_held_key", ON(valueChanged),
                                              [](auto& t, auto* s) {
                                                  s->setTrackSpin(false);
                                                  static_cast<T&>(t).Hold(Qt::Key_Up);
                                              }},
                                    SignalRow{"value_changed_as_the_focus_leaves_after_typing", ON(valueChanged),
                                              [](auto& t, auto* s) {
                                                  s->setKeyboardTracking(false);
                                                  static_cast<T&>(t).Press(Qt::Key_7);
                                                  static_cast<T&>(t).Press(Qt::Key_Tab);
                                              }},
                                    SignalRow{"value_changed_by_the_program", ON(valueChanged),
                                              [](auto&, auto* s) { s->setValue(3); }},
                                    SignalRow{"value_changed_by_a_step_of_the_program", ON(valueChanged),
                                              [](auto&, auto* s) { s->stepUp(); }},
                                    SignalRow{"text_changed_by_a_key", ON(textChanged),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_Up); }},
                                    SignalRow{"editing_finished_at_return", ON(editingFinished),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_Return); }},
                                    SignalRow{"editing_finished_as_the_focus_leaves", ON(editingFinished),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_Tab); }},
                                    SignalRow{"active_digit_changed_by_a_key", ON(activeDigitChanged),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_Left); }},
                                    SignalRow{"active_digit_changed_by_a_click", ON(activeDigitChanged),
                                              [](auto& t, auto* s) {
                                                  static_cast<T&>(t).Click(s, Qt::LeftButton,
                                                                           QPoint(3, s->height() / 2));
                                              }},
                                    SignalRow{"increment_changed_by_a_key", ON(incrementChanged),
                                              [](auto& t, auto*) { static_cast<T&>(t).Press(Qt::Key_Right); }},
                                    SignalRow{"paste_refused", ON(pasteRefused),
                                              [](auto& t, auto*) {
                                                  QGuiApplication::clipboard()->setText("abc");
                                                  static_cast<T&>(t).Press(Qt::Key_V, Qt::ControlModifier);
                                              }},
                                    SignalRow{"digit_refused", ON(digitRefused),
                                              [](auto& t, auto* s) {
                                                  s->setValue(-5);
                                                  s->setActiveDigit(2);  // left of the minus sign
                                                  static_cast<T&>(t).Press(Qt::Key_9);
                                              }},
                                    SignalRow{"minimum_changed", ON(minimumChanged),
                                              [](auto&, auto* s) { s->setMinimum(-5); }},
                                    SignalRow{"maximum_changed", ON(maximumChanged),
                                              [](auto&, auto* s) { s->setMaximum(50); }},
                                    SignalRow{"decimals_changed", ON(decimalsChanged),
                                              [](auto&, auto* s) { s->setDecimals(4); }},
                                    SignalRow{"thousand_separator_changed", ON(thousandSeparatorChanged),
                                              [](auto&, auto* s) { s->setThousandSeparator(u'\''); }},
                                    SignalRow{"decimal_point_changed", ON(decimalPointChanged),
                                              [](auto&, auto* s) { s->setDecimalPoint(u','); }},
                                    SignalRow{"group_separator_shown_changed", ON(groupSeparatorShownChanged),
                                              [](auto&, auto* s) { s->setGroupSeparatorShown(true); }},
                                    SignalRow{"editor_enabled_changed", ON(editorEnabledChanged),
                                              [](auto&, auto* s) { s->setEditorEnabled(false); }},
                                    SignalRow{"track_spin_changed", ON(trackSpinChanged),
                                              [](auto&, auto* s) { s->setTrackSpin(false); }},
                                    SignalRow{"classic_colors_changed", ON(classicColorsChanged),
                                              [](auto&, auto* s) { s->setClassicColors(true); }},
                                    SignalRow{"wrapping_changed", ON(wrappingChanged),
                                              [](auto&, auto* s) { s->setWrapping(true); }},
                                    SignalRow{"read_only_changed",
                                              ON(readOnlyChanged), [](auto&, auto* s) { s->setReadOnly(true); }},
                                    SignalRow{"keyboard_tracking_changed", ON(keyboardTrackingChanged),
                                              [](auto&, auto* s) { s->setKeyboardTracking(false); }},
                                    SignalRow{"prefix_changed", ON(prefixChanged),
                                              [](auto&, auto* s) { s->setPrefix("$"); }},
                                    SignalRow{"suffix_changed", ON(suffixChanged),
                                              [](auto&, auto* s) { s->setSuffix("%"); }},
                                    SignalRow{"special_value_text_changed", ON(specialValueTextChanged),
                                              [](auto&, auto* s) { s->setSpecialValueText("Auto"); }},
                                    SignalRow{"value_changed_by_the_context_menu", ON(valueChanged),
                                              [](auto& t, auto* s) {
                                                  QTimer::singleShot(0, [] {
                                                      if (auto* menu =
                                                              qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                                                          menu->setActiveAction(menu->actions().at(3));  // Step up
                                                          QTest::keyClick(menu, Qt::Key_Return);
                                                      }
                                                  });
                                                  static_cast<T&>(t).Click(s, Qt::RightButton, DigitsOf(s));
                                              }}),
                         RowName());

#undef ON

// Every signal of the widget has a row above.
TEST(SpinBoxDeletedInASlotRows, CoverEverySignal) {
    // The rows, read back from the instantiated tests' names.
    QSet<QString> rows;
    const testing::UnitTest* unit = testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const testing::TestSuite* suite = unit->GetTestSuite(i);
        if (std::string(suite->name()) != "Signals/SpinBoxDeletedInASlot") continue;
        for (int j = 0; j < suite->total_test_count(); ++j)
            rows << QString::fromUtf8(suite->GetTestInfo(j)->name()).section('/', 1);
    }
    const QMetaObject& meta = Tavik::SpinBox::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() != QMetaMethod::Signal) continue;
        // A row's name begins with its signal's name in lower_snake_case.
        QString snake;
        for (QChar c : QString::fromLatin1(m.name())) snake += c.isUpper() ? QString("_") + c.toLower() : QString(c);
        bool found = false;
        for (const QString& r : rows) found = found || r.startsWith(snake);
        EXPECT_TRUE(found) << m.methodSignature().toStdString();
    }
}

using SpinBoxNoMessageBox = FormDialogTest;

// Messages of Qt's logging, kept while it lives.
class LogCatcher {
public:
    LogCatcher() : FPrevious(qInstallMessageHandler(&LogCatcher::Catch)) { Messages().clear(); }
    ~LogCatcher() { qInstallMessageHandler(FPrevious); }
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& message) { Messages() << message; }
    QtMessageHandler FPrevious;
};

// A font the control cannot show is held to the largest it can, with one warning, not a box per
// widget.
TEST_F(SpinBoxNoMessageBox, ForAFontTooLarge) {
    const QFont old = QApplication::font();
    auto* second = new Tavik::SpinBox(dialog.get());
    {
        const LogCatcher log;
        QFont huge = old;
        huge.setPixelSize(1200);
        QApplication::setFont(huge);
        QApplication::processEvents();
        EXPECT_EQ(LogCatcher::Messages().filter("font").size(), 1) << LogCatcher::Messages().join("\n").toStdString();
    }
    EXPECT_TRUE(TakeLibraryReports().empty());
    spin->setValue(5);
    EXPECT_EQ(spin->text(), "5.00");
    QApplication::setFont(old);
    QApplication::processEvents();
    delete second;
}

// A digit typed left of the minus sign would make "9-5.00": refused with a beep and a signal.
TEST_F(SpinBoxNoMessageBox, ForARefusedDigit) {
    spin->setRange(-100, 100);
    spin->setValue(-5);
    FocusSpin();
    spin->setActiveDigit(2);
    QSignalSpy refused(spin, &Tavik::SpinBox::digitRefused);
    QSignalSpy changed(spin, &Tavik::SpinBox::valueChanged);
    Key(Qt::Key_9);
    EXPECT_TRUE(TakeLibraryReports().empty());
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.first().first().value<QChar>(), QChar(u'9'));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(spin->value(), -5);
    EXPECT_EQ(spin->activeDigit(), 2);
}

}  // namespace
