/*
 * Builds and shows the dialog for each test, sends keys to its window and takes it down again. The
 * layout gives the widgets to the dialog, so the raw pointers are valid only until TearDown resets
 * it.
 */
#include "FormDialogFixture.h"

#include <QApplication>
#include <QFormLayout>
#include <QTest>

#include "ReportCatcher.h"
#include "ShowActive.h"

void FormDialogTest::SetUp() {
    dialog = std::make_unique<QDialog>();
    auto* form = new QFormLayout(dialog.get());
    name = new QLineEdit;
    form->addRow("&Name", name);
    peer = new QDoubleSpinBox;
    form->addRow("&Qt", peer);
    spin = new Tavik::SpinBox;
    form->addRow("&Amount", spin);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    form->addRow(buttons);
    accepted = std::make_unique<QSignalSpy>(dialog.get(), &QDialog::accepted);
    rejected = std::make_unique<QSignalSpy>(dialog.get(), &QDialog::rejected);
    ASSERT_TRUE(ShowActive(*dialog));
    name->setFocus();
    QApplication::processEvents();
}

void FormDialogTest::TearDown() {
    accepted.reset();
    rejected.reset();
    dialog.reset();
    QApplication::processEvents();
    // Read after the dialog is destroyed and its last events are handled, so a report raised
    // during destruction fails the test too.
    for (const std::string& report : TakeLibraryReports()) ADD_FAILURE() << "unexpected report: " << report;
}

void FormDialogTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(dialog->windowHandle(), key, modifiers);
    QApplication::processEvents();
}

void FormDialogTest::FocusSpin() {
    // The row before the spin box, so a single Tab must arrive there.
    peer->setFocus();
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), spin);
}
