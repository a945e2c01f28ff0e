// A Qt dialog with Tavik::SpinBox in a QFormLayout, beside a QLineEdit and Qt's own
// QDoubleSpinBox. On OK it prints the amount. Nothing else to set up, before or after exec().
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <Tavik/SpinBox>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    auto* form = new QFormLayout(&dialog);
    form->addRow("&Name", new QLineEdit);
    form->addRow("&Qt's spin box", new QDoubleSpinBox);
    auto* amount = new Tavik::SpinBox;
    amount->setRange(-10000, 10000);
    amount->setThousandSeparator(',');
    form->addRow("&Amount", amount);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted) std::printf("%.2f\n", amount->value());
    return 0;
}
