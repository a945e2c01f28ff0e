// A Qt window with a spin edit in its layout: a name field, the spin edit under its caption, a
// label that shows every change of the value, and an OK button.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "TTavikSpinEdit.h"
#include "qt/TControlHost.h"

class TEmbeddedWindow : public QWidget {
public:
    explicit TEmbeddedWindow(QWidget* parent = nullptr);

    QLineEdit* NameField() const { return name_; }
    TControlHost* Host() const { return host_; }
    TTavikSpinEdit* Amount() const { return amount_; }
    QLabel* ValueLabel() const { return value_; }
    QPushButton* OkButton() const { return ok_; }

private:
    QLineEdit* name_;
    TControlHost* host_;
    TTavikSpinEdit* amount_;
    QLabel* value_;
    QPushButton* ok_;
};
