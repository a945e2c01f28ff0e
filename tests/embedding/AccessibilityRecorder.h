// Qt's accessibility layer switched on as a screen reader would switch it on, and the events it
// hands on recorded, each with the text that a reader would fetch at once.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

struct TRecordedEvent {
    QAccessible::Event Type;
    const QAccessibleInterface* Interface;
    QVariant Value;       // of a value change
    QString Description;  // the object's description when the event came
    QString Removed;      // of a text change: the text it took away and the text it put in
    QString Inserted;
    int Cursor = -1;  // of a caret move or a text change
};

class TAccessibilityRecorder {
public:
    TAccessibilityRecorder();
    ~TAccessibilityRecorder();
    // The events of one type for one accessible object, in order.
    std::vector<TRecordedEvent> Of(const QAccessibleInterface* object, QAccessible::Event type) const;
    // The types of the events for one accessible object, in order.
    std::vector<QAccessible::Event> TypesFor(const QAccessibleInterface* object) const;
    // The object of the last focus event.
    const QAccessibleInterface* LastFocus() const;
    void Clear();
};
