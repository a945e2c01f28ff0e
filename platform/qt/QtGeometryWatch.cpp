#include "QtGeometryWatch.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {

uint64_t generation = 1;

// Sees every event of the program first; it only counts those that change where widgets lie.
class TGeometryWatch : public QObject {
public:
    explicit TGeometryWatch(QObject* application) : QObject(application) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
            case QEvent::ZOrderChange:
            case QEvent::ParentChange:
            case QEvent::WindowStateChange:
                if (object->isWidgetType()) ++generation;
                break;
            case QEvent::ChildAdded:
            case QEvent::ChildRemoved:
                if (const QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
                    ++generation;
                break;
            default: break;
        }
        return false;
    }
};

}  // namespace

uint64_t WidgetGeometryGeneration() {
    // One watch for the application that runs now; a program may make a new one later.
    static QPointer<QCoreApplication> watched;
    if (watched != QCoreApplication::instance()) {
        watched = QCoreApplication::instance();
        if (watched) watched->installEventFilter(new TGeometryWatch(watched));
        ++generation;
    }
    return generation;
}
