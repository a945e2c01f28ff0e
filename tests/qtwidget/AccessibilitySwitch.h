// Qt's accessibility layer switched on as a screen reader switches it on, with the events it
// hands on recorded.
#pragma once

#include <QAccessible>
#include <vector>

class AccessibilitySwitch {
public:
    AccessibilitySwitch();
    ~AccessibilitySwitch();
    struct Recorded {
        QObject* Object;
        QAccessible::Event Type;
        QVariant Value;  // of a value change
    };
    // The events that came for an object, in order.
    std::vector<Recorded> For(QObject* object) const;
    void Clear();
};
