// The memo's text field: Qt's own, the one native window inside a top-level window, with the
// library's key handling first (the top-level window's dialog keys and the control's key events),
// then the field's own editing for what is left.
#include <QFocusEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

#include "../Dispatch.h"
#include "../TWinControl.h"
#include "QtFonts.h"
#include "QtInput.h"
#include "QtMemo.h"
#include "QtText.h"

namespace {

// Runs a control's text field as a Qt widget and a peer that steers it. Calls from the library go
// through the peer to the widget; keys and focus changes travel the other way, from Qt's events
// through control_ to the dispatcher. Detach() cuts that second path for good, after which events
// reach only QPlainTextEdit.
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
            // A key that was used ends here and never edits the text. control_ is read again at
            // each delivery, since the key-down handler may destroy the control before its
            // characters are sent.
            if (DeliverKeyPress(static_cast<QKeyEvent*>(e), [this] { return control_; }) != TDelivery::NotUsed)
                return true;
        } else if (control_ && e->type() == QEvent::KeyRelease) {
            DeliverKeyRelease(static_cast<QKeyEvent*>(e), [this] { return control_; });
        }
        return QPlainTextEdit::event(e);
    }

    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        // Checked after Qt's own handling, so the field already has its focus state when the
        // control hears of it.
        if (!control_) return;
        TMessage m{WM_SETFOCUS, 0, 0, 0};
        DeliverWindowInput(control_, m);
    }

    void focusOutEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusOutEvent(e);
        if (!control_) return;
        TMessage m{WM_KILLFOCUS, 0, 0, 0};
        DeliverWindowInput(control_, m);
    }

private:
    TWinControl* control_;
};

class TQtMemoPeer : public IMemoPeer {
public:
    TQtMemoPeer(TWinControl* control, QWidget* parent) : widget_(new TQtMemoWidget(control, parent)) {}

    ~TQtMemoPeer() override {
        if (!widget_) return;
        // The order matters: hide() can cause a focus-out event, and with control_ already null it
        // sends no message. deleteLater() keeps the widget alive for an event handler of its own
        // that may have led here.
        widget_->Detach();
        widget_->hide();
        widget_->deleteLater();
    }

    void* NativeHandle() const override { return widget_.data(); }
    // The position is relative to the top-level window's widget, and no parent offset is added
    // here. For a memo at (5, 5) in a window whose client area starts at (10, 20), the caller must
    // pass (15, 25).
    void SetBounds(int left, int top, int width, int height) override {
        if (widget_) widget_->setGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override {
        if (widget_) widget_->setVisible(visible);
    }
    void SetEnabled(bool enabled) override {
        if (widget_) widget_->setEnabled(enabled);
    }
    // In an inactive window Qt only remembers the request; HasFocus() stays false and WM_SETFOCUS
    // comes once the window is activated.
    void SetFocus() override {
        if (widget_) widget_->setFocus(Qt::OtherFocusReason);
    }
    bool HasFocus() const override { return widget_ && widget_->hasFocus(); }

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
        // Going back to editable needs no counterpart, as setReadOnly(false) restores the full
        // editing flags.
        if (style.ReadOnly)
            widget_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        widget_->setLineWrapMode(style.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        // The bars are either on or off, never as needed, so the text area does not change size as
        // lines are added.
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

    // setPlainText() also clears the undo history and the selection, even when the text is the
    // same.
    void SetText(const std::string& text) override {
        if (widget_) widget_->setPlainText(ToQString(text));
    }

    std::string Text() const override { return widget_ ? FromQString(widget_->toPlainText()) : std::string(); }

private:
    // Qt deletes a child with its parent, so the widget may go before the peer. The pointer then
    // reads null and the methods do nothing, or return null, false or an empty string.
    QPointer<TQtMemoWidget> widget_;
};

}  // namespace

// The caller owns the peer. The handle is cast unchecked, so it must come from a QWidget pointer.
std::unique_ptr<IMemoPeer> CreateQtMemo(TWinControl* control, ITopLevelPeer& topLevel) {
    return std::make_unique<TQtMemoPeer>(control, static_cast<QWidget*>(topLevel.NativeHandle()));
}
