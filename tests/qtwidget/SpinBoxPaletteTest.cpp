// The widget's colours come from its palette, as a Qt widget's do: the active digit's box in
// Highlight with the digit in HighlightedText, the underline and placeholder outlines in
// WindowText, disabled in the palette's disabled group; a palette set later and a style sheet
// are followed. classicColors keeps the fixed blue box, white digit and black marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <Tavik/SpinBox>
#include <functional>

#include "ReportCatcher.h"
#include "RowName.h"

namespace {

// The widget alone in a shown, active window; the value 5 so that the units digit is drawn.
struct ShownSpin {
    ShownSpin() {
        auto* layout = new QVBoxLayout(&window);
        spin = new Tavik::SpinBox;
        spin->setValue(5);
        layout->addWidget(spin);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    void Focus(bool focused) {
        if (focused)
            spin->setFocus(Qt::TabFocusReason);
        else
            spin->clearFocus();
        QApplication::processEvents();
    }
    // The pixels of a colour in the digits' field: inside the sunken frame and left of the spin
    // buttons (as wide as the widget is high at most), whose faces and arrows have colours of
    // their own.
    int Count(const QColor& colour) const {
        const QImage image = spin->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - image.height(); ++x) n += image.pixel(x, y) == colour.rgb();
        return n;
    }

    QWidget window;
    Tavik::SpinBox* spin = nullptr;
};

const QColor kBox(200, 30, 30), kDigit(10, 250, 10), kMark(250, 0, 250), kBase(20, 20, 60);

QPalette Painted() {
    QPalette p = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, kBox);
        p.setColor(group, QPalette::HighlightedText, kDigit);
        p.setColor(group, QPalette::WindowText, kMark);
        p.setColor(group, QPalette::Base, kBase);  // no white but the classic digit's
    }
    return p;
}

struct ColourRow {
    const char* name;  // what the row shows
    std::function<void(Tavik::SpinBox&)> dress;
    bool focused;
    QColor present;  // a colour drawn
    QColor absent;   // a colour not drawn
};

TAVIK_PRINTS_ITS_NAME(ColourRow)

class SpinBoxColours : public testing::TestWithParam<ColourRow> {
protected:
    void TearDown() override { EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{}); }
};

TEST_P(SpinBoxColours, FollowThePaletteOrTheClassicOnes) {
    ShownSpin shown;
    shown.Focus(GetParam().focused);
    GetParam().dress(*shown.spin);
    QApplication::processEvents();
    EXPECT_GT(shown.Count(GetParam().present), 0);
    if (GetParam().absent.isValid()) {
        EXPECT_EQ(shown.Count(GetParam().absent), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxColours,
    testing::Values(
        ColourRow{"box_in_a_palettes_highlight_set_after_showing", [](Tavik::SpinBox& s) { s.setPalette(Painted()); },
                  true, kBox, QColor(0, 0, 255)},
        ColourRow{"digit_in_a_palettes_highlighted_text", [](Tavik::SpinBox& s) { s.setPalette(Painted()); }, true,
                  kDigit, kMark},
        ColourRow{"underline_in_a_palettes_window_text", [](Tavik::SpinBox& s) { s.setPalette(Painted()); }, false,
                  kMark, kBox},
        ColourRow{"box_in_a_style_sheets_selection_background",
                  [](Tavik::SpinBox& s) { s.setStyleSheet("selection-background-color: rgb(200, 30, 30)"); }, true,
                  kBox, QColor(0, 0, 255)},
        ColourRow{"digit_in_a_style_sheets_selection_colour",
                  [](Tavik::SpinBox& s) { s.setStyleSheet("selection-color: rgb(10, 250, 10)"); }, true, kDigit,
                  QColor()},
        ColourRow{"underline_in_a_style_sheets_colour",
                  [](Tavik::SpinBox& s) { s.setStyleSheet("color: rgb(250, 0, 250)"); }, false, kMark, QColor(0, 0, 0)},
        ColourRow{"field_in_a_style_sheets_background",
                  [](Tavik::SpinBox& s) { s.setStyleSheet("background: rgb(20, 20, 60)"); }, false, kBase, QColor()},
        ColourRow{"classic_box_blue_whatever_the_palette",
                  [](Tavik::SpinBox& s) {
                      s.setPalette(Painted());
                      s.setClassicColors(true);
                  },
                  true, QColor(0, 0, 255), kBox},
        ColourRow{"classic_digit_white_whatever_the_palette",
                  [](Tavik::SpinBox& s) {
                      s.setPalette(Painted());
                      s.setClassicColors(true);
                  },
                  true, QColor(255, 255, 255), kDigit},
        ColourRow{"classic_underline_black_whatever_the_palette",
                  [](Tavik::SpinBox& s) {
                      s.setPalette(Painted());
                      s.setClassicColors(true);
                  },
                  false, QColor(0, 0, 0), kMark}));

TEST(SpinBoxDefaultColours, BoxInTheApplicationsHighlight) {
    ShownSpin shown;
    shown.Focus(true);
    EXPECT_GT(shown.Count(QApplication::palette().color(QPalette::Active, QPalette::Highlight)), 0);
    EXPECT_EQ(shown.Count(QColor(0, 0, 255)), 0);
    EXPECT_FALSE(shown.spin->classicColors());
}

// A dark theme: the program's palette, set before the first widget.
TEST(SpinBoxDefaultColours, FollowTheProgramsPaletteSetBeforehand) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(Painted());
    {
        ShownSpin shown;
        shown.Focus(true);
        EXPECT_GT(shown.Count(kBase), 0) << "the field in Base";
        EXPECT_GT(shown.Count(kBox), 0) << "the box in Highlight";
        EXPECT_EQ(shown.Count(QColor(255, 255, 255)), 0) << "nothing of the default white";
    }
    QApplication::setPalette(before);
}

TEST(SpinBoxDisabledColours, AreTheDisabledGroups) {
    ShownSpin shown;
    QPalette p = Painted();
    const QColor grey(120, 130, 140);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    const QColor field(230, 225, 210);
    p.setColor(QPalette::Disabled, QPalette::Base, field);
    shown.spin->setPalette(p);
    shown.spin->setEnabled(false);
    QApplication::processEvents();
    EXPECT_GT(shown.Count(grey), 0);
    EXPECT_EQ(shown.Count(kMark), 0) << "no mark in the enabled WindowText";
    EXPECT_GT(shown.Count(field), 0) << "the field in the disabled group's Base, as a disabled QDoubleSpinBox";
    EXPECT_EQ(shown.Count(kBase), 0) << "nothing of the enabled Base";
    shown.spin->setEnabled(true);
    QApplication::processEvents();
    EXPECT_GT(shown.Count(kBase), 0) << "enabled again, the active group's Base";
}

}  // namespace
