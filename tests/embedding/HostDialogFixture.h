// A Qt dialog around a hosted spin edit, as a program builds one: a QDoubleSpinBox first, the
// caption "&Amount" with the host as its buddy, the host with the spin edit, and OK and Cancel.
// Input comes as a user gives it, at the dialog's window.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <memory>

#include "TTavikSpinEdit.h"
#include "qt/TControlHost.h"

class HostDialogTest : public testing::Test {
protected:
    void SetUp() override;
    // A test that expects reports takes them; any left are a failure.
    void TearDown() override;

    QWindow* Window() const;
    // Gives the spin edit the focus by a click on its active digit.
    void ClickSpin();
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QDialog> dialog;
    QDoubleSpinBox* peer = nullptr;
    QLabel* caption = nullptr;
    TControlHost* host = nullptr;
    TTavikSpinEdit* spin = nullptr;
    std::unique_ptr<QSignalSpy> accepted;
    std::unique_ptr<QSignalSpy> rejected;
    int enters = 0;
    int exits = 0;
};
