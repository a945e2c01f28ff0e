#include "QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "../Accessibility.h"
#include "../TWinControl.h"
#include "QtText.h"
#include "QtWindows.h"

namespace {

// Whether the object is the window of a control that describes itself. Qt asks this of every
// widget it shows, so it builds no description.
bool DescribesItself(const QObject* object) {
    const TWinControl* control = SurfaceControlOf(object);
    return control && control->HasAccessibleDescription();
}

// Assistive technology calls in from Qt at any time: nothing may be thrown back at it.
bool Describe(const QObject* object, TAccessibleDescription& description) {
    try {
        const TWinControl* control = SurfaceControlOf(object);
        return control && control->DescribeAccessible(description);
    } catch (...) {
        return false;
    }
}

QAccessible::Role RoleOf(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::SpinBox: return QAccessible::SpinBox;
    }
    return QAccessible::Client;
}

// A window that describes itself. It asks afresh on every query, so it never holds stale text
// and builds a description only when one is asked for; it turns invalid once its control is
// gone.
class TQtAccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TQtAccessibleControl(QWidget* widget) : QAccessibleWidget(widget) {}

    bool isValid() const override { return QAccessibleWidget::isValid() && DescribesItself(object()); }

    QAccessible::Role role() const override {
        TAccessibleDescription d;
        return Describe(object(), d) ? RoleOf(d.Role) : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        TAccessibleDescription d;
        if (!Describe(object(), d)) return QAccessibleWidget::text(t);
        switch (t) {
            case QAccessible::Name: {
                // A name the program gave the widget itself comes first, as for Qt's own widgets.
                const QString given = widget()->accessibleName();
                return given.isEmpty() ? ToQString(d.Name) : given;
            }
            case QAccessible::Value: return ToQString(d.Value);
            case QAccessible::Description: return ToQString(d.Description);
            default: return QAccessibleWidget::text(t);
        }
    }

    // Our windows take the focus through the library, whatever Qt's focus policy says.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Field(&TAccessibleDescription::CurrentValue); }
    QVariant maximumValue() const override { return Field(&TAccessibleDescription::MaximumValue); }
    QVariant minimumValue() const override { return Field(&TAccessibleDescription::MinimumValue); }
    QVariant minimumStepSize() const override { return Field(&TAccessibleDescription::Step); }
    // The value changes only through the control's own input.
    void setCurrentValue(const QVariant&) override {}

private:
    QVariant Field(double TAccessibleDescription::*field) const {
        TAccessibleDescription d;
        return Describe(object(), d) ? QVariant(d.*field) : QVariant();
    }
};

QAccessibleInterface* CreateAccessibleControl(const QString&, QObject* object) {
    if (!object->isWidgetType() || !DescribesItself(object)) return nullptr;
    return new TQtAccessibleControl(static_cast<QWidget*>(object));
}

}  // namespace

void InstallQtAccessibility() { QAccessible::installFactory(CreateAccessibleControl); }

void RemoveQtAccessibility() { QAccessible::removeFactory(CreateAccessibleControl); }

void NotifyQtAccessibility(const TWinControl& control, TAccessibleChange change) {
    if (!QAccessible::isActive() || !control.Peer()) return;
    auto* widget = static_cast<QWidget*>(control.Peer()->NativeHandle());
    TAccessibleDescription d;
    if (!widget || !Describe(widget, d)) return;
    switch (change) {
        case TAccessibleChange::Value: {
            QAccessibleValueChangeEvent event(widget, d.CurrentValue);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Description: {
            QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
    }
}
