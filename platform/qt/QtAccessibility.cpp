#include "QtAccessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "../Accessibility.h"
#include "../TWinControl.h"
#include "../WindowRoot.h"
#include "QtRootWidget.h"
#include "QtText.h"

namespace {

// Assistive technology calls in from Qt at any time: nothing may be thrown back at it.
bool Describe(const TWinControl* control, TAccessibleDescription& description) {
    try {
        return control && control->HasAccessibleDescription() && control->DescribeAccessible(description);
    } catch (...) {
        return false;
    }
}

// The description in the program's language: its parts go through Qt's translation.
QString TranslatedDescription(const TAccessibleDescription& d) {
    if (d.DigitWeight.empty()) return ToQString(d.Description);
    QString weight = QCoreApplication::translate("Tavik", d.DigitWeight.c_str());
    if (weight.contains(QLatin1String("%1"))) weight = weight.arg(d.DigitPower);
    const bool digit = d.DigitValue.size() == 1 && d.DigitValue[0] >= '0' && d.DigitValue[0] <= '9';
    const QString value = digit ? ToQString(d.DigitValue) : QCoreApplication::translate("Tavik", d.DigitValue.c_str());
    return QCoreApplication::translate("Tavik", "%1, %2", "the weight of the active digit, then its value")
        .arg(weight, value);
}

QAccessible::Role RoleOf(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::SpinBox: return QAccessible::SpinBox;
    }
    return QAccessible::Client;
}

// The interfaces made for windows of the library, made when assistive technology first asks
// for them and dropped when their window goes.
QHash<const TWinControl*, QAccessible::Id>& Registered() {
    static QHash<const TWinControl*, QAccessible::Id> ids;
    return ids;
}

TQtRootWidget* RootWidgetOf(const TWinControl* control) {
    const TWindowRoot* root = control ? control->Root() : nullptr;
    return root ? static_cast<TQtRootWidget*>(root->Peer().NativeHandle()) : nullptr;
}

// The windows inside a top level that describe themselves, in tab order.
std::vector<TWinControl*> AccessibleWindows(TWinControl* top) {
    std::vector<TWinControl*> all, found;
    top->GetTabOrderList(all);
    for (TWinControl* w : all)
        if (w->HandleAllocated() && !w->Peer() && w->HasAccessibleDescription()) found.push_back(w);
    return found;
}

QAccessibleInterface* InterfaceOf(TWinControl* control);

// A window of the library: no widget of its own, so it is an interface of its own, a child of
// its top level's widget. It asks afresh on every query, so it never holds stale text.
class TQtAccessibleWindow : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    explicit TQtAccessibleWindow(TWinControl* control) : control_(control), widget_(RootWidgetOf(control)) {}

    void Forget() { control_ = nullptr; }

    bool isValid() const override { return control_ && widget_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        TAccessibleDescription d;
        return Describe(control_, d) ? RoleOf(d.Role) : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override {
        TAccessibleDescription d;
        if (!Describe(control_, d)) return QString();
        switch (t) {
            case QAccessible::Name: return ToQString(d.Name);
            case QAccessible::Value: return ToQString(d.Value);
            case QAccessible::Description: return TranslatedDescription(d);
            default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return QRect();
        const TRect r = control_->SurfaceWindowRect();
        return QRect(widget_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Our windows take the focus through the library.
        s.focusable = true;
        s.focused = control_->Focused();
        s.disabled = !control_->EnabledInTree();
        s.invisible = !control_->Showing();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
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
        return Describe(control_, d) ? QVariant(d.*field) : QVariant();
    }

    TWinControl* control_;
    QPointer<TQtRootWidget> widget_;
};

QAccessibleInterface* InterfaceOf(TWinControl* control) {
    auto& ids = Registered();
    if (const auto it = ids.constFind(control); it != ids.constEnd()) return QAccessible::accessibleInterface(*it);
    auto* iface = new TQtAccessibleWindow(control);
    ids.insert(control, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

// A top level's widget: Qt's own children (the memo's field) and then the library's windows
// that describe themselves.
class TQtAccessibleRoot : public QAccessibleWidget {
public:
    explicit TQtAccessibleRoot(TQtRootWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    int childCount() const override { return QAccessibleWidget::childCount() + int(Windows().size()); }

    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        const std::vector<TWinControl*> windows = Windows();
        return index - own < int(windows.size()) ? InterfaceOf(windows[size_t(index - own)]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0) return own;
        const std::vector<TWinControl*> windows = Windows();
        for (size_t i = 0; i < windows.size(); ++i)
            if (Registered().value(windows[i]) == QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)))
                return QAccessibleWidget::childCount() + int(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (TWinControl* w : Windows())
            if (InterfaceOf(w)->rect().contains(x, y)) return InterfaceOf(w);
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* focusChild() const override {
        for (TWinControl* w : Windows())
            if (w->Focused()) return InterfaceOf(w);
        return QAccessibleWidget::focusChild();
    }

private:
    std::vector<TWinControl*> Windows() const {
        auto* root = static_cast<TQtRootWidget*>(widget());
        TWinControl* top = root ? root->RootControl() : nullptr;
        return top ? AccessibleWindows(top) : std::vector<TWinControl*>{};
    }
};

QAccessibleInterface* CreateAccessibleRoot(const QString&, QObject* object) {
    if (auto* root = dynamic_cast<TQtRootWidget*>(object)) return new TQtAccessibleRoot(root);
    return nullptr;
}

}  // namespace

void InstallQtAccessibility() { QAccessible::installFactory(CreateAccessibleRoot); }

void RemoveQtAccessibility() { QAccessible::removeFactory(CreateAccessibleRoot); }

void NotifyQtAccessibility(const TWinControl& control, TAccessibleChange change) {
    auto* window = const_cast<TWinControl*>(&control);
    if (change == TAccessibleChange::Destroyed) {
        if (const auto it = Registered().find(window); it != Registered().end()) {
            const QAccessible::Id id = *it;
            Registered().erase(it);
            if (auto* iface = static_cast<TQtAccessibleWindow*>(QAccessible::accessibleInterface(id))) iface->Forget();
            QAccessible::deleteAccessibleInterface(id);
        }
        return;
    }
    // Nothing is built while no assistive technology listens.
    if (!QAccessible::isActive() || control.Peer() || !control.HasAccessibleDescription() || !RootWidgetOf(&control)) return;
    QAccessibleInterface* iface = InterfaceOf(window);
    switch (change) {
        case TAccessibleChange::Value: {
            TAccessibleDescription d;
            if (!Describe(&control, d)) return;
            QAccessibleValueChangeEvent event(iface, d.CurrentValue);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Description: {
            QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Focus: {
            QAccessibleEvent event(iface, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Destroyed:
            break;
    }
}
