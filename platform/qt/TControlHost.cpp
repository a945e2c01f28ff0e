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
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

TControlHost::~TControlHost() {
    // The focus moves on while the widgets go, and Qt would only let go of the connection once
    // the host is no more than a QObject.
    disconnect(focusWatch_);
    closing_ = true;
    root_.reset();  // the hosted controls it owns go with it
}

TWinControl* TControlHost::Root() const { return root_.get(); }

QWidget* TControlHost::RootWidget() const { return root_ ? root_->Widget() : nullptr; }

// Only what the controls decide themselves counts: a control aligned to the host's edges takes
// its size across from the host, so counting it would make the host grow after it without end.
QSize TControlHost::sizeHint() const {
    int right = 0, bottom = 0;
    int besideWidth = 0, stackedHeight = 0;  // of the controls aligned left or right, top or bottom
    for (int i = 0; root_ && i < root_->ControlCount(); ++i) {
        const TControl* c = root_->Controls(i);
        if (!c->Visible()) continue;
        switch (c->Align()) {
            case alNone:
                // A framed control's frame lies one pixel outside it.
                right = std::max(right, c->Left() + c->Width() + 1);
                bottom = std::max(bottom, c->Top() + c->Height() + 1);
                break;
            case alTop:
            case alBottom:
                stackedHeight += c->Height();
                break;
            case alLeft:
            case alRight:
                besideWidth += c->Width();
                break;
            case alClient:  // takes what the others leave
                break;
        }
    }
    return QSize(std::max(right, besideWidth), std::max(bottom, stackedHeight));
}

QSize TControlHost::minimumSizeHint() const { return sizeHint(); }

// A host whose controls are aligned to its edges takes the room the program's layout gives it
// in the direction they fill; otherwise it keeps the size of its controls.
void TControlHost::FollowAlignment() {
    bool fillsWidth = false, fillsHeight = false;
    for (int i = 0; root_ && i < root_->ControlCount(); ++i) {
        const TControl* c = root_->Controls(i);
        if (!c->Visible()) continue;
        const TAlign align = c->Align();
        fillsWidth = fillsWidth || align == alTop || align == alBottom || align == alClient;
        fillsHeight = fillsHeight || align == alLeft || align == alRight || align == alClient;
    }
    const QSizePolicy policy(fillsWidth ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                             fillsHeight ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    if (policy != sizePolicy()) setSizePolicy(policy);
    updateGeometry();
}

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
    // Hiding the focused hosted window while the host goes hands the focus to the host itself.
    if (closing_) return;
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
// got it enters, as controls of a form do when its active control changes. The host hands the
// focus it gets on to a control while Qt is still moving it to the host, so Qt reports the move
// into the host after the move on to the control: which control has entered is kept here, not
// taken from Qt's report of where the focus came from.
void TControlHost::FocusMoved(QWidget* now) {
    TWinControl* from = HostedControlOf(entered_);
    TWinControl* to = HostedControlOf(now);
    if (from == to) return;
    QPointer<QWidget> target = now;
    entered_ = nullptr;
    if (to) lastFocus_ = now;
    if (from) RunGuarded([from] { from->Perform(CM_EXIT); });
    // An OnExit handler that moved the focus on has entered the control it moved it to.
    if (!target || entered_ || QApplication::focusWidget() != target) return;
    if (TWinControl* entering = HostedControlOf(target)) {
        entered_ = target;
        RunGuarded([entering] { entering->Perform(CM_ENTER); });
    }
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
            FollowAlignment();
            break;
        }
        case QEvent::ChildRemoved:
            FollowAlignment();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched->parent() == RootWidget()) FollowAlignment();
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
