// The widget in a QScrollArea: after the area scrolls, by a jump of its scroll bar or by small
// steps, the window shows what Qt's own rendering of the window draws, pixel for pixel, as it does
// for Qt's QDoubleSpinBox in the same place. Qt scrolls the pixels it holds of what is still in
// view and has only the newly uncovered strip painted: whatever the widget drew must be where Qt
// takes it to be.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <Tavik/SpinBox>
#include <memory>

#include "RowName.h"

namespace {

struct ScrollRow {
    const char* name;
    bool ours;   // Tavik::SpinBox, or Qt's QDoubleSpinBox
    int step;    // pixels per move of the scroll bar
    int target;  // where the scroll bar ends
};
TAVIK_PRINTS_ITS_NAME(ScrollRow)

// A window of a scroll area over a column of 40 spin boxes, each with a value of its own, so that
// a row's pixels in another row's place show.
struct ScrolledColumn {
    explicit ScrolledColumn(bool ours) {
        window.resize(220, 185);  // the seventh row crosses the bottom edge
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea;
        layout->addWidget(area);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (int i = 0; i < 40; ++i) {
            if (ours) {
                auto* spin = new Tavik::SpinBox;
                spin->setRange(-10000, 10000);
                spin->setValue(111.11 * i);
                column->addWidget(spin);
            } else {
                auto* spin = new QDoubleSpinBox;
                spin->setRange(-10000, 10000);
                spin->setValue(111.11 * i);
                column->addWidget(spin);
            }
        }
        area->setWidget(content);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // What the window shows: the pixels Qt holds of it.
    QImage Shown() const {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Qt's own rendering of the window, every widget painted afresh.
    QImage Rendered() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window;
    QScrollArea* area = nullptr;
};

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

class ScrollArea : public testing::TestWithParam<ScrollRow> {};

TEST_P(ScrollArea, ShowsWhatQtsOwnRenderingDrawsOnceScrolled) {
    const ScrollRow& row = GetParam();
    ScrolledColumn column(row.ours);
    ASSERT_EQ(DifferingPixels(column.Shown(), column.Rendered()), 0) << "before scrolling";
    QScrollBar* bar = column.area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), row.target);
    for (int at = 0; at < row.target;) {
        at = std::min(at + row.step, row.target);
        bar->setValue(at);
        ScrolledColumn::Settle();
    }
    EXPECT_EQ(DifferingPixels(column.Shown(), column.Rendered()), 0);
}

INSTANTIATE_TEST_SUITE_P(Tavik, ScrollArea,
                         testing::Values(ScrollRow{"ours_jump_of_40_pixels", true, 40, 40},
                                         ScrollRow{"ours_40_steps_of_3_pixels", true, 3, 120},
                                         ScrollRow{"ours_jump_past_a_whole_view", true, 400, 400},
                                         ScrollRow{"peer_jump_of_40_pixels", false, 40, 40},
                                         ScrollRow{"peer_40_steps_of_3_pixels", false, 3, 120}),
                         RowName());

}  // namespace
