/*
 * Collects the accessibility events that Qt sends out into one list, which the recorder empties
 * when it is built and again when it is destroyed. Qt's update handler is a plain function pointer
 * with no context argument, so the list is a function's static and not a member: two recorders
 * alive at once would share it. The queries scan the list in order of arrival.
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

// The event is valid only during this call, so what a test may ask for later is copied out here.
void Record(QAccessibleEvent* event) {
    TRecordedEvent e{event->type(), event->accessibleInterface(), {}, {}, {}, {}};
    if (event->type() == QAccessible::ValueChanged) e.Value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        e.Removed = update->textRemoved();
        e.Inserted = update->textInserted();
    }
    // A text update event derives from the text cursor event, so one cast serves both types; other
    // events keep the cursor at -1.
    if (event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextUpdated)
        e.Cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
    if (QAccessibleInterface* iface = event->accessibleInterface())
        e.Description = iface->text(QAccessible::Description);
    Events().push_back(e);
}

void SetActive(bool active) { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active); }

}  // namespace

TAccessibilityRecorder::TAccessibilityRecorder() {
    Events().clear();
    // Installed before the layer is switched on, so that events raised by the switch would be
    // recorded too.
    QAccessible::installUpdateHandler(Record);
    SetActive(true);
}

TAccessibilityRecorder::~TAccessibilityRecorder() {
    SetActive(false);
    // Null gives the events back to Qt's platform bridge; a handler installed before this recorder
    // is not restored.
    QAccessible::installUpdateHandler(nullptr);
    Events().clear();
}

std::vector<TRecordedEvent> TAccessibilityRecorder::Of(const QAccessibleInterface* object,
                                                       QAccessible::Event type) const {
    std::vector<TRecordedEvent> found;
    for (const TRecordedEvent& e : Events())
        if (e.Interface == object && e.Type == type) found.push_back(e);
    return found;
}

std::vector<QAccessible::Event> TAccessibilityRecorder::TypesFor(const QAccessibleInterface* object) const {
    std::vector<QAccessible::Event> types;
    for (const TRecordedEvent& e : Events())
        if (e.Interface == object) types.push_back(e.Type);
    return types;
}

// Null when no focus event has come since the last clearing.
const QAccessibleInterface* TAccessibilityRecorder::LastFocus() const {
    const QAccessibleInterface* last = nullptr;
    for (const TRecordedEvent& e : Events())
        if (e.Type == QAccessible::Focus) last = e.Interface;
    return last;
}

void TAccessibilityRecorder::Clear() { Events().clear(); }
