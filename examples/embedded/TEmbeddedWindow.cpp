/*
 * Builds the window once, in its constructor, and from then on the label follows the spin edit
 * through OnChange.
 */
#include "TEmbeddedWindow.h"

#include <QVBoxLayout>

TEmbeddedWindow::TEmbeddedWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Embedded spin edit");
    auto* layout = new QVBoxLayout(this);
    name_ = new QLineEdit;
    layout->addWidget(name_);
    layout->addWidget(new QLabel("Amount"));

    host_ = new TControlHost;
    amount_ = new TTavikSpinEdit(host_->Root());
    amount_->SetName("Amount");
    amount_->SetParent(host_->Root());
    amount_->SetLeft(1);  // room for the frame, one pixel outside the control
    amount_->SetTop(1);
    amount_->SetDecimals(2);
    amount_->SetThousandSeparator(',');
    amount_->SetMinValue(0);
    amount_->SetMaxValue(10000);
    amount_->SetValue(12.5);
    layout->addWidget(host_);

    // The label starts from the value already set, "12.50". It has to exist before OnChange is
    // assigned, because the handler writes to it through the captured window.
    value_ = new QLabel(QString::number(amount_->Value(), 'f', 2));
    layout->addWidget(value_);
    amount_->OnChange = [this](TObject*) { value_->setText(QString::number(amount_->Value(), 'f', 2)); };

    ok_ = new QPushButton("OK");
    layout->addWidget(ok_);
}
