// The widget as its style draws a spin box: in Fusion and in Windows, its frame, panel and
// buttons are pixel for pixel those of a QDoubleSpinBox of the same size in the same state
// (enabled, disabled, focused, hovered and pressed buttons, at a limit, read-only, without a
// frame, right to left), its edit field lies where the peer's line edit does, and its size hint
// is as high as the peer's in every font size; the classic look is the class library's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <functional>
#include <memory>

#include "ReportCatcher.h"
#include "RowName.h"
#include "StyledPair.h"

namespace {

// Qt's spin box and the widget in the same state: each row does to both what a user or a
// program does.
struct StateRow {
    const char* name;
    // Called without a test for null, unlike `input`, so a row with nothing to set up passes
    // Nothing: an empty std::function would throw.
    std::function<void(QAbstractSpinBox* peer, Tavik::SpinBox* spin)> configure;  // before showing
    // Input at the window once shown: the pointer over or pressing a button, the focus.
    std::function<void(QWidget& window, QWidget& box, QPoint up, QPoint down)> input;
    // Must be true in a row whose input presses the mouse, as Shown() sends the release only then.
    // Otherwise the button would stay held for the next box.
    bool pressed = false;  // a button is held while the picture is taken
};

TAVIK_PRINTS_ITS_NAME(StateRow)

const char* const kStyles[] = {"Fusion", "Windows"};

using StyleName = const char*;

// Each test shows the peer and then the widget, one window after the other, in the same style
// object, size and state.
class SpinBoxDrawnByItsStyle : public testing::TestWithParam<std::tuple<StyleName, StateRow>> {
protected:
    // The factory hands over a new style that the caller owns, or null for a name it does not
    // know.
    void SetUp() override { style.reset(QStyleFactory::create(std::get<0>(GetParam()))); }
    void TearDown() override { EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{}); }

    // The picture of a box of either kind in the row's state.
    template <class Box>
    QImage Shown(QRect* editField) {
        // The row is the second half of the parameter; the first, the style's name, was used up in
        // SetUp().
        const StateRow& row = std::get<1>(GetParam());
        // One fixed size for both kinds, so that the two pictures can be compared pixel by pixel.
        StyledWindow<Box> shown(style.get(), QSize(110, 24), [&](Box& box) {
            if constexpr (std::is_same_v<Box, PeerSpinBox>)
                row.configure(&box, nullptr);
            else
                row.configure(nullptr, &box);
        });
        // Both centres are taken after configure has run, so they belong to the layout that the
        // row asked for.
        if (row.input)
            row.input(shown.window, *shown.box, shown.Centre(QStyle::SC_SpinBoxUp),
                      shown.Centre(QStyle::SC_SpinBoxDown));
        // Lets the queued repaints happen, so that the picture shows the state after the input.
        QApplication::processEvents();
        const QImage image = shown.Shown();
        if (editField) *editField = shown.EditField();
        // After the picture, because a release before it would draw the button up again. It also
        // leaves no mouse button held when the next box is shown.
        if (row.pressed) QTest::mouseRelease(shown.window.windowHandle(), Qt::LeftButton);
        return image;
    }

    // A widget does not own the style set on it. The fixture keeps it, and it outlives the
    // windows, which are local to Shown().
    std::unique_ptr<QStyle> style;
};

// The field is compared as a rectangle and the rest as pixels: how the digits themselves look
// inside the field is not part of this test.
TEST_P(SpinBoxDrawnByItsStyle, LikeQDoubleSpinBoxAroundTheField) {
    QRect peerField, field;
    const QImage peer = Shown<PeerSpinBox>(&peerField);
    const QImage ours = Shown<OpenSpinBox>(&field);
    EXPECT_EQ(field, peerField) << "the digits where the peer's line edit is";
    // The message puts the number of differing pixels in proportion. With a picture of 110 by 24
    // and a field of 80 by 18, it would name 2640 - 1440 = 1200 pixels.
    EXPECT_EQ(DifferingOutside(ours, peer, peerField), 0)
        << "of " << peer.width() * peer.height() - peerField.width() * peerField.height()
        << " pixels of frame and buttons";
}

void Nothing(QAbstractSpinBox*, Tavik::SpinBox*) {}

// Gives the focus with the Tab key's reason, so that both boxes take it as they do from the
// keyboard.
void Focus(QWidget&, QWidget& box, QPoint, QPoint) { box.setFocus(Qt::TabFocusReason); }

// 2 styles with 12 states make 24 tests.
INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxDrawnByItsStyle,
    testing::Combine(
        testing::ValuesIn(kStyles), testing::Values(StateRow{"enabled", Nothing, nullptr},
                                                    StateRow{"disabled",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // In these functions just one of the two pointers is
                                                                 // set, the other is null, so each line acts for one
                                                                 // kind of box.
                                                                 if (peer) peer->setEnabled(false);
                                                                 if (spin) spin->setEnabled(false);
                                                             },
                                                             nullptr},
                                                    StateRow{"focused", Nothing, Focus},
                                                    StateRow{"hovered_up_button", Nothing,
                                                             [](QWidget& window, QWidget&, QPoint up, QPoint) {
                                                                 QTest::mouseMove(window.windowHandle(), up);
                                                             }},
                                                    StateRow{"pressed_down_button", Nothing,
                                                             [](QWidget& window, QWidget&, QPoint, QPoint down) {
                                                                 // The pointer moves there first, as a user's does,
                                                                 // so the button is hovered when it is pressed.
                                                                 QTest::mouseMove(window.windowHandle(), down);
                                                                 QTest::mousePress(window.windowHandle(),
                                                                                   Qt::LeftButton, {}, down);
                                                             },
                                                             true},
                                                    StateRow{"pressed_up_button_focused_by_the_press", Nothing,
                                                             [](QWidget& window, QWidget&, QPoint up, QPoint) {
                                                                 // No setFocus() here: the focus has to come from the
                                                                 // press itself, in the widget as in the peer.
                                                                 QTest::mouseMove(window.windowHandle(), up);
                                                                 QTest::mousePress(window.windowHandle(),
                                                                                   Qt::LeftButton, {}, up);
                                                             },
                                                             true},
                                                    StateRow{"at_the_maximum_up_disabled",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // With 10 as the maximum there is no step up left,
                                                                 // so the style draws the up button disabled and the
                                                                 // down button enabled.
                                                                 if (peer)
                                                                     static_cast<QDoubleSpinBox*>(peer)->setValue(10);
                                                                 if (spin) spin->setValue(10);
                                                             },
                                                             nullptr},
                                                    StateRow{"at_the_minimum_hovered_down_disabled",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // The counterpart at the lower limit, with the
                                                                 // pointer over the button that cannot step: it must
                                                                 // react to the hover just as the peer's does.
                                                                 if (peer)
                                                                     static_cast<QDoubleSpinBox*>(peer)->setValue(-10);
                                                                 if (spin) spin->setValue(-10);
                                                             },
                                                             [](QWidget& window, QWidget&, QPoint, QPoint down) {
                                                                 QTest::mouseMove(window.windowHandle(), down);
                                                             }},
                                                    StateRow{"read_only",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // A read-only QAbstractSpinBox allows no step either
                                                                 // way, so both buttons change their look, not only
                                                                 // the field.
                                                                 if (peer) peer->setReadOnly(true);
                                                                 if (spin) spin->setReadOnly(true);
                                                             },
                                                             nullptr},
                                                    StateRow{"wrapping_at_the_maximum",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // The comma joins two calls into one statement, so
                                                                 // both depend on the `if`. When wrapping, Qt's spin
                                                                 // box can step both ways even at a limit, so here,
                                                                 // unlike in the row at the maximum, the up button
                                                                 // stays enabled.
                                                                 if (peer)
                                                                     peer->setWrapping(true),
                                                                         static_cast<QDoubleSpinBox*>(peer)->setValue(
                                                                             10);
                                                                 if (spin) spin->setWrapping(true), spin->setValue(10);
                                                             },
                                                             nullptr},
                                                    StateRow{"without_a_frame",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // Without a frame the style may place the field
                                                                 // elsewhere, so this row also tests the comparison
                                                                 // of the two fields.
                                                                 if (peer) peer->setFrame(false);
                                                                 if (spin) spin->setFrame(false);
                                                             },
                                                             nullptr},
                                                    StateRow{"right_to_left_hovered_up",
                                                             [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                                                                 // Mirrors the box, with the buttons on the left. The
                                                                 // pointer still finds the up button, since its
                                                                 // centre is asked for only after this has run.
                                                                 if (peer) peer->setLayoutDirection(Qt::RightToLeft);
                                                                 if (spin) spin->setLayoutDirection(Qt::RightToLeft);
                                                             },
                                                             [](QWidget& window, QWidget&, QPoint up, QPoint) {
                                                                 QTest::mouseMove(window.windowHandle(), up);
                                                             }})),
    [](const testing::TestParamInfo<std::tuple<StyleName, StateRow>>& info) {
        // Makes names such as fusion_right_to_left_hovered_up. GoogleTest takes only letters,
        // digits and underscores in them and wants each one unique, which binds the names of the
        // rows as well.
        return QString::fromLatin1(std::get<0>(info.param)).toLower().toStdString() + "_" +
               std::get<1>(info.param).name;
    });

// Both widgets' size hints in one font size and style sheet: the style sizes both from the same
// contents height, a frameless line edit's in that font.
struct HintRow {
    const char* name;
    int points;
    // Without selector and braces, as the test wraps it in each type's own. Empty for no style
    // sheet at all.
    const char* rule;  // the declarations of a rule for each by its type
};

TAVIK_PRINTS_ITS_NAME(HintRow)

class SpinBoxHintHeight : public testing::TestWithParam<std::tuple<StyleName, HintRow>> {};

// Neither box is shown: a size hint needs only the style, the font and the style sheet.
TEST_P(SpinBoxHintHeight, IsQDoubleSpinBoxs) {
    // The program's style, so that the peer's line edit has it too.
    const QString before = QApplication::style()->name();
    // Setting the application's style deletes the one before, so what is kept for the way back is
    // its name and not a pointer.
    QApplication::setStyle(std::get<0>(GetParam()));
    const HintRow& row = std::get<1>(GetParam());
    // A copy of the application's font in which only the size changes, so the family is the same
    // for both boxes.
    QFont font = QApplication::font();
    font.setPointSize(row.points);
    QDoubleSpinBox peer;
    Tavik::SpinBox spin;
    peer.setFont(font);
    spin.setFont(font);
    // With an empty rule no sheet is set, because even one without declarations would put Qt's
    // style sheet style between the box and its style. Those rows test the plain style's own
    // sizing.
    if (*row.rule) {
        // For "color: red" the peer gets "QDoubleSpinBox { color: red }" and the widget the same
        // declarations under its own type.
        peer.setStyleSheet(QString("QDoubleSpinBox { %1 }").arg(row.rule));
        spin.setStyleSheet(QString("Tavik--SpinBox { %1 }").arg(row.rule));
    }
    // Only the heights must agree. The widths are left free, and the widget's is merely checked to
    // be greater than its height.
    EXPECT_EQ(spin.sizeHint().height(), peer.sizeHint().height());
    EXPECT_EQ(spin.minimumSizeHint().height(), spin.sizeHint().height()) << "Fixed: never lower";
    EXPECT_GT(spin.sizeHint().width(), spin.sizeHint().height()) << "the digits beside the buttons";
    // Later tests run in the same process and expect the former style. The checks above are
    // EXPECTs, so a failed one still gets here; an ASSERT would return early and leave the changed
    // style behind.
    QApplication::setStyle(before);
}

// 2 styles with 8 rows make 16 tests. Borders and padding add to the height, while a colour alone
// should not, yet it still brings in the style sheet's way of sizing.
INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxHintHeight,
    testing::Combine(
        testing::ValuesIn(kStyles),
        testing::Values(HintRow{"pt_6", 6, ""}, HintRow{"pt_9", 9, ""}, HintRow{"pt_14", 14, ""},
                        HintRow{"pt_9_a_style_sheets_border", 9, "border: 3px solid red"},
                        HintRow{"pt_9_a_thin_border_and_padding", 9, "border: 1px solid red; padding: 2px"},
                        HintRow{"pt_14_a_style_sheets_colour", 14, "color: red"},
                        HintRow{"pt_9_a_style_sheets_background", 9, "background: yellow"},
                        HintRow{"pt_6_a_style_sheets_border_and_padding", 6, "border: 2px solid blue; padding: 2px"})),
    [](const testing::TestParamInfo<std::tuple<StyleName, HintRow>>& info) {
        // The same scheme as for the states above, for example windows_pt_9.
        return QString::fromLatin1(std::get<0>(info.param)).toLower().toStdString() + "_" +
               std::get<1>(info.param).name;
    });

}  // namespace
