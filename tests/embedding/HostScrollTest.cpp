// A host of many controls in a QScrollArea: after the area scrolls, by a jump of its scroll bar
// or by small steps, and after a control draws at once while partly out of view, the window
// shows what Qt's own rendering of it (every window painted afresh) draws. Qt scrolls the pixels
// it holds of what stays in view and has only the strip that comes into view painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "Dispatch.h"
#include "RowName.h"
#include "TTavikSpinEdit.h"
#include "TestSupport.h"
#include "qt/TControlHost.h"

namespace {

struct ScrollCase {
    const char* name;
    std::function<void(QScrollBar& bar, std::vector<TTavikSpinEdit*>& edits)> scroll;
};
TAVIK_PRINTS_ITS_NAME(ScrollCase)

void Settle() {
    for (int i = 0; i < 3; ++i) ProcessEvents();
}

void ScrollTo(QScrollBar& bar, int target, int step) {
    for (int at = bar.value(); at != target;) {
        at = target > at ? std::min(at + step, target) : std::max(at - step, target);
        bar.setValue(at);
        Settle();
    }
}

// Four columns of 40 spin edits, each with a value of its own, so that one row's pixels in
// another's place show.
class HostScroll : public testing::TestWithParam<ScrollCase> {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(420, 190);  // a row crosses the bottom edge
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea;
        layout->addWidget(area);
        auto* host = new TControlHost;
        for (int i = 0; i < 160; ++i) {
            auto* edit = new TTavikSpinEdit(host->Root());
            edit->SetParent(host->Root());
            edit->SetBounds(int16_t(1 + i % 4 * 96), int16_t(1 + i / 4 * 27), 90, 23);
            edit->SetMaxValue(100000);
            edit->SetValue(111.11 * i);
            edits.push_back(edit);
        }
        area->setWidget(host);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Settle();
    }

    // How many pixels the window shows otherwise than Qt's rendering of it.
    int Differences() const {
        const QImage shown =
            window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage rendered = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != rendered.size()) return shown.width() * shown.height();
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != rendered.pixel(x, y);
        return differing;
    }

    std::unique_ptr<QWidget> window;
    QScrollArea* area = nullptr;
    std::vector<TTavikSpinEdit*> edits;
};

TEST_P(HostScroll, ShowsWhatQtsOwnRenderingDraws) {
    ASSERT_EQ(Differences(), 0) << "before scrolling";
    GetParam().scroll(*area->verticalScrollBar(), edits);
    Settle();
    EXPECT_EQ(Differences(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Host, HostScroll,
    testing::Values(ScrollCase{"jump_of_40_pixels", [](QScrollBar& bar, auto&) { ScrollTo(bar, 40, 40); }},
                    ScrollCase{"steps_of_3_pixels", [](QScrollBar& bar, auto&) { ScrollTo(bar, 120, 3); }},
                    ScrollCase{"down_and_back_up_in_steps",
                               [](QScrollBar& bar, auto&) {
                                   ScrollTo(bar, 200, 7);
                                   ScrollTo(bar, 30, 5);
                               }},
                    // Controls that cross the bottom edge redraw their digits at once, then come
                    // into view.
                    ScrollCase{"controls_partly_out_of_view_redrawn_then_scrolled_in",
                               [](QScrollBar& bar, auto& edits) {
                                   RunGuarded([&] {
                                       for (TTavikSpinEdit* e : edits) e->SetValue(e->Value() + 1);
                                   });
                                   Settle();
                                   ScrollTo(bar, 60, 4);
                               }}),
    RowName());

}  // namespace
