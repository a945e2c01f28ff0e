// The dialog a Qt developer builds around the widget: a QFormLayout with a QLineEdit, a
// QDoubleSpinBox for comparison and the spin box (each with its "&" label as buddy), and OK and
// Cancel. Keys come as a user types them, at the dialog's window, so that Qt's own focus,
// shortcut and propagation rules apply.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <Tavik/SpinBox>
#include <memory>

class FormDialogTest : public testing::Test {
protected:
    void SetUp() override;
    // An error report of the library is a failure.
    void TearDown() override;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Focuses the spin box as Tab does.
    void FocusSpin();

    std::unique_ptr<QDialog> dialog;
    QLineEdit* name = nullptr;
    QDoubleSpinBox* peer = nullptr;
    Tavik::SpinBox* spin = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::unique_ptr<QSignalSpy> accepted;
    std::unique_ptr<QSignalSpy> rejected;
};
