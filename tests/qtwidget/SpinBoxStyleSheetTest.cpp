// Style sheets style the widget itself, as Tavik--SpinBox: rules by its type, its object name,
// its pseudo-states (:focus, :hover, :disabled, :read-only) and its properties ([decimals="2"]),
// with border, background and the spin box's sub-controls, take effect on its frame and buttons
// exactly as the same rules on a QDoubleSpinBox do on Qt's, set on the widget or on a window
// around it; color, background and the selection colours reach its digits and its field.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "ReportCatcher.h"
#include "RowName.h"
#include "StyledPair.h"

namespace {

// Each value is an opaque rgb() of the rules below: 0xC8 is 200, so kRed is rgb(200, 0, 0), and
// 0xFFF0A0 is rgb(255, 240, 160). A colour changed in a rule must change here too, or the counts
// in the field look for the wrong one.
constexpr QRgb kRed = 0xFFC80000, kField = 0xFFFFF0A0, kGreen = 0xFF00A000, kBlue = 0xFF1E3CC8;

// The last two members default to 0, so a row that asks nothing of the field ends after its input.
struct SheetRow {
    const char* name;
    // The rules, for Tavik--SpinBox; the peer's name QDoubleSpinBox in their place.
    const char* rules;
    // Done to either box before it is shown, and at its window once shown.
    std::function<void(QAbstractSpinBox* peer, Tavik::SpinBox* spin)> configure;
    // `up` is the centre of the up button in the window's coordinates. Null when the row needs no
    // input.
    std::function<void(QWidget& window, QWidget& box, QPoint up)> input;
    // A colour the widget's field shows (0: none asked), and one it must not.
    QRgb fieldShows = 0;
    // For a rule that must not match. The comparison with the peer leaves the field out, so a
    // background painted there by mistake would show only in this count.
    QRgb fieldLacks = 0;
};

TAVIK_PRINTS_ITS_NAME(SheetRow)

enum class SetOn { Widget, Window };

struct Where {
    const char* name;
    // Widget gives the rules to the box itself, Window to the window around it, from which they
    // must cascade down.
    SetOn on;
};

TAVIK_PRINTS_ITS_NAME(Where)

class SpinBoxStyleSheets : public testing::TestWithParam<std::tuple<SheetRow, Where>> {
protected:
    // Runs after both boxes of the row have been shown and drawn, so a report caused by either
    // fails the row.
    void TearDown() override { EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{}); }

    // Shows one box under the row's rules, gives back its picture and sets `field` to its edit
    // field. The window is local, so the peer's is gone before the widget's is made, and neither
    // takes the other's focus or hover.
    template <class Box>
    QImage Shown(const QString& rules, QRect& field) {
        const SheetRow& row = std::get<0>(GetParam());
        const bool onWindow = std::get<1>(GetParam()).on == SetOn::Window;
        StyledWindow<Box> shown(
            nullptr, QSize(120, 28),
            [&](Box& box) {
                // Both kinds get the same name, so the #amount rule matches either without any
                // change to its text.
                box.setObjectName("amount");
                if (!onWindow) box.setStyleSheet(rules);
                // An empty std::function throws when called, so a null in the row has to be caught
                // first.
                if (!row.configure) return;
                // Decided at compile time, since a pointer to one kind of box does not convert to
                // the other parameter. The row's function therefore gets exactly one non-null
                // pointer and tests which it is.
                if constexpr (std::is_same_v<Box, PeerSpinBox>)
                    row.configure(&box, nullptr);
                else
                    row.configure(nullptr, &box);
            },
            onWindow ? rules : QString());
        // Only now, as the mouse input goes through the window's handle, which a window has once
        // it is created.
        if (row.input) row.input(shown.window, *shown.box, shown.Centre(QStyle::SC_SpinBoxUp));
        // Repaints asked for by the input are still queued. Without this the picture could show
        // the state before it.
        QApplication::processEvents();
        field = shown.EditField();
        return shown.Shown();
    }
};

TEST_P(SpinBoxStyleSheets, StyleTheWidgetAsQDoubleSpinBox) {
    const SheetRow& row = std::get<0>(GetParam());
    const QString rules = QString::fromLatin1(row.rules);
    QRect peerField, field;
    // replace() changes the string it is called on, so it works on a copy and `rules` stays as it
    // is for the widget. Tavik--SpinBox::up-button becomes QDoubleSpinBox::up-button; a rule by
    // object name stays the same.
    const QImage peer = Shown<PeerSpinBox>(QString(rules).replace("Tavik--SpinBox", "QDoubleSpinBox"), peerField);
    const QImage ours = Shown<OpenSpinBox>(rules, field);
    EXPECT_EQ(field, peerField);
    // The peer's field can serve as the mask for both pictures because the two fields were just
    // compared. Inside it the text may be drawn differently, which is why the colours there are
    // counted separately.
    EXPECT_EQ(DifferingOutside(ours, peer, peerField), 0) << "the frame and the buttons";
    if (row.fieldShows) {
        // Any count above 0 will do, since digits and a selection cover only a part of the field.
        EXPECT_GT(CountIn(ours, field, row.fieldShows), 0) << "in the field";
    }
    if (row.fieldLacks) {
        EXPECT_EQ(CountIn(ours, field, row.fieldLacks), 0) << "in the field";
    }
}

void FocusIt(QWidget&, QWidget& box, QPoint) { box.setFocus(Qt::TabFocusReason); }
// Sent to the window and not to the box, so Qt itself finds the widget under the pointer and makes
// the hover.
void HoverUp(QWidget& window, QWidget&, QPoint up) { QTest::mouseMove(window.windowHandle(), up); }

// 15 rows in 2 places make 30 tests. Some rows are counterparts: the :focus rule appears with and
// without the focus, and the [decimals] rule with a value that matches and one that does not.
INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxStyleSheets,
    testing::Combine(
        testing::Values(
            SheetRow{"by_type_border_and_background",
                     "Tavik--SpinBox { border: 2px solid rgb(200, 0, 0); background: rgb(255, 240, 160) }", nullptr,
                     nullptr, kField},
            SheetRow{"by_object_name", "#amount { border: 3px solid rgb(30, 60, 200); background: rgb(255, 240, 160) }",
                     nullptr, nullptr, kField},
            SheetRow{"by_a_property", "Tavik--SpinBox[decimals=\"2\"] { border: 2px solid rgb(200, 0, 0) }", nullptr,
                     nullptr},
            SheetRow{
                "by_a_property_it_lacks",
                "Tavik--SpinBox[decimals=\"3\"] { border: 2px solid rgb(200, 0, 0); background: rgb(255, 240, 160) "
                "}",
                nullptr, nullptr, 0, kField},
            SheetRow{"focused",
                     "Tavik--SpinBox:focus { border: 2px solid rgb(30, 60, 200); background: rgb(255, 240, 160) }",
                     nullptr, FocusIt, kField},
            SheetRow{"focus_rule_while_unfocused",
                     "Tavik--SpinBox:focus { border: 2px solid rgb(30, 60, 200); background: rgb(255, 240, 160) }",
                     nullptr, nullptr, 0, kField},
            SheetRow{"hovered",
                     "Tavik--SpinBox:hover { border: 1px solid rgb(0, 160, 0); background: rgb(255, 240, 160) }",
                     nullptr, HoverUp, kField},
            SheetRow{"disabled",
                     "Tavik--SpinBox:disabled { border: 1px solid rgb(0, 160, 0); background: rgb(255, 240, 160) }",
                     [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                         if (peer) peer->setEnabled(false);
                         if (spin) spin->setEnabled(false);
                     },
                     nullptr, kField},
            SheetRow{"read_only_field", "Tavik--SpinBox:read-only { background: rgb(255, 240, 160) }",
                     [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                         if (peer) peer->setReadOnly(true);
                         if (spin) spin->setReadOnly(true);
                     },
                     nullptr, kField},
            SheetRow{"colour_of_the_digits", "Tavik--SpinBox { color: rgb(200, 0, 0) }", nullptr, nullptr, kRed},
            SheetRow{"selection_colours_of_the_active_digit",
                     "Tavik--SpinBox { selection-background-color: rgb(30, 60, 200); selection-color: rgb(0, 160, 0) }",
                     nullptr, FocusIt, kBlue},
            SheetRow{"up_and_down_buttons",
                     "Tavik--SpinBox { border: 1px solid rgb(200, 0, 0) } "
                     "Tavik--SpinBox::up-button { background: rgb(0, 160, 0); width: 14px } "
                     "Tavik--SpinBox::down-button { background: rgb(30, 60, 200); width: 14px }",
                     nullptr, nullptr},
            SheetRow{"hovered_up_button",
                     "Tavik--SpinBox { border: 1px solid rgb(200, 0, 0) } "
                     "Tavik--SpinBox::up-button:hover { background: rgb(0, 160, 0) }",
                     nullptr, HoverUp},
            SheetRow{"up_and_down_arrows",
                     "Tavik--SpinBox::up-arrow { background: rgb(0, 160, 0); width: 6px; height: 4px } "
                     "Tavik--SpinBox::down-arrow { background: rgb(200, 0, 0); width: 6px; height: 4px }",
                     nullptr, nullptr},
            SheetRow{"arrow_of_a_button_that_cannot_step",
                     "Tavik--SpinBox::up-arrow:off { background: rgb(200, 0, 0); width: 6px; height: 4px }",
                     [](QAbstractSpinBox* peer, Tavik::SpinBox* spin) {
                         // The peer comes as a QAbstractSpinBox, which has no setValue(), hence
                         // the cast. The row needs 10 to be the maximum of both boxes: below it
                         // the up button could step and :off would match nothing.
                         if (peer) static_cast<QDoubleSpinBox*>(peer)->setValue(10);
                         if (spin) spin->setValue(10);
                     },
                     nullptr}),
        testing::Values(Where{"on_the_widget", SetOn::Widget}, Where{"on_a_window_around_it", SetOn::Window})),
    RowName());

}  // namespace
