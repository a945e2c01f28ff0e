#include "QuickSpinBoxAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <algorithm>
#include <cmath>
#include <functional>
#include <QMetaType>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <utility>
#include <QtQml/qqml.h>

#include "Accessibility.h"
#include "Dispatch.h"
#include "QuickSpinBox.h"
#include "TTavikSpinEdit.h"
#include "qt/QtAccessibility.h"
#include "qt/QtText.h"

namespace {

// Qt Quick's Accessible attached type, by the name its QML registration gives it.
QObject* AccessibleAttached(QObject* item, bool create) {
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!type) return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, type), create);
}

// Assistive technology calls in at any time: nothing may be thrown back at it.
bool Describe(const TQuickSpinBox* item, TAccessibleDescription& description) {
    const TTavikSpinEdit* control = item ? item->Control() : nullptr;
    try {
        return control && control->DescribeAccessible(description);
    } catch (...) {
        return false;
    }
}

class TQuickSpinBoxAccessible : public QAccessibleObject,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleActionInterface {
public:
    explicit TQuickSpinBoxAccessible(TQuickSpinBox* item) : QAccessibleObject(item) {}

    TQuickSpinBox* Item() const { return static_cast<TQuickSpinBox*>(object()); }

    bool isValid() const override { return QAccessibleObject::isValid() && Item()->Control(); }
    QWindow* window() const override { return Item()->window(); }

    // The nearest ancestor in Qt Quick's accessible tree, or the window.
    QAccessibleInterface* parent() const override {
        const QQuickWindow* window = Item()->window();
        for (QQuickItem* p = Item()->parentItem(); p; p = p->parentItem()) {
            if (window && p == window->contentItem()) return QAccessible::queryAccessibleInterface(Item()->window());
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p)) return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override { return QAccessible::SpinBox; }

    QString text(QAccessible::Text t) const override {
        TAccessibleDescription d;
        const bool described = Describe(Item(), d);
        switch (t) {
            case QAccessible::Name: {
                const QObject* attached = AccessibleAttached(Item(), false);
                const QString name = attached ? attached->property("name").toString() : QString();
                return name.isEmpty() && described ? ToQString(d.Name) : name;
            }
            case QAccessible::Value: return described ? ToQString(d.Value) : QString();
            case QAccessible::Description: {
                const QObject* attached = AccessibleAttached(Item(), false);
                const QString own = attached ? attached->property("description").toString() : QString();
                if (!own.isEmpty()) return own;
                return described ? TranslatedAccessibleDescription(d) : QString();
            }
            default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const QQuickItem* item = Item();
        if (!item->window() || !item->isVisible()) return QRect();
        const QPointF at = item->mapToGlobal(QPointF(0, 0));
        return QRect(at.toPoint(), QSize(int(item->width()), int(item->height())));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        const QQuickItem* item = Item();
        s.focusable = item->activeFocusOnTab();
        s.focused = item->hasActiveFocus();
        s.disabled = !item->isEnabled();
        s.invisible = !item->isVisible() || !item->window() || !item->window()->isVisible();
        s.editable = Item()->editable();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }

    QVariant currentValue() const override { return Field(&TAccessibleDescription::CurrentValue); }
    QVariant maximumValue() const override { return Field(&TAccessibleDescription::MaximumValue); }
    QVariant minimumValue() const override { return Field(&TAccessibleDescription::MinimumValue); }
    QVariant minimumStepSize() const override { return Field(&TAccessibleDescription::Step); }
    // Assistive technology acts as the user does: the control takes a value as a typed one (refused
    // while the item is not editable) and steps as its buttons do.
    void setCurrentValue(const QVariant& value) override {
        bool number = false;
        const double v = value.toDouble(&number);
        if (number && std::isfinite(v)) OnControl([&](TTavikSpinEdit& c) { c.SetAccessibleValue(v); });
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == increaseAction() || name == decreaseAction()) {
            const bool up = name == increaseAction();
            OnControl([&](TTavikSpinEdit& c) { c.StepAccessible(up); });
        } else if (name == setFocusAction()) {
            Item()->forceActiveFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text as shown, the caret at the active digit; no selection of its own.
    QString text(int startOffset, int endOffset) const override {
        int caret = -1;
        const QString shown = Shown(caret);
        const int from = std::clamp(startOffset, 0, int(shown.size()));
        const int to = endOffset < 0 ? int(shown.size()) : std::clamp(endOffset, from, int(shown.size()));
        return shown.mid(from, to - from);
    }
    int characterCount() const override {
        int caret = -1;
        return int(Shown(caret).size());
    }
    int cursorPosition() const override {
        int caret = -1;
        Shown(caret);
        return std::max(caret, 0);
    }
    // The caret put on a digit (a braille display's routing key) makes it the active one.
    void setCursorPosition(int position) override {
        OnControl([&](TTavikSpinEdit& c) { c.SetAccessibleCaret(position); });
    }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString Shown(int& caret) const {
        TAccessibleDescription d;
        caret = -1;
        if (!Describe(Item(), d)) return QString();
        caret = d.Caret;
        return ToQString(d.Value);
    }
    void OnControl(const std::function<void(TTavikSpinEdit&)>& f) const {
        if (TTavikSpinEdit* control = Item()->Control()) RunGuarded([&] { f(*control); });
    }
    QVariant Field(double TAccessibleDescription::*field) const {
        TAccessibleDescription d;
        return Describe(Item(), d) ? QVariant(d.*field) : QVariant();
    }
};

QAccessibleInterface* CreateQuickSpinBoxAccessible(const QString&, QObject* object) {
    // Asked for every class of the object, the QML engine's own subclass first.
    if (auto* item = qobject_cast<TQuickSpinBox*>(object)) return new TQuickSpinBoxAccessible(item);
    return nullptr;
}

}  // namespace

void InstallQuickSpinBoxAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(CreateQuickSpinBoxAccessible);
        return true;
    }();
    (void)installed;
}

namespace {

void MakeAccessible(QQuickItem* item) {
    QObject* attached = AccessibleAttached(item, true);
    if (!attached) return;
    if (attached->property("role").toInt() == QAccessible::NoRole)
        attached->setProperty("role", int(QAccessible::SpinBox));
    // The control announces its value itself (the text, then the value); the attached object's
    // own announcement would come twice.
    QObject::disconnect(item, SIGNAL(valueChanged()), attached, SLOT(valueChanged()));
}

// The items offered while no assistive technology listened, made accessible when one starts.
class TWaitingItems : public QAccessible::ActivationObserver {
public:
    TWaitingItems() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        for (QQuickItem* item : std::exchange(FItems, {})) MakeAccessible(item);
    }
    void Add(QQuickItem* item) { FItems.insert(item); }
    void Remove(QQuickItem* item) { FItems.remove(item); }

private:
    QSet<QQuickItem*> FItems;
};

TWaitingItems& Waiting() {
    static TWaitingItems* items = new TWaitingItems;  // an observer for the process's life
    return *items;
}

}  // namespace

void OfferQuickItemToAccessibility(QQuickItem* item) {
    if (QAccessible::isActive())
        MakeAccessible(item);
    else
        Waiting().Add(item);
}

void WithdrawQuickItemFromAccessibility(QQuickItem* item) { Waiting().Remove(item); }
