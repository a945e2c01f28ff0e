// The repeat timer as the toolkit runs it (not the tests' manual ticks): a precise timer, so
// that the first repeat comes InitialRepeatDelay after the press, not anywhere within the 5 %
// of Qt's coarse timers.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include "SpinButtonFixture.h"
#include "WindowInput.h"

namespace {

// Which object and timer each of Qt's timer events goes to.
class TimerEvents : public QObject {
public:
    TimerEvents() { qApp->installEventFilter(this); }
    ~TimerEvents() override { qApp->removeEventFilter(this); }
    QPointer<QObject> receiver;
    int id = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Timer) {
            receiver = watched;
            id = static_cast<QTimerEvent*>(e)->timerId();
        }
        return false;
    }
};

using SpinButtonTimer = SpinButtonTest;

TEST_F(SpinButtonTimer, RepeatsOnAPreciseTimerOfTheToolkit) {
    InitialRepeatDelay = 5;
    SetTimerService(nullptr);
    TimerEvents events;
    Qt::TimerType type = Qt::CoarseTimer;
    edit->OnChange = [&](TObject*) {
        if (!events.receiver) return;  // the press's own step
        for (const QAbstractEventDispatcher::TimerInfo& t :
             QAbstractEventDispatcher::instance()->registeredTimers(events.receiver))
            if (t.timerId == events.id) type = t.timerType;
    };
    QWindow* window = TopLevelWindowOf(*edit);
    const QPoint at = WindowPointOf(*up, up->Width() / 2, up->Height() / 2);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QElapsedTimer waited;
    waited.start();
    while (edit->Value() < 2 && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    SetTimerService(&Timers());
    ASSERT_GE(edit->Value(), 2) << "the held button repeated";
    EXPECT_EQ(type, Qt::PreciseTimer);
}

}  // namespace
