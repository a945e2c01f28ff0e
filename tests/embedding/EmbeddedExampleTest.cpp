// The embedded example through real Qt events: the hosted spin edit takes the focus by click and
// by Tab, hands it on to the program's widgets, steps, takes typed digits and reports every
// change to the program's label.
#include <QApplication>
#include <QTest>
#include <memory>

#include "EmbeddedWindowFixture.h"
#include "QtPrinters.h"
#include "ShowActive.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

using EmbeddedExample = EmbeddedWindowTest;

TEST_F(EmbeddedExample, AClickGivesTheHostedControlTheFocusAndItsBlueBox) {
    // The focus starts in another widget, so the blue box seen later can only come from the click.
    window->NameField()->setFocus();
    ProcessEvents();
    ASSERT_FALSE(ShowsBlueBox());
    ClickSpin();
    EXPECT_TRUE(spin->Focused());
    EXPECT_TRUE(ShowsBlueBox());
    window->NameField()->setFocus();
    ProcessEvents();
    EXPECT_FALSE(ShowsBlueBox()) << "the focus left for a widget of the program: the digit is underlined";
}

// Another window of the program activated: the hosted control keeps being the window's
// control, without the input focus, so it shows the underline, as Qt's fields drop their focus
// frame; activated again, the window gives it the focus and the box back.
TEST_F(EmbeddedExample, AWindowDeactivatedShowsTheUnderlineWithoutAnExit) {
    ClickSpin();
    ASSERT_TRUE(ShowsBlueBox());
    int enters = 0, exits = 0;
    spin->OnEnter = [&](TObject*) { ++enters; };
    spin->OnExit = [&](TObject*) { ++exits; };
    auto other = std::make_unique<QWidget>();
    ASSERT_TRUE(ShowActive(*other));
    ProcessEvents();
    EXPECT_FALSE(spin->Focused());
    EXPECT_FALSE(ShowsBlueBox());
    EXPECT_EQ(exits, 0);

    other.reset();
    ASSERT_TRUE(ShowActive(*window));
    ProcessEvents();
    EXPECT_TRUE(spin->Focused());
    EXPECT_TRUE(ShowsBlueBox());
    EXPECT_EQ(enters, 0);
}

// Walks the tab order forwards and back: name field, spin edit, OK button. Events are processed
// after each key, so that the focus change and the repaint are done before the checks.
TEST_F(EmbeddedExample, TabEntersTheHostedControlAndLeavesForTheProgramsNextWidget) {
    window->NameField()->setFocus();
    ProcessEvents();
    QTest::keyClick(window->NameField(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_TRUE(spin->Focused());
    EXPECT_TRUE(ShowsBlueBox());

    QTest::keyClick(SpinWidget(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_TRUE(window->OkButton()->hasFocus());
    EXPECT_FALSE(ShowsBlueBox());

    QTest::keyClick(window->OkButton(), Qt::Key_Backtab, Qt::ShiftModifier);
    ProcessEvents();
    EXPECT_TRUE(spin->Focused()) << "Shift+Tab comes back";
    QTest::keyClick(SpinWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ProcessEvents();
    EXPECT_TRUE(window->NameField()->hasFocus());
    EXPECT_EQ(spin->Value(), 12.5) << "Tab is no input of the control";
}

// Traces one value through three kinds of input. Up on the units takes 12.50 to 13.50, the typed 7
// makes it 17.50 and moves on to the tenths, and the button then adds 0.1 for 17.60. The label is
// the program's own, so each check also shows that the change was reported.
TEST_F(EmbeddedExample, StepsTypesAndReportsEachChangeToTheProgram) {
    ClickSpin();
    ASSERT_EQ(spin->ActiveExponent(), 0);
    QTest::keyClick(SpinWidget(), Qt::Key_Up);
    EXPECT_EQ(window->ValueLabel()->text(), "13.50");
    QTest::keyClicks(SpinWidget(), "7");
    EXPECT_EQ(window->ValueLabel()->text(), "17.50") << "the typed digit replaces the units";
    EXPECT_EQ(spin->ActiveExponent(), -1) << "and the active digit moves right";

    TTimerSpdBtn* up = Probe(spin).UpButton();
    // The button is not a Qt widget, so the click goes to the host's widget at the button's
    // centre, converted from the spin edit's coordinates.
    QTest::mouseClick(SpinWidget(), Qt::LeftButton, Qt::NoModifier,
                      SpinPoint(up->Left() + up->Width() / 2, up->Top() + up->Height() / 2));
    EXPECT_EQ(window->ValueLabel()->text(), "17.60") << "the spin button steps the tenths";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(EmbeddedExample, TheHostTakesTheSizeOfItsControlAndItsFrame) {
    const QSize hint = window->Host()->sizeHint();
    // The extra pixel leaves room for the frame, which is drawn outside the control: at left 1 and
    // 100 wide, the host needs 102.
    EXPECT_EQ(hint, QSize(spin->Left() + spin->Width() + 1, spin->Top() + spin->Height() + 1));
    EXPECT_EQ(window->Host()->size(), hint);
    EXPECT_TRUE(window->Host()->findChildren<QWidget*>().isEmpty()) << "the control is the library's, not a widget";
    EXPECT_EQ(spin->SurfaceWindowRect(),
              Rect(spin->Left(), spin->Top(), spin->Left() + spin->Width(), spin->Top() + spin->Height()));

    const int narrow = spin->Width();
    spin->SetDecimals(6);
    ProcessEvents();
    // Without this the size check below could pass on the old size, and show nothing about the
    // layout following the control.
    ASSERT_GT(spin->Width(), narrow);
    EXPECT_EQ(window->Host()->size(), QSize(spin->Left() + spin->Width() + 1, spin->Top() + spin->Height() + 1))
        << "the layout follows a control that sized itself anew";
}

}  // namespace
