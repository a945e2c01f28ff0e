#include "QuickSpinBoxAccessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QMetaType>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <utility>
#include <QtQml/qqml.h>

#include "Accessibility.h"
#include "QuickSpinBox.h"
#include "TTavikSpinEdit.h"
#include "qt/QtAccessibility.h"
#include "qt/QtAccessibleSpinParts.h"
#include "qt/QtText.h"

namespace {

// Qt Quick's Accessible attached type, by the name its QML registration gives it.
QObject* AccessibleAttached(QObject* item, bool create) {
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!type) return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, type), create);
}

// The value, the text and the steps are the library's windows' own (assistive technology acts as
// the user does: a value set as a typed one, refused while the item is not editable, steps as the
// buttons make, the caret put on a digit making it the active one); the rest is the item's.
class TQuickSpinBoxAccessible : public QAccessibleObject,
                                public TQtAccessibleSpinParts,
                                public QAccessibleActionInterface {
public:
    explicit TQuickSpinBoxAccessible(TQuickSpinBox* item) : QAccessibleObject(item) {}
    // Both the interface's texts and the text interface's ranges.
    using TQtAccessibleSpinParts::text;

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
        const bool described = DescribeAccessibleWindow(DescribedWindow(), d);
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

    QStringList actionNames() const override { return StepActionNames() << setFocusAction(); }
    void doAction(const QString& name) override {
        if (!DoStepAction(name) && name == setFocusAction()) Item()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    TWinControl* DescribedWindow() const override { return Item() ? Item()->Control() : nullptr; }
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
