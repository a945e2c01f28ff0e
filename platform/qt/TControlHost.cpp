#include "TControlHost.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QResizeEvent>
#include <algorithm>
#include <vector>

#include "../Dispatch.h"
#include "../TApplication.h"
#include "../TWinControl.h"
#include "QtText.h"
#include "QtWindows.h"

// The hidden root: a window of the library whose widget is a child of the host, not a window of
// its own. It stands where a form stands for controls of our own forms, without a form's focus
// handling: that is the host's, so that it can hand the focus on to the program's widgets.
class THostedRoot : public TWinControl {
public:
    explicit THostedRoot(QWidget* host) : TWinControl(nullptr), host_(host) {}

    QWidget* Widget() const { return HandleAllocated() ? static_cast<QWidget*>(Peer()->NativeHandle()) : nullptr; }

protected:
    // Before the widget is first shown, so that it never appears as a window of its own.
    void PeerCreated() override { Widget()->setParent(host_); }

private:
    QWidget* host_;
};

namespace {

bool TabReaches(const TWinControl* c) { return c->TabStop() && c->CanFocus(); }

void FocusGuarded(TWinControl* c) {
    RunGuarded([c] { c->SetFocus(); });
}

}  // namespace

TControlHost::TControlHost(QWidget* parent) : QWidget(parent) {
    Application->Initialize();  // installs the library's backend over the program's qApp
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    root_ = std::make_unique<THostedRoot>(this);
    FollowHostStyle();
    RunGuarded([this] {
        root_->SetBounds(0, 0, int16_t(width()), int16_t(height()));
        root_->HandleNeeded();
    });
    if (QWidget* w = RootWidget()) w->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
}

TControlHost::~TControlHost() {
    closing_ = true;
    root_.reset();  // the hosted controls it owns go with it
}

TWinControl* TControlHost::Root() const { return root_.get(); }

QWidget* TControlHost::RootWidget() const { return root_ ? root_->Widget() : nullptr; }

QSize TControlHost::sizeHint() const {
    int right = 0, bottom = 0;
    for (int i = 0; root_ && i < root_->ControlCount(); ++i) {
        const TControl* c = root_->Controls(i);
        if (!c->Visible()) continue;
        // A framed control's frame lies one pixel outside it.
        right = std::max(right, c->Left() + c->Width() + 1);
        bottom = std::max(bottom, c->Top() + c->Height() + 1);
    }
    return QSize(right, bottom);
}

QSize TControlHost::minimumSizeHint() const { return sizeHint(); }

// The root takes the host's background colour and font, so that hosted controls that follow
// their parent look like the program around them.
void TControlHost::FollowHostStyle() {
    const QColor c = palette().color(backgroundRole());
    const QFontInfo font(this->font());
    RunGuarded([&] {
        root_->SetColor(TColor(c.red() | c.green() << 8 | c.blue() << 16));
        root_->Font()->SetName(FromQString(font.family()));
        root_->Font()->SetHeight(-font.pixelSize());
    });
}

bool TControlHost::event(QEvent* e) {
    if (root_ && (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)) FollowHostStyle();
    return QWidget::event(e);
}

void TControlHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    RunGuarded([this] { root_->SetBounds(0, 0, int16_t(width()), int16_t(height())); });
}

TWinControl* TControlHost::HostedControlOf(const QWidget* w) const {
    const QWidget* rootWidget = RootWidget();
    if (closing_ || !w || !rootWidget || w == rootWidget || !rootWidget->isAncestorOf(w)) return nullptr;
    return SurfaceControlOf(w);
}

TWinControl* TControlHost::EdgeControl(bool first) const {
    std::vector<TWinControl*> list;
    root_->GetTabOrderList(list);
    if (!first) std::reverse(list.begin(), list.end());
    auto it = std::find_if(list.begin(), list.end(), TabReaches);
    return it == list.end() ? nullptr : *it;
}

void TControlHost::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    TWinControl* target = nullptr;
    if (e->reason() == Qt::TabFocusReason)
        target = EdgeControl(true);
    else if (e->reason() == Qt::BacktabFocusReason)
        target = EdgeControl(false);
    else if (TWinControl* last = HostedControlOf(lastFocus_); last && last->CanFocus())
        target = last;
    else
        target = EdgeControl(true);
    if (target) FocusGuarded(target);
}

// The focus moved between widgets of the program: a hosted control that lost it exits, one that
// got it enters, as controls of a form do when its active control changes.
void TControlHost::FocusMoved(QWidget* old, QWidget* now) {
    TWinControl* from = HostedControlOf(old);
    TWinControl* to = HostedControlOf(now);
    if (from == to) return;
    QPointer<QWidget> target = now;
    if (to) lastFocus_ = now;
    if (from) RunGuarded([from] { from->Perform(CM_EXIT); });
    if (TWinControl* entering = HostedControlOf(target)) RunGuarded([entering] { entering->Perform(CM_ENTER); });
}

void TControlHost::MoveFocus(TWinControl* from, bool forward) {
    std::vector<TWinControl*> list;
    root_->GetTabOrderList(list);
    if (!forward) std::reverse(list.begin(), list.end());
    auto it = std::find(list.begin(), list.end(), from);
    if (it != list.end()) {
        auto next = std::find_if(it + 1, list.end(), TabReaches);
        if (next != list.end()) return FocusGuarded(*next);
    }
    if (FocusNextOutside(forward)) return;
    // Nothing outside takes the focus: round again inside.
    if (TWinControl* edge = EdgeControl(forward); edge && edge != from) FocusGuarded(edge);
}

bool TControlHost::FocusNextOutside(bool forward) {
    const auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* w = step(this); w && w != this; w = step(w)) {
        if (isAncestorOf(w) || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == window()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool TControlHost::eventFilter(QObject* watched, QEvent* e) {
    if (closing_) return QWidget::eventFilter(watched, e);
    switch (e->type()) {
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(e)->child();
            // Windows inside hosted windows are watched too.
            if (child->isWidgetType()) child->installEventFilter(this);
            updateGeometry();
            break;
        }
        case QEvent::ChildRemoved:
            updateGeometry();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->parent() == RootWidget()) updateGeometry();
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            TWinControl* control = HostedControlOf(qobject_cast<QWidget*>(watched));
            if (!tab || !control || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) break;
            intptr_t code = 0;
            RunGuarded([&] { code = control->Perform(WM_GETDLGCODE); });
            if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) break;
            MoveFocus(control, k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, e);
}
