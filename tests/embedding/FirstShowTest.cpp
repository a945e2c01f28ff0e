// A control that asks to be drawn after its window exists but before the window is first shown
// (disabled, or repainted): nothing can be drawn yet, so it stays due to paint, and the first
// show draws it whole instead of leaving the pixels it never drew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

#include "FullRepaint.h"
#include "RowName.h"
#include "TApplication.h"
#include "TTavikSpinEdit.h"
#include "TestSupport.h"
#include "qt/TControlHost.h"

namespace {

struct BeforeShow {
    const char* name;
    std::function<void(TTavikSpinEdit&)> change;
};

TAVIK_PRINTS_ITS_NAME(BeforeShow)

const BeforeShow kChanges[] = {
    {"disabled", [](TTavikSpinEdit& s) { s.SetEnabled(false); }},
    {"repainted", [](TTavikSpinEdit& s) { s.Repaint(); }},
};

// Showing only asks the platform for the window; exposure arrives later as an event, so this pumps
// the queue for up to 100 rounds, stopping early once exposed. The rounds don't sleep, and running
// out of them returns false, which both tests assert on before they look at pixels.
bool WaitExposed(QWidget& window) {
    window.show();
    for (int i = 0; i < 100 && !window.windowHandle()->isExposed(); ++i) QApplication::processEvents();
    ProcessEvents();
    return window.windowHandle()->isExposed();
}

class FirstShow : public testing::TestWithParam<BeforeShow> {
protected:
    void SetUp() override { Reports().clear(); }
    // Runs once the test body has returned, so the body's window or form is already destroyed by
    // then.
    void TearDown() override {
        EXPECT_TRUE(Reports().empty());
        ProcessEvents();
    }
};

TEST_P(FirstShow, InAHostDrawsTheControlWhole) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* host = new TControlHost;
    auto* spin = new TTavikSpinEdit(host->Root());
    spin->SetParent(host->Root());
    spin->SetLeft(1);
    spin->SetTop(1);
    spin->SetMinValue(0);
    spin->SetMaxValue(10000);
    // Reparents the host to the window, which then deletes it; neither is deleted by hand.
    layout->addWidget(host);
    // Must come before WaitExposed: after the show, the change would meet a control that can
    // already draw.
    GetParam().change(*spin);
    ASSERT_TRUE(WaitExposed(window));
    EXPECT_TRUE(ShowsAFullRepaint(*spin));
}

TEST_P(FirstShow, InAFormDrawsTheControlWhole) {
    auto form = std::make_unique<TTestForm>(Application,
                                            "object F: TTestForm\n"
                                            "  ClientWidth = 200\n"
                                            "  ClientHeight = 60\n"
                                            "  object E: TTavikSpinEdit\n"
                                            "    Left = 8\n"
                                            "    Top = 8\n"
                                            "    MaxValue = 10000\n"
                                            "  end\n"
                                            "end\n");
    // Creates the form's window while it is still hidden, so that the change below finds a window
    // to draw in but nothing on screen.
    form->HandleNeeded();
    auto* spin = form->Find<TTavikSpinEdit>("E");
    GetParam().change(*spin);
    form->Show();
    // The form is already shown, so the show inside WaitExposed changes nothing and only its wait
    // matters.
    ASSERT_TRUE(WaitExposed(*TopLevelWidget(*form)));
    EXPECT_TRUE(ShowsAFullRepaint(*spin));
}

// Two changes over two test bodies give four tests.
INSTANTIATE_TEST_SUITE_P(BeforeTheWindowIsShown, FirstShow, testing::ValuesIn(kChanges), RowName());

}  // namespace
