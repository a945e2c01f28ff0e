// The memo's text field: Qt's own, the one native window inside a top-level window, with the
// library's key handling first (the top-level window's dialog keys and the control's key events),
// then the field's own editing for what is left.
#include <QFocusEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

#include "Dispatch.h"
#include "TWinControl.h"
#include "QtFonts.h"
#include "QtInput.h"
#include "QtMemo.h"
#include "QtText.h"
#include "QtWidgetPeer.h"

namespace {

// Joins a QPlainTextEdit to a control: key and focus events enter through the overrides here and
// go out as messages, while the peer below pushes bounds, style and text in. FControl links the
// two halves; it is not owned, and once it is null the widget acts as a plain Qt field. The peer
// must therefore detach the widget before the control goes away.
class TQtMemoWidget : public QPlainTextEdit {
public:
    TQtMemoWidget(TWinControl* control, QWidget* parent) : QPlainTextEdit(parent), FControl(control) {
        // Tab does not bring Qt's focus here; a click or an explicit setFocus() does.
        setFocusPolicy(Qt::ClickFocus);
        // A plain edit field's narrow margin, and scrolling by wheel and keys without bars.
        document()->setDocumentMargin(1);
    }

    void Detach() { FControl = nullptr; }

protected:
    bool event(QEvent* e) override {
        if (FControl && e->type() == QEvent::KeyPress) {
            // The lambda reads FControl afresh for each delivery, so a handler that detaches the
            // widget during the key-down also stops the characters that would follow. A letter no
            // handler takes comes back as NotUsed and falls through to QPlainTextEdit, which types
            // it.
            if (DeliverKeyPress(static_cast<QKeyEvent*>(e), [this] { return FControl; }) != TDelivery::NotUsed)
                return true;
        } else if (FControl && e->type() == QEvent::KeyRelease) {
            // The result is dropped, so Qt's field sees the release whether or not the control
            // used it.
            DeliverKeyRelease(static_cast<QKeyEvent*>(e), [this] { return FControl; });
        }
        return QPlainTextEdit::event(e);
    }

    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        if (!FControl) return;
        TMessage m{WM_SETFOCUS, 0, 0, 0};
        DeliverWindowInput(FControl, m);
    }

    void focusOutEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusOutEvent(e);
        if (!FControl) return;
        TMessage m{WM_KILLFOCUS, 0, 0, 0};
        DeliverWindowInput(FControl, m);
    }

private:
    TWinControl* FControl;
};

class TQtMemoPeer : public TQtWidgetPeer<IMemoPeer, TQtMemoWidget> {
public:
    TQtMemoPeer(TWinControl* control, QWidget* parent) : TQtWidgetPeer(new TQtMemoWidget(control, parent)) {}

    ~TQtMemoPeer() override {
        if (!FWidget) return;
        // Detached first, because hiding a focused widget makes Qt send it a focus-out, which
        // would otherwise deliver WM_KILLFOCUS to the control. Deletion waits for the event loop,
        // as a key handler may destroy the peer while the widget's event() is still on the stack.
        FWidget->Detach();
        FWidget->hide();
        FWidget->deleteLater();
    }

    void SetBounds(int left, int top, int width, int height) override {
        if (FWidget) FWidget->setGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override {
        if (FWidget) FWidget->setVisible(visible);
    }

    void SetStyle(const TMemoStyle& style) override {
        if (!FWidget) return;
        FWidget->setFont(MakeQFont(style.Font));
        QPalette palette = FWidget->palette();
        const auto color = [](TColorRef c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
        palette.setColor(QPalette::Base, color(style.BackColor));
        palette.setColor(QPalette::Text, color(style.TextColor));
        palette.setColor(QPalette::Window, color(style.BackColor));
        FWidget->setPalette(palette);
        FWidget->setReadOnly(style.ReadOnly);
        // Must follow setReadOnly(), which resets these flags itself and would leave out selection
        // by keyboard.
        if (style.ReadOnly) FWidget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        FWidget->setLineWrapMode(style.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        FWidget->setHorizontalScrollBarPolicy(style.HorizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
        FWidget->setVerticalScrollBarPolicy(style.VerticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (!style.Border) {
            FWidget->setFrameStyle(QFrame::NoFrame);
        } else {
            FWidget->setFrameStyle(style.Sunken ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
            FWidget->setLineWidth(1);
            // The plain box is drawn in WindowText. The widget holds its own copy of the palette,
            // so the change needs a second setPalette().
            palette.setColor(QPalette::WindowText, Qt::black);
            FWidget->setPalette(palette);
        }
    }

    void SetText(const std::string& text) override {
        if (FWidget) FWidget->setPlainText(ToQString(text));
    }

    std::string Text() const override { return FWidget ? FromQString(FWidget->toPlainText()) : std::string(); }
};

}  // namespace

std::unique_ptr<IMemoPeer> CreateQtMemo(TWinControl* control, ITopLevelPeer& topLevel) {
    return std::make_unique<TQtMemoPeer>(control, static_cast<QWidget*>(topLevel.NativeHandle()));
}
