/*
 * Turns Qt's accessibility on for the life of an object and keeps a copy of each event that Qt's
 * update handler receives. The handler is a plain function without an object, so the list is
 * shared by the whole program: a second instance would empty the first one's events, and its end
 * would switch both off.
 */
#include "AccessibilitySwitch.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

std::vector<AccessibilitySwitch::Recorded>& Events() {
    static std::vector<AccessibilitySwitch::Recorded> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    AccessibilitySwitch::Recorded r{event->object(), event->type(), {}};
    // Only an event of this type is a QAccessibleValueChangeEvent, so the cast needs the check.
    if (event->type() == QAccessible::ValueChanged) r.Value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    Events().push_back(r);
}

void SetActive(bool active) { QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active); }

}  // namespace

AccessibilitySwitch::AccessibilitySwitch() {
    Events().clear();
    QAccessible::installUpdateHandler(Record);
    SetActive(true);
}

AccessibilitySwitch::~AccessibilitySwitch() {
    SetActive(false);
    QAccessible::installUpdateHandler(nullptr);
    Events().clear();
}

std::vector<AccessibilitySwitch::Recorded> AccessibilitySwitch::For(QObject* object) const {
    std::vector<Recorded> found;
    for (const Recorded& r : Events())
        if (r.Object == object) found.push_back(r);
    return found;
}

void AccessibilitySwitch::Clear() { Events().clear(); }
