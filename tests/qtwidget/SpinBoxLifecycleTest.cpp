// The library under the widgets needs no call of the program: it starts with the first widget
// over the program's QApplication and stops while that QApplication is destroyed, whether the
// widgets went before it or are still there; a later QApplication starts it again. Each test is
// a program's life of its own, with its own QApplication (the sanitizer build checks that
// nothing is left or touched after its end).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QTest>
#include <Tavik/SpinBox>
#include <memory>

#include "TApplication.h"

namespace {

// A QApplication as a program's main makes it.
std::unique_ptr<QApplication> StartProgram() {
    static int argc = 1;
    static char name[] = "lifecycle";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// A dialog with a spin box that takes one step from a real key press.
void UseADialog() {
    QDialog dialog;
    auto* form = new QFormLayout(&dialog);
    auto* spin = new Tavik::SpinBox;
    form->addRow("&Amount", spin);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(spin->text(), "1.00");
}

TEST(SpinBoxLifecycle, TheLibraryStartsWithTheFirstWidgetAndStopsWithTheApplication) {
    auto app = StartProgram();
    EXPECT_FALSE(Application->Initialized());
    UseADialog();
    UseADialog();  // a dialog opened again, after the first was gone
    EXPECT_TRUE(Application->Initialized()) << "kept for the next widget while the program runs";
    app.reset();
    EXPECT_FALSE(Application->Initialized());
}

// Deletes the widget from a routine of the QApplication's end that runs after the library's.
Tavik::SpinBox* leftOver = nullptr;
void DeleteLeftOver() {
    EXPECT_FALSE(Application->Initialized()) << "the library stopped first";
    delete leftOver;
    leftOver = nullptr;
}

TEST(SpinBoxLifecycle, AWidgetStillThereAtTheEndLetsGoOfTheLibrary) {
    auto app = StartProgram();
    qAddPostRoutine(DeleteLeftOver);  // routines run last added first
    leftOver = new Tavik::SpinBox;
    leftOver->setValue(5);
    leftOver->show();
    (void)QTest::qWaitForWindowExposed(leftOver);
    app.reset();
    EXPECT_EQ(leftOver, nullptr);
}

TEST(SpinBoxLifecycle, ALaterApplicationStartsTheLibraryAgain) {
    for (int i = 0; i < 2; ++i) {
        auto app = StartProgram();
        UseADialog();
    }
    EXPECT_FALSE(Application->Initialized());
}

}  // namespace
