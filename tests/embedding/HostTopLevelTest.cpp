// A host shown as a window of its own, not inside another widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <thread>

#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TestSupport.h"
#include "WindowInput.h"
#include "qt/TControlHost.h"

namespace {

std::unique_ptr<TControlHost> ShowHostWindow(TTavikSpinEdit*& spin) {
    auto host = std::make_unique<TControlHost>();
    spin = new TTavikSpinEdit(host->Root());
    spin->SetParent(host->Root());
    spin->SetLeft(1);
    spin->SetTop(1);
    host->show();
    for (int i = 0; i < 100 && QApplication::activeWindow() != host.get(); ++i) {
        host->activateWindow();
        QApplication::processEvents();
    }
    ProcessEvents();
    return host;
}

// Destroying the hosted controls hands Qt's focus to the host itself, while it is going.
TEST(HostWindow, IsDestroyedSafelyWhileAHostedControlHasTheFocus) {
    Reports().clear();
    TTavikSpinEdit* spin = nullptr;
    auto host = ShowHostWindow(spin);
    ASSERT_EQ(QApplication::activeWindow(), host.get());
    const TRect& cell = Probe(spin).ActiveRect();
    QTest::mouseClick(TopLevelWindowOf(*spin), Qt::LeftButton, Qt::NoModifier,
                      WindowPointOf(*spin, cell.left + 1, cell.top + 1));
    ASSERT_TRUE(spin->Focused());
    int exits = 0;
    spin->OnExit = [&](TObject*) { ++exits; };

    host.reset();
    ProcessEvents();
    EXPECT_LE(exits, 1);

    // The library goes on: another host window takes the focus as the first did.
    auto next = ShowHostWindow(spin);
    QTest::mouseClick(TopLevelWindowOf(*spin), Qt::LeftButton, Qt::NoModifier, WindowPointOf(*spin, 2, 2));
    EXPECT_TRUE(spin->Focused());
    next.reset();
    ProcessEvents();
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

namespace {

// Made off the GUI thread, a host stops the program at once, saying why, as a widget there does.
TEST(HostWindowDeathTest, MadeOffTheGuiThreadStopsTheProgramSayingWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { new TControlHost; }).join(), "TControlHost: .*must be created in the GUI thread");
}

}  // namespace
