/*
 * Installs a handler that copies each accessibility event into one static list, which the
 * recorder's methods filter and clear. Qt takes a plain function pointer without context, hence
 * the shared list: a second recorder alive at the same time would empty the first one's events,
 * and its destructor would end recording for both.
 */
#include "AccessibilityRecorder.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

std::vector<TRecordedEvent>& Events() {
    static std::vector<TRecordedEvent> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    TRecordedEvent e{event->type(), event->accessibleInterface(), {}, {}};
    if (event->type() == QAccessible::ValueChanged) e.Value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    // Read during the event, because the description may have changed by the time a test looks.
    if (QAccessibleInterface* iface = event->accessibleInterface())
        e.Description = iface->text(QAccessible::Description);
    Events().push_back(e);
}

void SetActive(bool active) { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active); }

}  // namespace

TAccessibilityRecorder::TAccessibilityRecorder() {
    Events().clear();
    QAccessible::installUpdateHandler(Record);
    SetActive(true);
}

TAccessibilityRecorder::~TAccessibilityRecorder() {
    SetActive(false);
    QAccessible::installUpdateHandler(nullptr);
    Events().clear();
}

std::vector<TRecordedEvent> TAccessibilityRecorder::Of(const QAccessibleInterface* object,
                                                       QAccessible::Event type) const {
    // Interfaces are compared by address and not dereferenced here.
    std::vector<TRecordedEvent> found;
    for (const TRecordedEvent& e : Events())
        if (e.Interface == object && e.Type == type) found.push_back(e);
    return found;
}

void TAccessibilityRecorder::Clear() { Events().clear(); }
