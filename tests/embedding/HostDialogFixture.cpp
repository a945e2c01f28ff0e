/*
 * Builds a dialog with a Qt spin box and a hosted spin edit for each test, and sends input to the
 * dialog's window, so that Qt picks the receiving widget. Tests read the outcome from the two
 * signal spies and from the counts of the spin edit's enter and exit events.
 */
#include "HostDialogFixture.h"
#include "TTavikSpinEditProbes.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include "TestSupport.h"
#include "WindowInput.h"
#include "ShowActive.h"

void HostDialogTest::SetUp() {
    Reports().clear();
    dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle("Amount");
    auto* layout = new QVBoxLayout(dialog.get());
    peer = new QDoubleSpinBox;
    layout->addWidget(peer);
    caption = new QLabel("&Amount");
    layout->addWidget(caption);
    host = new TControlHost;
    caption->setBuddy(host);
    spin = new TTavikSpinEdit(host->Root());
    spin->SetName("Amount");
    spin->SetParent(host->Root());
    spin->SetLeft(1);  // its frame lies one pixel outside it
    spin->SetTop(1);
    spin->SetDecimals(2);
    spin->SetMinValue(0);
    spin->SetMaxValue(10000);
    spin->SetValue(12.5);
    // The handlers write to the fixture, which outlives the dialog. GoogleTest makes a new fixture
    // object for each test, so both counts start at zero.
    spin->OnEnter = [this](TObject*) { ++enters; };
    spin->OnExit = [this](TObject*) { ++exits; };
    layout->addWidget(host);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    layout->addWidget(buttons);
    accepted = std::make_unique<QSignalSpy>(dialog.get(), &QDialog::accepted);
    rejected = std::make_unique<QSignalSpy>(dialog.get(), &QDialog::rejected);

    ASSERT_TRUE(ShowActive(*dialog));
    // The focus begins outside the spin edit, so a later ClickSpin really moves it there.
    peer->setFocus();
    ProcessEvents();
    ASSERT_TRUE(peer->hasFocus());
}

void HostDialogTest::TearDown() {
    accepted.reset();
    rejected.reset();
    // Deletes the widgets in the dialog too, so peer, caption and host are not to be used after
    // this. Events are then processed before the reports are checked, so late ones are caught as
    // well.
    dialog.reset();
    ProcessEvents();
    for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
    Reports().clear();
}

QWindow* HostDialogTest::Window() const { return dialog->windowHandle(); }

void HostDialogTest::ClickSpin() {
    const TRect& cell = Probe(spin).ActiveRect();
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, WindowPointOf(*spin, cell.left + 1, cell.top + 1));
    ProcessEvents();
}

void HostDialogTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The window gets the key and the focus decides who handles it, so the same call serves for
    // either spin box.
    QTest::keyClick(Window(), key, modifiers);
    ProcessEvents();
}
