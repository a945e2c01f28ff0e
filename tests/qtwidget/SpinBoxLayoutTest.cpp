// The widget in Qt's layouts: visible and usable with no set-up, sized like Qt's spin boxes from
// its font and range (Expanding, Fixed), stretched with the digits kept against the buttons, and
// a run-time change of the range asking the layout for a new size instead of resizing itself.
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QTest>

#include "FormDialogFixture.h"

namespace {

using SpinBoxInAForm = FormDialogTest;

TEST_F(SpinBoxInAForm, IsShownAndUsableWithNoSetUp) {
    EXPECT_GE(spin->width(), spin->sizeHint().width());
    EXPECT_EQ(spin->height(), spin->sizeHint().height());
    EXPECT_GT(spin->sizeHint().width(), spin->sizeHint().height());
    EXPECT_TRUE(spin->isVisible());
    FocusSpin();
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(QApplication::focusWidget(), spin) << "its own focus widget";
}

TEST_F(SpinBoxInAForm, TakesTheRoomOfItsRowAtItsOwnHeight) {
    const QSizePolicy policy = spin->sizePolicy();
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(policy.controlType(), QSizePolicy::SpinBox);
    EXPECT_EQ(spin->minimumSizeHint(), spin->sizeHint()) << "every digit of the range stays in view";
}

// A widget configured like this, for its size hint.
int HintWidth(double minimum, double maximum, int decimals = 2, char16_t separator = 0) {
    Tavik::SpinBox spin;
    spin.setRange(minimum, maximum);
    spin.setDecimals(decimals);
    spin.setThousandSeparator(QChar(separator));
    return spin.sizeHint().width();
}

// As the control's AutoSize: the limit with the longer integer part (a sign counts as a digit)
// decides, with the separators its text has.
TEST(SpinBoxHint, FitsTheLongerLimitsText) {
    EXPECT_EQ(HintWidth(-10000, 100), HintWidth(-10000, 9999)) << "the minimum is the longer either way";
    EXPECT_GT(HintWidth(-10000, 100), HintWidth(0, 10000)) << "its sign takes room";
    EXPECT_GT(HintWidth(0, 1000000, 0, u','), HintWidth(0, 1000000, 0)) << "so do separators";
    EXPECT_EQ(HintWidth(0, 99.99), HintWidth(0, 10.5)) << "as wide, digit for digit";
}

TEST(SpinBoxHintGrowth, GrowsWithTheDigitsOfTheRangeAndTheDecimals) {
    Tavik::SpinBox spin;
    const int defaults = spin.sizeHint().width();
    spin.setMaximum(9999.99);  // two more digits
    const int twoDigits = spin.sizeHint().width() - defaults;
    EXPECT_GT(twoDigits, 0);
    spin.setDecimals(4);  // two more again
    EXPECT_EQ(spin.sizeHint().width() - defaults, 2 * twoDigits);
    spin.setRange(0, 0);  // no limit: six integer digits, four more than 99.99 has
    EXPECT_EQ(spin.sizeHint().width() - defaults, 3 * twoDigits);
}

TEST(SpinBoxHintGrowth, FollowsTheWidgetsFont) {
    Tavik::SpinBox spin;
    QFont font = spin.font();
    font.setPixelSize(12);
    spin.setFont(font);
    const QSize small = spin.sizeHint();
    font.setPixelSize(24);
    spin.setFont(font);
    const QSize large = spin.sizeHint();
    EXPECT_GT(large.width(), small.width() * 3 / 2);
    EXPECT_GT(large.height(), small.height() * 3 / 2);
}

// A widget in a row of a window `width` wide, shown and laid out.
struct Row {
    explicit Row(int width) {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        spin = new Tavik::SpinBox;
        spin->setRange(-10000, 10000);
        spin->setThousandSeparator(u',');
        spin->setValue(-1234.5);
        layout->addWidget(spin);
        window.resize(width, 60);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        QApplication::processEvents();
    }
    QWidget window;
    Tavik::SpinBox* spin;
};

TEST(SpinBoxStretched, KeepsItsHeightAndTheDigitsAgainstTheButtons) {
    Row row(0);
    const QSize hint = row.spin->sizeHint();
    ASSERT_EQ(row.spin->size(), hint);
    const QImage narrow = row.spin->grab().toImage();
    row.window.resize(hint.width() + 150, 60);
    QApplication::processEvents();
    EXPECT_EQ(row.spin->width(), hint.width() + 150) << "Expanding: it takes the room";
    EXPECT_EQ(row.spin->height(), hint.height()) << "Fixed: never taller";
    // Right of the frame's left edge and its corners, which the style shades by the width,
    // everything is where it was, counted from the right.
    const QImage wide = row.spin->grab().toImage();
    const int offset = wide.width() - narrow.width();
    int differing = 0;
    for (int y = 0; y < narrow.height(); ++y)
        for (int x = 4; x < narrow.width(); ++x) differing += narrow.pixel(x, y) != wide.pixel(x + offset, y);
    EXPECT_EQ(differing, 0);
}

TEST(SpinBoxRangeChange, AsksTheLayoutForANewSizeWithoutResizingItself) {
    Row row(0);
    Tavik::SpinBox* spin = row.spin;
    const QSize before = spin->size();
    spin->setRange(-1e9, 1e9);
    const QSize hint = spin->sizeHint();
    EXPECT_GT(hint.width(), before.width());
    EXPECT_EQ(spin->size(), before) << "the layout decides";
    QApplication::processEvents();  // the layout's request, posted by the change
    EXPECT_EQ(row.window.minimumSizeHint().width(), hint.width());
    row.window.resize(row.window.minimumSizeHint().width(), 60);
    QApplication::processEvents();
    EXPECT_EQ(spin->size(), hint);
}

// Counts the layout requests that reach a window.
struct LayoutRequests : QObject {
    explicit LayoutRequests(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::LayoutRequest;
        return false;
    }
    int count = 0;
};

// Only a change of the hint is worth a new layout: one of a thousand widgets that changes its
// range within as many digits costs the window no layout pass.
TEST(SpinBoxRangeChange, AsksTheLayoutOnlyWhenItsHintChanges) {
    Row row(0);
    Tavik::SpinBox* spin = row.spin;
    LayoutRequests requests(row.window);
    const QSize hint = spin->sizeHint();
    spin->setRange(-20000, 20000);  // as many digits
    spin->setThousandSeparator(u',');
    spin->setValue(17);
    QApplication::processEvents();
    EXPECT_EQ(spin->sizeHint(), hint);
    EXPECT_EQ(requests.count, 0) << "the hint stayed";
    spin->setDecimals(4);
    QApplication::processEvents();
    EXPECT_GT(spin->sizeHint().width(), hint.width());
    EXPECT_EQ(requests.count, 1) << "the hint grew";
}

}  // namespace
