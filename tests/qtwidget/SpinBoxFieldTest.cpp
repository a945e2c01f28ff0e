// The digits in the style's edit field: aligned right (as numbers are), left or centred, mirrored
// with the buttons in a right-to-left layout, and shifted in a field narrower than the text so
// that Left and Right reach every digit with the active one always in view; in the classic look
// the widget shows the class library's control exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleOptionSpinBox>

#include "ReportCatcher.h"
#include "RowName.h"
#include "StyledPair.h"
#include "TTavikSpinEdit.h"

namespace {

// The columns of a picture's rectangle that hold a pixel far from the field's colour: the
// leftmost and the rightmost (-1, -1 without any).
std::pair<int, int> InkColumns(const QImage& image, const QRect& field, QRgb ground) {
    int left = -1, right = -1;
    for (int x = field.left(); x <= field.right(); ++x)
        for (int y = field.top(); y <= field.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qGray(p) - qGray(ground)) > 100) {
                if (left < 0) left = x;
                right = x;
                break;
            }
        }
    return {left, right};
}

struct AlignRow {
    const char* name;
    Qt::Alignment alignment;
    Qt::LayoutDirection direction;
    // Where the text lies in the field: -1 against its left end, 0 centred, 1 against its right.
    int side;
};

TAVIK_PRINTS_ITS_NAME(AlignRow)

class SpinBoxAlignment : public testing::TestWithParam<AlignRow> {
protected:
    void TearDown() override { EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{}); }
};

TEST_P(SpinBoxAlignment, PlacesTheDigitsInTheField) {
    const AlignRow& row = GetParam();
    StyledWindow<OpenSpinBox> shown(nullptr, QSize(160, 26), [&](OpenSpinBox& box) {
        box.setLayoutDirection(row.direction);
        box.setAlignment(row.alignment);
        box.setValue(5);
    });
    const QRect field = shown.EditField();
    const QImage image = shown.Shown();
    const auto [left, right] = InkColumns(image, field, image.pixel(field.center().x(), field.top() + 1));
    ASSERT_GE(left, 0) << "no digits";
    const int leftGap = left - field.left(), rightGap = field.right() - right;
    if (row.side < 0) {
        EXPECT_LE(leftGap, 4) << "against the left end";
    } else if (row.side > 0) {
        EXPECT_LE(rightGap, 4) << "against the right end";
    } else {
        EXPECT_LE(std::abs(leftGap - rightGap), 2) << "centred";
    }
    // The buttons where the style puts them: right of the field, or left of it right to left.
    QStyleOptionSpinBox option;
    shown.box->initStyleOption(&option);
    const QRect up = shown.box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, shown.box);
    if (row.direction == Qt::RightToLeft) {
        EXPECT_LT(up.right(), field.left());
    } else {
        EXPECT_GT(up.left(), field.right());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxAlignment,
    testing::Values(AlignRow{"right_by_default", Qt::AlignRight | Qt::AlignVCenter, Qt::LeftToRight, 1},
                    AlignRow{"left", Qt::AlignLeft, Qt::LeftToRight, -1},
                    AlignRow{"centred", Qt::AlignHCenter, Qt::LeftToRight, 0},
                    AlignRow{"right_mirrored_right_to_left", Qt::AlignRight | Qt::AlignVCenter, Qt::RightToLeft, -1},
                    AlignRow{"left_mirrored_right_to_left", Qt::AlignLeft, Qt::RightToLeft, 1},
                    AlignRow{"absolute_right_kept_right_to_left", Qt::AlignRight | Qt::AlignAbsolute, Qt::RightToLeft,
                             1}),
    RowName());

// A field too narrow for 1234.500: every digit, from the last decimal to the one left of the
// number, can be made active, and it is always drawn in the field, boxed.
TEST(SpinBoxNarrowField, KeepsTheActiveDigitInView) {
    StyledWindow<OpenSpinBox> shown(nullptr, QSize(60, 26), [](OpenSpinBox& box) {
        box.setRange(0, 9999.999);
        box.setDecimals(3);
        box.setValue(1234.5);
    });
    OpenSpinBox* box = shown.box;
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QRect field = shown.EditField();
    const QRgb highlight = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const auto boxed = [&] { return CountIn(shown.Shown(), field, highlight); };
    QTest::keyClick(shown.window.windowHandle(), Qt::Key_End);
    ASSERT_EQ(box->activeDigit(), -3);
    const int cell = boxed();
    EXPECT_GT(cell, 20) << "the last decimal's box";
    std::vector<int> reached{box->activeDigit()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(shown.window.windowHandle(), Qt::Key_Left);
        reached.push_back(box->activeDigit());
        EXPECT_GT(boxed(), 20) << "the box of the digit at " << box->activeDigit() << " in view";
    }
    EXPECT_EQ(reached, (std::vector<int>{-3, -2, -1, 0, 1, 2, 3, 4, 4})) << "to one digit left of the longer limit";
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(shown.window.windowHandle(), Qt::Key_Right);
        EXPECT_GT(boxed(), 20) << "the box of the digit at " << box->activeDigit() << " in view";
    }
    EXPECT_EQ(box->activeDigit(), -3);
    EXPECT_EQ(box->value(), 1234.5) << "moving changes nothing";
    EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{});
}

// The classic look is the class library's control in a host of its own, pixel for pixel.
TEST(SpinBoxClassicLook, IsTheClassLibrarysControl) {
    StyledWindow<OpenSpinBox> shown(nullptr, QSize(130, 23), [](OpenSpinBox& box) {
        box.setClassicLook(true);
        box.setRange(-1000, 1000);
        box.setValue(-12.5);
    });
    // In the same window, where the line edit has the focus.
    auto* host = new TControlHost;
    shown.window.layout()->addWidget(host);
    auto* spin = new TTavikSpinEdit(host->Root());
    spin->SetParent(host->Root());
    spin->SetAutoSize(false);
    spin->SetBounds(1, 1, 128, 21);
    spin->SetMinValue(-1000);
    spin->SetMaxValue(1000);
    spin->SetValue(-12.5);
    host->setFixedSize(130, 23);
    QApplication::processEvents();
    ASSERT_FALSE(spin->Focused());
    const QImage library = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage ours = shown.Shown();
    EXPECT_EQ(DifferingOutside(ours, library, QRect()), 0);
    EXPECT_EQ(shown.box->sizeHint().height(), spin->FittingHeight() + 2) << "as high as the control and its frame";
    EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{});
}

}  // namespace
