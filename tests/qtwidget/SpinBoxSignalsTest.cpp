// The widget's signals and their order, from real key events at the dialog's window: every
// change of the value once, a held key with trackSpin off once at its release, the active digit
// before the value of the same input, and editingFinished() at Return and when the focus goes.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "FormDialogFixture.h"

namespace {

// The spin box's signals in the order they came, as "name(argument)".
class SignalLog {
public:
    explicit SignalLog(Tavik::SpinBox* spin) {
        QObject::connect(spin, &Tavik::SpinBox::valueChanged, [this](double v) { Add("value", QString::number(v)); });
        QObject::connect(spin, &Tavik::SpinBox::activeDigitChanged,
                         [this](int e) { Add("digit", QString::number(e)); });
        QObject::connect(spin, &Tavik::SpinBox::incrementChanged,
                         [this](double v) { Add("increment", QString::number(v)); });
        QObject::connect(spin, &Tavik::SpinBox::minimumChanged,
                         [this](double v) { Add("minimum", QString::number(v)); });
        QObject::connect(spin, &Tavik::SpinBox::maximumChanged,
                         [this](double v) { Add("maximum", QString::number(v)); });
        QObject::connect(spin, &Tavik::SpinBox::editingFinished, [this] { Add("finished", QString()); });
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(entries_);
        return taken;
    }

private:
    void Add(const char* name, const QString& argument) {
        entries_.push_back(std::string(name) + "(" + argument.toStdString() + ")");
    }
    std::vector<std::string> entries_;
};

using Strings = std::vector<std::string>;

class SpinBoxSignals : public FormDialogTest {
protected:
    void SetUp() override {
        FormDialogTest::SetUp();
        spin->setRange(0, 10000);
        spin->setValue(12.5);
        FocusSpin();
        log = std::make_unique<SignalLog>(spin);
    }
    // A key held down: its press, auto-repeated presses and the release, at the focused widget.
    void Hold(Qt::Key key, int repeats) {
        for (int i = 0; i <= repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    std::unique_ptr<SignalLog> log;
};

TEST_F(SpinBoxSignals, EachStepChangesTheValueOnce) {
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    EXPECT_EQ(log->Take(), (Strings{"value(13.5)", "value(12.5)"}));
}

TEST_F(SpinBoxSignals, AHeldKeyWithTrackSpinOffChangesTheValueOnceAtTheRelease) {
    spin->setTrackSpin(false);
    Hold(Qt::Key_Up, 4);
    EXPECT_EQ(log->Take(), (Strings{"value(17.5)"}));
    spin->setTrackSpin(true);
    Hold(Qt::Key_Up, 2);
    EXPECT_EQ(log->Take(), (Strings{"value(18.5)", "value(19.5)", "value(20.5)"}));
}

TEST_F(SpinBoxSignals, ATypedDigitMovesTheActiveDigitBeforeTheValueChanges) {
    Key(Qt::Key_Left);  // the tens
    EXPECT_EQ(log->Take(), (Strings{"digit(1)", "increment(10)"}));
    Key(Qt::Key_7);
    EXPECT_EQ(log->Take(), (Strings{"digit(0)", "increment(1)", "value(72.5)"}));
}

TEST_F(SpinBoxSignals, ReturnEndsTheEditingAndTheDialog) {
    Key(Qt::Key_Return);
    // As a QDoubleSpinBox has it: at the Return, and again as the closing dialog takes the focus.
    EXPECT_EQ(log->Take(), (Strings{"finished()", "finished()"}));
    EXPECT_EQ(accepted->count(), 1);
}

TEST_F(SpinBoxSignals, LosingTheFocusEndsTheEditing) {
    Key(Qt::Key_Up);
    Key(Qt::Key_Tab);
    EXPECT_EQ(log->Take(), (Strings{"value(13.5)", "finished()"}));
    EXPECT_NE(QApplication::focusWidget(), spin);
}

TEST_F(SpinBoxSignals, ASpinEndedByTheFocusLeavingChangesTheValueFirst) {
    spin->setTrackSpin(false);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(spin, &press);
    }
    name->setFocus();  // before the key is released
    QApplication::processEvents();
    EXPECT_EQ(log->Take(), (Strings{"value(15.5)", "finished()"}));
}

TEST_F(SpinBoxSignals, ANarrowerRangeClampsTheValueBeforeItTellsTheNewLimit) {
    spin->setRange(20, 50);
    EXPECT_EQ(log->Take(), (Strings{"value(20)", "minimum(20)", "maximum(50)"}));
    spin->setMaximum(30);
    spin->setMaximum(30);
    EXPECT_EQ(log->Take(), (Strings{"maximum(30)"}));
}

TEST_F(SpinBoxSignals, ProgrammaticStepsChangeTheValueWithoutTakingTheFocus) {
    name->setFocus();
    QApplication::processEvents();
    log->Take();
    spin->stepUp();
    spin->stepDown();
    spin->stepDown();
    EXPECT_EQ(log->Take(), (Strings{"value(13.5)", "value(12.5)", "value(11.5)"}));
    EXPECT_EQ(QApplication::focusWidget(), name);
}

}  // namespace
