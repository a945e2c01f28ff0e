// Uses the installed widget as a Qt program would, in C++17 and with only <Tavik/SpinBox>: a
// QFormLayout dialog, keys at the widget, the value through its property and its signal, the
// clipboard, and no call of the class library before or after. Exits 0 when all holds.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <Tavik/SpinBox>
#include <cstdio>

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "consumer_spinbox: %s\n", what);
        ++failures;
    }
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    auto* form = new QFormLayout(&dialog);
    form->addRow("&Name", new QLineEdit);
    auto* amount = new Tavik::SpinBox;
    form->addRow("&Amount", amount);
    double reported = -1;
    QObject::connect(amount, &Tavik::SpinBox::valueChanged, [&](double v) { reported = v; });
    dialog.show();
    QApplication::processEvents();

    Expect(amount->width() > 0 && amount->height() > 0, "the widget is not shown");
    Expect(amount->maximum() == 99.99 && amount->decimals() == 2, "the defaults are not QDoubleSpinBox's");
    amount->setFocus();
    Press(amount, Qt::Key_Up);
    Expect(amount->property("value").toDouble() == 1 && reported == 1, "Up did not step the value");
    QGuiApplication::clipboard()->setText("42.5");
    Press(amount, Qt::Key_V, Qt::ControlModifier);
    Expect(amount->value() == 42.5 && amount->text() == "42.50", "Ctrl+V did not paste the number");

    if (failures == 0) std::puts("consumer_spinbox: the installed widget works");
    return failures == 0 ? 0 : 1;
}
