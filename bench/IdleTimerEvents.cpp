/*
 * Shows a window, lets it settle in an event loop, then counts timer events for the time asked
 * while an application-wide filter is in place. Both subjects share CountIdle and differ only in
 * how their window and application are set up. The focus is read before the count starts, and a
 * control without it makes the result 1 although the figures are still printed.
 */
#include "IdleTimerEvents.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QEventLoop>
#include <QMap>
#include <QTimer>
#include <cstdio>

#include "BenchPlatform.h"
#include "Frmdemo.h"
#include "PeerDemoWindow.h"
#include "TApplication.h"

namespace {

// Sees events before their receivers do and passes each one on, so the timers keep working while
// they are counted.
class TTimerEventCounter : public QObject {
public:
    explicit TTimerEventCounter(const QObject* ignored) : ignored_(ignored) {}
    int Total() const { return total_; }
    const QMap<QString, int>& ByReceiver() const { return byReceiver_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Timer && receiver != ignored_) {
            ++total_;
            // The class name tells which kind of object keeps a timer running; a first sighting
            // starts from 0.
            ++byReceiver_[QString::fromLatin1(receiver->metaObject()->className())];
        }
        return false;
    }

private:
    const QObject* ignored_;
    int total_ = 0;
    QMap<QString, int> byReceiver_;
};

// The caller owns the timer, so the counter can be told which object to ignore. The connection
// goes away with the local loop, so the same timer can serve a second run.
void RunLoopFor(int milliseconds, QTimer& stop) {
    QEventLoop loop;
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    stop.setSingleShot(true);
    stop.start(milliseconds);
    loop.exec();
}

// Settles first (activation, the first paints), then counts.
int CountIdle(const char* subject, bool focused, int seconds) {
    QTimer stop;
    RunLoopFor(500, stop);
    TTimerEventCounter counter(&stop);
    qApp->installEventFilter(&counter);
    RunLoopFor(seconds * 1000, stop);
    // The counter is a local object, so it is taken off the application before it is destroyed.
    qApp->removeEventFilter(&counter);
    std::printf("%s: %d timer events in %d s idle, control focused: %s", subject, counter.Total(), seconds,
                focused ? "yes" : "no");
    for (auto it = counter.ByReceiver().begin(); it != counter.ByReceiver().end(); ++it)
        std::printf(", %s %d", qPrintable(it.key()), it.value());
    std::printf("\n");
    return focused ? 0 : 1;
}

}  // namespace

int CountOurIdleTimerEvents(int seconds) {
    StartPlatform();
    auto* form = new TDemoForm(Application);
    form->HandleNeeded();
    ShowAndActivate(*form);
    const int result = CountIdle("ours", form->TavikSpinEdit1->Focused(), seconds);
    // Comes after the count has returned, as it destroys the form that was being watched.
    StopPlatform();
    return result;
}

int CountPeerIdleTimerEvents(int argc, char** argv, int seconds) {
    QApplication app(argc, argv);
    TPeerDemoWindow window;
    ShowAndActivate(window);
    return CountIdle("peer", window.FirstSpinBox()->hasFocus(), seconds);
}
