#include "QtTopLevel.h"

#include <QGuiApplication>
#include <QPointer>

#include "../TWinControl.h"
#include "QtRootWidget.h"
#include "QtText.h"

namespace {

class TQtTopLevelPeer : public ITopLevelPeer {
public:
    TQtTopLevelPeer(TQtRootWidget* widget, TWinControl* root, bool ownsWidget)
        : widget_(widget), ownsWidget_(ownsWidget) {
        widget->Attach(root);
    }

    ~TQtTopLevelPeer() override {
        if (!widget_) return;
        widget_->Attach(nullptr);
        if (ownsWidget_) widget_->Dispose();
    }

    void* NativeHandle() const override { return widget_.data(); }

    void SetBounds(int left, int top, int width, int height) override {
        // A hosting widget is placed by its layout; only a window of its own moves and sizes.
        if (!widget_ || !widget_->isWindow()) return;
        if (fixed_) widget_->setFixedSize(width, height);
        widget_->resize(width, height);
        widget_->move(left, top);
    }

    void SetVisible(bool visible) override {
        if (widget_ && widget_->isWindow()) widget_->setVisible(visible);
    }

    void SetEnabled(bool enabled) override {
        if (widget_) widget_->setEnabled(enabled);
    }

    void SetFocus() override {
        if (widget_) widget_->setFocus(Qt::OtherFocusReason);
    }

    bool HasFocus() const override { return widget_ && widget_->hasFocus(); }

    void SetStyle(const TTopLevelStyle& style) override {
        if (!widget_ || !widget_->isWindow()) return;
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        if (style.MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
        const bool wasVisible = widget_->isVisible();
        if (widget_->windowFlags() != flags) widget_->setWindowFlags(flags);
        widget_->setWindowTitle(ToQString(style.Caption));
        fixed_ = !style.Resizable;
        if (fixed_)
            widget_->setFixedSize(widget_->size());
        else
            widget_->setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), widget_->setMinimumSize(0, 0);
        if (wasVisible && !widget_->isVisible()) widget_->show();
    }

    void Activate() override {
        if (!widget_) return;
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) widget_->raise();
        widget_->activateWindow();
    }

    TPoint ClientToScreen(int x, int y) const override {
        const QPoint p = widget_ ? widget_->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
        return TPoint{int16_t(p.x()), int16_t(p.y())};
    }

    bool BeginDraw(TSurface& surface, TRegion& drawable) override {
        return widget_ && widget_->BeginDraw(surface, drawable);
    }
    void EndDraw(const TRect& drawn) override {
        if (widget_) widget_->EndDraw(drawn);
    }
    void ReadPixels(TSurface& surface) const override {
        if (widget_)
            widget_->ReadPixels(surface);
        else
            surface.Detach();
    }
    void RequestPaint(const TRect& rect) override {
        if (widget_) widget_->RequestPaint(rect);
    }
    bool ReadColorScheme(TColorScheme& scheme) const override { return widget_ && widget_->ReadColorScheme(scheme); }

    void SetSizeHints(const TLayoutHints& hints) override {
        if (!widget_) return;
        const QSizePolicy policy(hints.GrowsWidth ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                                 hints.GrowsHeight ? QSizePolicy::Preferred : QSizePolicy::Fixed);
        if (policy != widget_->sizePolicy()) widget_->setSizePolicy(policy);
        widget_->SetHintedSize(QSize(hints.Width, hints.Height));
    }

private:
    QPointer<TQtRootWidget> widget_;
    bool ownsWidget_;
    bool fixed_ = false;
};

}  // namespace

std::unique_ptr<ITopLevelPeer> CreateQtTopLevel(TQtRootWidget* widget, TWinControl* root, bool ownsWidget) {
    return std::make_unique<TQtTopLevelPeer>(widget, root, ownsWidget);
}
