/*
 * Adapts a root widget to the library's top-level window interface. The constructor attaches the
 * control root to the widget; the destructor detaches it and disposes of the widget only if the
 * peer owns it. Placement, visibility and style apply just while the widget is a window, whereas
 * drawing, activation and size hints also reach a hosted one. SetStyle records whether the size is
 * fixed, and SetBounds depends on that record.
 */
#include "QtTopLevel.h"

#include <QGuiApplication>
#include <QPointer>

#include "TWinControl.h"
#include "QtRootWidget.h"
#include "QtText.h"
#include "QtWidgetPeer.h"

namespace {

class TQtTopLevelPeer : public TQtWidgetPeer<ITopLevelPeer, TQtRootWidget> {
public:
    TQtTopLevelPeer(TQtRootWidget* widget, TWinControl* root, bool ownsWidget)
        : TQtWidgetPeer(widget), FOwnsWidget(ownsWidget) {
        widget->Attach(root);
    }

    ~TQtTopLevelPeer() override {
        if (!FWidget) return;
        // Detaching comes before disposal, and a lent widget is detached too, since it may outlive
        // this peer.
        FWidget->Attach(nullptr);
        if (FOwnsWidget) FWidget->Dispose();
    }

    void SetBounds(int left, int top, int width, int height) override {
        // A hosting widget is placed by its layout; only a window of its own moves and sizes.
        if (!FWidget || !FWidget->isWindow()) return;
        // A fixed size is minimum and maximum in one, and resize stays within them, so the limits
        // have to move first.
        if (FFixed) FWidget->setFixedSize(width, height);
        FWidget->resize(width, height);
        FWidget->move(left, top);
    }

    void SetVisible(bool visible) override {
        // The test is isWindow and not FOwnsWidget: a host made without a parent is a window as
        // well, until a layout takes it in.
        if (FWidget && FWidget->isWindow()) FWidget->setVisible(visible);
    }

    void SetStyle(const TTopLevelStyle& style) override {
        if (!FWidget || !FWidget->isWindow()) return;
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style.MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
        if (style.MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
        const bool wasVisible = FWidget->isVisible();
        if (FWidget->windowFlags() != flags) FWidget->setWindowFlags(flags);
        FWidget->setWindowTitle(ToQString(style.Caption));
        FFixed = !style.Resizable;
        // Pins the size the window has now; the other branch must lift both limits, or an earlier
        // fixed size would remain.
        if (FFixed)
            FWidget->setFixedSize(FWidget->size());
        else
            FWidget->setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), FWidget->setMinimumSize(0, 0);
        // Changing the flags hides a Qt widget, so a window that was showing has to be shown
        // again.
        if (wasVisible && !FWidget->isVisible()) FWidget->show();
    }

    void Activate() override {
        if (!FWidget) return;
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) FWidget->raise();
        FWidget->activateWindow();
    }

    TPoint ClientToScreen(int x, int y) const override {
        const QPoint p = FWidget ? FWidget->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
        return TPoint{int16_t(p.x()), int16_t(p.y())};
    }

    bool BeginDraw(TSurface& surface, TRegion& drawable) override {
        return FWidget && FWidget->BeginDraw(surface, drawable);
    }
    void EndDraw(const TRect& drawn) override {
        if (FWidget) FWidget->EndDraw(drawn);
    }
    void ReadPixels(TSurface& surface) const override {
        if (FWidget)
            FWidget->ReadPixels(surface);
        else
            surface.Detach();
    }
    void RequestPaint(const TRect& rect) override {
        if (FWidget) FWidget->RequestPaint(rect);
    }
    bool ReadColorScheme(TColorScheme& scheme) const override { return FWidget && FWidget->ReadColorScheme(scheme); }

    void SetSizeHints(const TLayoutHints& hints) override {
        if (!FWidget) return;
        // Preferred lets the layout stretch or shrink that direction, Fixed holds it to the hint:
        // growing in width only gives Preferred by Fixed.
        const QSizePolicy policy(hints.GrowsWidth ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                                 hints.GrowsHeight ? QSizePolicy::Preferred : QSizePolicy::Fixed);
        if (policy != FWidget->sizePolicy()) FWidget->setSizePolicy(policy);
        FWidget->SetHintedSize(QSize(hints.Width, hints.Height));
    }
    void SizeHintsChanged() override {
        if (FWidget) FWidget->HintsChanged();
    }

private:
    bool FOwnsWidget;
    bool FFixed = false;
};

}  // namespace

std::unique_ptr<ITopLevelPeer> CreateQtTopLevel(TQtRootWidget* widget, TWinControl* root, bool ownsWidget) {
    return std::make_unique<TQtTopLevelPeer>(widget, root, ownsWidget);
}
