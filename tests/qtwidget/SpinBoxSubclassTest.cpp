// stepBy() and stepEnabled() are virtual, as QAbstractSpinBox's: a subclass that overrides them
// takes over every step of the user's input and of stepUp() and stepDown(), checked on the
// widget and on a QDoubleSpinBox subclass alike.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "FormDialogFixture.h"

namespace {

// Records the steps asked for and lets only the way up through.
template <class Base>
class UpOnly : public Base {
public:
    using Base::Base;
    void stepBy(int steps) override {
        asked.push_back(steps);
        Base::stepBy(steps);
    }
    std::vector<int> asked;

protected:
    typename Base::StepEnabled stepEnabled() const override { return Base::StepUpEnabled; }
};

template <class Box>
std::vector<int> StepsOf(QWidget& window) {
    auto* box = new UpOnly<Box>(&window);
    box->setMaximum(1000);
    box->setValue(500);
    box->show();
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_PageUp);
    QTest::keyClick(box, Qt::Key_Down);  // not enabled
    QTest::keyClick(box, Qt::Key_PageDown);
    const QPointF at(5, 5);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    box->stepDown();  // a program's call is no input: not asked whether it may
    EXPECT_EQ(box->value(), 500 + 1 + 10 + 10 + 1 - 1);
    return box->asked;
}

TEST(SpinBoxSubclass, TakesOverTheStepsAsQAbstractSpinBoxsDoes) {
    QWidget window;
    const std::vector<int> expected{1, 10, 10, 1, -1};
    EXPECT_EQ(StepsOf<Tavik::SpinBox>(window), expected);
    EXPECT_EQ(StepsOf<QDoubleSpinBox>(window), expected);
}

}  // namespace
