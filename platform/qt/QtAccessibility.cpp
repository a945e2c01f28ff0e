#include "QtAccessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

#include "Accessibility.h"
#include "Dispatch.h"
#include "TWinControl.h"
#include "TWindowRoot.h"
#include "TabOrder.h"
#include "QtAccessibleSpinParts.h"
#include "QtAtSpi.h"
#include "QtRootWidget.h"
#include "QtText.h"

namespace {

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
    GetTabOrderList(*top, all);
    for (TWinControl* w : all)
        if (w->HandleAllocated() && !w->Peer() && w->HasAccessibleDescription()) found.push_back(w);
    return found;
}

QAccessibleInterface* InterfaceOf(TWinControl* control);

// A window of the library: no widget of its own, so it is an interface of its own, a child of
// its top level's widget. It asks afresh on every query, so it never holds stale text.
class TQtAccessibleWindow : public QAccessibleInterface,
                            public TQtAccessibleSpinParts,
                            public QAccessibleActionInterface {
public:
    explicit TQtAccessibleWindow(TWinControl* control) : FControl(control), FWidget(RootWidgetOf(control)) {}
    // Both the interface's texts and the text interface's ranges.
    using TQtAccessibleSpinParts::text;

    void Forget() { FControl = nullptr; }

    bool isValid() const override { return FControl && FWidget; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FWidget ? FWidget->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return FWidget ? QAccessible::queryAccessibleInterface(FWidget.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::Role role() const override {
        TAccessibleDescription d;
        return DescribeAccessibleWindow(FControl, d) ? RoleOf(d.Role) : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override {
        TAccessibleDescription d;
        if (!DescribeAccessibleWindow(FControl, d)) return QString();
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
        const TRect r = FControl->SurfaceWindowRect();
        return QRect(FWidget->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Our windows take the focus through the library.
        s.focusable = true;
        s.focused = FControl->Focused();
        s.disabled = !FControl->EnabledInTree();
        s.invisible = !FControl->Showing();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (!isValid()) return nullptr;
        switch (type) {
            case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
            case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
            default: return nullptr;
        }
    }

    // Focus, as Qt's widgets offer it, and the steps.
    QStringList actionNames() const override {
        QStringList names;
        if (isValid() && FControl->CanFocus()) names << setFocusAction();
        return names + StepActionNames();
    }
    void doAction(const QString& name) override {
        if (!isValid() || DoStepAction(name)) return;
        if (name == setFocusAction() && FControl->CanFocus()) RunGuarded([this] { FControl->SetFocus(); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    TWinControl* DescribedWindow() const override { return FControl; }

private:
    TWinControl* FControl;
    QPointer<TQtRootWidget> FWidget;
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

// The widgets that stand in for windows of the library, both ways round.
struct TStandIns {
    QHash<const TWinControl*, QPointer<QWidget>> widgets;
    QHash<const QObject*, TWinControl*> windows;
    QHash<const QObject*, IQtAccessibleFace*> faces;
};

TStandIns& StandIns() {
    static TStandIns standIns;
    return standIns;
}

// The objects with interfaces of their own that stand for windows (SetQtAccessibleObject).
QHash<const TWinControl*, QPointer<QObject>>& AccessibleObjects() {
    static QHash<const TWinControl*, QPointer<QObject>> objects;
    return objects;
}

// A label's text as read out: "&&" is an ampersand, a single "&" marks the mnemonic.
QString WithoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out.append(text[i]);
    }
    return out;
}

// The text of the label whose buddy the widget is, anywhere in its window (a QFormLayout's row
// label, say).
QString BuddyCaption(const QWidget* widget) {
    for (const QLabel* label : widget->window()->findChildren<QLabel*>())
        if (label->buddy() == widget) return WithoutMnemonics(label->text());
    return QString();
}

// The caption of the nearest label above the widget that overlaps it horizontally, in the same
// parent: the rule the library's windows follow among their own labels.
QString CaptionAboveWidget(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent) return QString();
    const QRect g = widget->geometry();
    const QLabel* nearest = nullptr;
    for (const QObject* child : parent->children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (!label || label->isHidden() || label->text().isEmpty()) continue;
        const QRect l = label->geometry();
        const bool above = l.y() + l.height() <= g.y();
        const bool overlaps = l.x() < g.x() + g.width() && g.x() < l.x() + l.width();
        if (above && overlaps && (!nearest || l.y() + l.height() > nearest->y() + nearest->height())) nearest = label;
    }
    return nearest ? WithoutMnemonics(nearest->text()) : QString();
}

// A widget that stands in for one window: the widget's own interface (its place in Qt's tree,
// its focus and geometry), with the window's role and description, the face's text, value and
// steps, and no children.
class TQtAccessibleStandIn : public QAccessibleWidget, public TQtAccessibleSpinParts {
public:
    explicit TQtAccessibleStandIn(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}
    using TQtAccessibleSpinParts::text;

    QAccessible::Role role() const override {
        TAccessibleDescription d;
        return DescribeAccessibleWindow(Window(), d) ? RoleOf(d.Role) : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        TAccessibleDescription d;
        const bool described = DescribeAccessibleWindow(Window(), d);
        switch (t) {
            case QAccessible::Name: {
                QString name = widget()->accessibleName();
                if (name.isEmpty()) name = BuddyCaption(widget());
                if (name.isEmpty()) name = CaptionAboveWidget(widget());
                if (name.isEmpty() && described) name = ToQString(d.Name);
                return name;
            }
            case QAccessible::Value: {
                int caret = -1;
                return Shown(caret);
            }
            case QAccessible::Description:
                return described && !d.Description.empty() ? TranslatedDescription(d) : QAccessibleWidget::text(t);
            default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() + StepActionNames(); }
    void doAction(const QString& name) override {
        if (!DoStepAction(name)) QAccessibleWidget::doAction(name);
    }

protected:
    TWinControl* DescribedWindow() const override { return Window(); }
    IQtAccessibleFace* Face() const override { return Window() ? StandIns().faces.value(object(), nullptr) : nullptr; }

private:
    // Looked up on every query: the window may have gone before the widget.
    TWinControl* Window() const { return StandIns().windows.value(object(), nullptr); }
};

// The text each window's interface last told, for the text a change takes away.
QHash<const TWinControl*, QString>& TextTold() {
    static QHash<const TWinControl*, QString> told;
    return told;
}

QString TextOf(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// A window's announcement on what Qt knows it by: the widget that stands in for it, or its own
// accessible interface.
void Announce(QAccessibleInterface* iface, const TWinControl& control, TAccessibleChange change) {
    const QString text = TextOf(iface);
    const QString before = TextTold().value(&control);
    TextTold().insert(&control, text);
    switch (change) {
        case TAccessibleChange::Value: {
            // The text first, as a line edit tells it, then the value, which a reader speaks.
            TAccessibleDescription d;
            if (!DescribeAccessibleWindow(&control, d)) return;
            QAccessibleTextUpdateEvent edit(iface, 0, before, text);
            QAccessible::updateAccessibility(&edit);
            QAccessibleValueChangeEvent event(iface, d.CurrentValue);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Caret: {
            QAccessibleTextInterface* t = iface->textInterface();
            QAccessibleTextCursorEvent event(iface, t ? t->cursorPosition() : 0);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Description: {
            if (TellAtSpiDescription(iface, iface->text(QAccessible::Description))) break;
            QAccessibleEvent event(iface, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Focus: {
            QAccessibleEvent event(iface, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
            break;
        }
        case TAccessibleChange::Destroyed: break;
    }
}

// The window whose focus waits to be told.
const TWinControl*& FocusToTell() {
    static const TWinControl* window = nullptr;
    return window;
}

// Qt tells the focus of the top level's widget once the focus-in that moved the library's focus
// has been handled, and a screen reader takes the last focus it hears: the window's own is told
// when the loop is next idle, if it still has the focus then.
void TellFocusLater(const TWinControl& control) {
    const bool queued = FocusToTell() != nullptr;
    FocusToTell() = &control;
    if (queued || !QCoreApplication::instance()) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            TWinControl* window = const_cast<TWinControl*>(std::exchange(FocusToTell(), nullptr));
            if (!window || !QAccessible::isActive() || !window->Focused() || !RootWidgetOf(window)) return;
            Announce(InterfaceOf(window), *window, TAccessibleChange::Focus);
        },
        Qt::QueuedConnection);
}

QAccessibleInterface* CreateAccessibleRoot(const QString&, QObject* object) {
    if (StandIns().windows.contains(object)) return new TQtAccessibleStandIn(static_cast<QWidget*>(object));
    if (auto* root = dynamic_cast<TQtRootWidget*>(object)) return new TQtAccessibleRoot(root);
    return nullptr;
}

}  // namespace

void InstallQtAccessibility() { QAccessible::installFactory(CreateAccessibleRoot); }

void RemoveQtAccessibility() { QAccessible::removeFactory(CreateAccessibleRoot); }

void SetQtAccessibleStandIn(const TWinControl& control, QWidget* widget, IQtAccessibleFace* face) {
    TStandIns& standIns = StandIns();
    if (const QPointer<QWidget> old = standIns.widgets.take(&control)) {
        standIns.windows.remove(old.data());
        standIns.faces.remove(old.data());
    }
    if (!widget) return;
    standIns.widgets.insert(&control, widget);
    standIns.windows.insert(widget, const_cast<TWinControl*>(&control));
    if (face) standIns.faces.insert(widget, face);
}

void SetQtAccessibleObject(const TWinControl& control, QObject* object) {
    if (object)
        AccessibleObjects().insert(&control, object);
    else
        AccessibleObjects().remove(&control);
}

void NotifyQtAccessibility(const TWinControl& control, TAccessibleChange change) {
    auto* window = const_cast<TWinControl*>(&control);
    if (change == TAccessibleChange::Destroyed) {
        SetQtAccessibleStandIn(control, nullptr);
        AccessibleObjects().remove(window);
        TextTold().remove(window);
        if (FocusToTell() == window) FocusToTell() = nullptr;
        if (const auto it = Registered().find(window); it != Registered().end()) {
            const QAccessible::Id id = *it;
            Registered().erase(it);
            if (auto* iface = static_cast<TQtAccessibleWindow*>(QAccessible::accessibleInterface(id))) iface->Forget();
            QAccessible::deleteAccessibleInterface(id);
        }
        return;
    }
    if (!QAccessible::isActive()) return;
    QObject* standIn = StandIns().widgets.value(window);
    if (!standIn) standIn = AccessibleObjects().value(window);
    if (standIn) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(standIn);
        if (!iface) return;
        // Qt tells the focus of the widget itself; the text it has then is what a change takes away.
        if (change == TAccessibleChange::Focus)
            TextTold().insert(window, TextOf(iface));
        else
            Announce(iface, control, change);
        return;
    }
    // Nothing is built while no assistive technology listens.
    if (control.Peer() || !control.HasAccessibleDescription() || !RootWidgetOf(&control)) return;
    if (change == TAccessibleChange::Focus) {
        TextTold().insert(window, TextOf(InterfaceOf(window)));
        TellFocusLater(control);
        return;
    }
    Announce(InterfaceOf(window), control, change);
}

QString TranslatedAccessibleDescription(const TAccessibleDescription& description) {
    return TranslatedDescription(description);
}
