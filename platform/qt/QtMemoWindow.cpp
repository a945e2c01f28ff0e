#include <QFocusEvent>
#include <QFrame>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include "../Dispatch.h"
#include "../TWinControl.h"
#include "QtFonts.h"
#include "QtInput.h"
#include "QtPeerBase.h"
#include "QtText.h"
#include "QtWindows.h"

namespace {

// Qt's text field, with the library's key handling first: the form's dialog keys and the
// control's key events, then the field's own editing for what is left.
class TQtMemoWidget : public QPlainTextEdit {
public:
    TQtMemoWidget(TWinControl* control, QWidget* parent) : QPlainTextEdit(parent), control_(control) {
        setFocusPolicy(Qt::ClickFocus);
        // A plain edit field's narrow margin, and scrolling by wheel and keys without bars.
        document()->setDocumentMargin(1);
    }

    void Detach() { control_ = nullptr; }

protected:
    bool event(QEvent* e) override {
        if (control_ && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            TMessage down = KeyMessageOf(k, true);
            DeliverMessage(control_, down);
            if (!control_ || down.WParam == 0) return true;
            for (char ch : TypedCharsOf(k)) {
                TMessage m{WM_CHAR, uint8_t(ch), down.LParam, 0};
                DeliverMessage(control_, m);
                if (!control_ || m.WParam == 0) return true;
            }
        } else if (control_ && e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) {
            TMessage up = KeyMessageOf(static_cast<QKeyEvent*>(e), false);
            DeliverMessage(control_, up);
        }
        return QPlainTextEdit::event(e);
    }

    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        if (!control_) return;
        TMessage m{WM_SETFOCUS, 0, 0, 0};
        DeliverMessage(control_, m);
    }

    void focusOutEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusOutEvent(e);
        if (!control_) return;
        TMessage m{WM_KILLFOCUS, 0, 0, 0};
        DeliverMessage(control_, m);
    }

private:
    TWinControl* control_;
};

class TQtMemoPeer : public TQtPeerBase<IMemoPeer, TQtMemoWidget> {
public:
    explicit TQtMemoPeer(const TWindowRequest& request)
        : TQtPeerBase(request.Control, new TQtMemoWidget(request.Control, ParentWidget(request))) {
        SetBounds(request.Left, request.Top, request.Width, request.Height);
    }

    void SetBounds(int left, int top, int width, int height) override { SetChildGeometry(left, top, width, height); }
    void SurfaceChanged(const TRect&) override {}
    void RequestPaint() override {
        if (widget_) widget_->viewport()->update();
    }

    void SetStyle(const TMemoStyle& style) override {
        if (!widget_) return;
        widget_->setFont(MakeQFont(style.Font));
        QPalette palette = widget_->palette();
        const auto color = [](TColorRef c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
        palette.setColor(QPalette::Base, color(style.BackColor));
        palette.setColor(QPalette::Text, color(style.TextColor));
        palette.setColor(QPalette::Window, color(style.BackColor));
        widget_->setPalette(palette);
        widget_->setReadOnly(style.ReadOnly);
        if (style.ReadOnly)
            widget_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        widget_->setLineWrapMode(style.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        widget_->setHorizontalScrollBarPolicy(style.HorizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        widget_->setVerticalScrollBarPolicy(style.VerticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (!style.Border) {
            widget_->setFrameStyle(QFrame::NoFrame);
        } else {
            widget_->setFrameStyle(style.Sunken ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
            widget_->setLineWidth(1);
            palette.setColor(QPalette::WindowText, Qt::black);
            widget_->setPalette(palette);
        }
    }

    void SetText(const std::string& text) override {
        if (widget_) widget_->setPlainText(ToQString(text));
    }

    std::string Text() const override { return widget_ ? FromQString(widget_->toPlainText()) : std::string(); }
};

}  // namespace

std::unique_ptr<IWindowPeer> CreateQtMemoWindow(const TWindowRequest& request) { return std::make_unique<TQtMemoPeer>(request); }
