/*
 * Opens the example's window afresh for each test and drives its spin edit with Qt events sent to
 * the widget that hosts it. The probe supplies the active digit's cell, which serves both as the
 * place to click and as the area searched for blue.
 */
#include "EmbeddedWindowFixture.h"
#include "TTavikSpinEditProbes.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "TestSupport.h"

void EmbeddedWindowTest::SetUp() {
    Reports().clear();
    window = std::make_unique<TEmbeddedWindow>();
    spin = window->Amount();
    window->show();
    // Activation may take several rounds of events, so it is requested up to 100 times; the
    // assertion below stops the test if it never comes.
    for (int i = 0; i < 100 && QApplication::activeWindow() != window.get(); ++i) {
        window->activateWindow();
        QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), window.get());
    ProcessEvents();
}

void EmbeddedWindowTest::TearDown() {
    // The window goes first, so that reports made while it is destroyed still count.
    window.reset();
    for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
    Reports().clear();
}

QWidget* EmbeddedWindowTest::SpinWidget() const { return TopLevelWidget(*spin); }

QPoint EmbeddedWindowTest::SpinPoint(int x, int y) const {
    return QPoint(x + spin->ClientOrigin().x, y + spin->ClientOrigin().y);
}

bool EmbeddedWindowTest::ShowsBlueBox() const {
    const TRect& cell = Probe(spin).ActiveRect();
    int blue = 0;
    // The cell's bounds are inclusive, and more than half of it must be pure blue, as the digit
    // covers some. A cell of 8 by 14 has 112 pixels and needs at least 57.
    for (int y = cell.top; y <= cell.bottom; ++y)
        for (int x = cell.left; x <= cell.right; ++x) blue += ClientPixel(*spin, x, y) == 0x0000FF;
    return blue > (cell.right - cell.left + 1) * (cell.bottom - cell.top + 1) / 2;
}

void EmbeddedWindowTest::ClickSpin() {
    const TRect& cell = Probe(spin).ActiveRect();
    QTest::mouseClick(SpinWidget(), Qt::LeftButton, Qt::NoModifier, SpinPoint(cell.left + 1, cell.top + 1));
    ProcessEvents();
}

void EmbeddedWindowTest::Wheel(int delta) {
    const QPointF at = SpinPoint(2, 2);
    QWheelEvent event(at, SpinWidget()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(SpinWidget(), &event);
}
