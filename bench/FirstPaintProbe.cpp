#include "FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

// The process's resident set in bytes, from /proc.
long long ResidentBytes() {
    // Both stay 0 if the file can't be opened. The second field counts resident pages, so 5000
    // pages of 4096 bytes give 20480000.
    long long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &size, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

bool Stays() { return std::getenv("TAVIK_FIRST_PAINT_STAY") != nullptr; }

void ReportAndEnd() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%lld %lld\n", ns, ResidentBytes());
    if (const char* fd = std::getenv("TAVIK_FIRST_PAINT_FD"))
        (void)!write(std::atoi(fd), text, size_t(length));
    else
        (void)!write(STDOUT_FILENO, text, size_t(length));
    if (!Stays()) _exit(0);
}

class TFirstPaintFilter : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (reported_ || event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(object);
        painted_.insert(widget);
        if (!checkPending_) {
            // After the paint pass that is under way, with its flush; once a pass, so that a
            // window of many widgets costs the probe no more than a look at each.
            checkPending_ = true;
            QPointer<QWidget> window = widget->window();
            QMetaObject::invokeMethod(
                qApp,
                [this, window] {
                    checkPending_ = false;
                    if (!reported_ && window && Complete(window)) {
                        reported_ = true;
                        ReportAndEnd();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool Complete(QWidget* window) const {
        if (!painted_.contains(window) && !Covered(window)) return false;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && !painted_.contains(child) && !Covered(child)) return false;
        return true;
    }

    // Qt paints no widget that an opaque child covers whole (the widget of a Tavik::SpinBox is
    // covered by the host inside it).
    static bool Covered(const QWidget* widget) {
        for (const QObject* object : widget->children()) {
            const auto* child = qobject_cast<const QWidget*>(object);
            if (child && child->isVisible() && !child->isWindow() && child->testAttribute(Qt::WA_OpaquePaintEvent) &&
                child->geometry().contains(widget->rect()))
                return true;
        }
        return false;
    }

    QSet<QWidget*> painted_;
    bool checkPending_ = false;
    bool reported_ = false;
};

}  // namespace

void WatchForFirstCompletePaint() {
    qApp->installEventFilter(new TFirstPaintFilter);
    if (Stays()) QApplication::setCursorFlashTime(0);
}
