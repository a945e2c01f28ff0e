// A spin button of the widget held while a slot of valueChanged opens a modal box or dialog: Qt
// gives the release to the box, and the widget's press ends there. The value does not run on
// after the box is closed, and the next click steps once.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

struct Modal {
    const char* name;
    std::function<void()> open;
};

TAVIK_PRINTS_ITS_NAME(Modal)

class SpinBoxHeldButton : public FormDialogTest, public testing::WithParamInterface<Modal> {
protected:
    // Over the up button, at the top of the widget's right end.
    QPoint OverUp() const { return spin->mapTo(dialog.get(), QPoint(spin->width() - 5, 4)); }
    QWindow* Window() const { return dialog->windowHandle(); }
};

TEST_P(SpinBoxHeldButton, StopsStepping) {
    spin->setRange(0, 10000);
    spin->setValue(5);
    bool opened = false;
    QObject::connect(spin, &Tavik::SpinBox::valueChanged, [&] {
        if (std::exchange(opened, true)) return;
        // The user lets go while the box is up; then it is closed.
        QTimer::singleShot(0, [this] {
            QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, OverUp());
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        GetParam().open();
    });
    QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, OverUp());
    ASSERT_TRUE(opened);
    EXPECT_EQ(spin->value(), 6) << "the press's step";
    // Longer than the repeat delay and an interval of any keyboard setting.
    QTest::qWait(1300);
    EXPECT_EQ(spin->value(), 6) << "no step after the box";
    QTest::mouseClick(Window(), Qt::LeftButton, Qt::NoModifier, OverUp());
    EXPECT_EQ(spin->value(), 7) << "the next click steps once";
}

INSTANTIATE_TEST_SUITE_P(Modals, SpinBoxHeldButton,
                         testing::Values(Modal{"message_box",
                                               [] {
                                                   QMessageBox box(QMessageBox::Information, "Amount", "Changed");
                                                   box.exec();
                                               }},
                                         Modal{"dialog_exec",
                                               [] {
                                                   QDialog dialog;
                                                   dialog.exec();
                                               }}),
                         RowName());

}  // namespace
