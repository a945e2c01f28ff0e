// A Qt dialog with Tavik::SpinBox in a QFormLayout, beside a QLineEdit and Qt's own
// QDoubleSpinBox. On OK it prints the amount. Nothing else to set up, before or after exec().
// Options:
//   --lang <language>  the locale of the numbers and of the widget's texts (such as de);
//                      without it the system's (LANG)
//   --dark             a dark palette
//   --disabled         the amount disabled
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QTranslator>
#include <Tavik/SpinBox>
#include <cstdio>

namespace {

QPalette DarkPalette() {
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), grey(128, 128, 128);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (const qsizetype lang = args.indexOf("--lang"); lang > 0 && lang + 1 < args.size())
        QLocale::setDefault(QLocale(args.at(lang + 1)));
    // The widget's texts (what a screen reader says of the active digit) in the locale's
    // language, where the package has them.
    QTranslator translator;
    if (translator.load(QLocale(), "tavik", "_", TAVIK_TRANSLATIONS_DIR)) QApplication::installTranslator(&translator);
    if (args.contains("--dark")) QApplication::setPalette(DarkPalette());

    QDialog dialog;
    dialog.setWindowTitle("Tavik dialog");
    auto* form = new QFormLayout(&dialog);
    form->addRow("&Name", new QLineEdit);
    form->addRow("&Qt's spin box", new QDoubleSpinBox);
    auto* amount = new Tavik::SpinBox;
    amount->setRange(-10000, 10000);
    amount->setGroupSeparatorShown(true);  // the locale's: 1,234.50 or 1.234,50
    amount->setEnabled(!args.contains("--disabled"));
    form->addRow("&Amount", amount);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted) std::printf("%.2f\n", amount->value());
    return 0;
}
