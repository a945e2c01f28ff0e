// The library's view of a Qt Quick item: the peer of a top-level window whose pixels are an image
// of the item's own, at the device pixels of the item's window. The library draws into it at
// once or in a paint cycle; the item shows it through the scene graph (a texture of the image)
// and turns the library's paint requests into a polish of the item, in which it exposes them.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>

#include "Backend.h"

class QQuickItem;

class TQuickTopLevel : public ITopLevelPeer {
public:
    explicit TQuickTopLevel(QQuickItem* item);
    // The item lets go: nothing of the library reaches it any more.
    void Forget() { FItem = nullptr; }

    // The pixels for an item of this size at this device pixel ratio; true when the image was
    // made anew (its pixels are then due to be exposed, all of them).
    bool Resize(const QSize& size, qreal ratio);
    const QImage& Image() const { return FImage; }
    // What the library asked to have exposed since the last call, in the item's coordinates.
    QRegion TakeRequested();
    // The system colours of the item: its palette's, set by the item as its palette changes.
    void SetColorScheme(const TColorScheme& scheme) { FScheme = scheme; }

    void SetBounds(int, int, int, int) override {}  // the item is placed by its scene
    void SetVisible(bool) override {}
    void SetEnabled(bool) override {}
    void SetFocus() override;
    bool HasFocus() const override;
    void* NativeHandle() const override { return nullptr; }  // no widget

    void SetStyle(const TTopLevelStyle&) override {}
    void Activate() override {}
    TPoint ClientToScreen(int x, int y) const override;
    bool BeginDraw(TSurface& surface, TRegion& drawable) override;
    void EndDraw(const TRect& drawn) override;
    void ReadPixels(TSurface& surface) const override;
    void RequestPaint(const TRect& rect) override;
    bool ReadColorScheme(TColorScheme& scheme) const override;

private:
    void Attach(TSurface& surface, uint32_t* bits) const;

    QPointer<QQuickItem> FItem;
    QImage FImage;
    QSize FSize;  // in the item's (logical) pixels
    QRegion FRequested;
    TColorScheme FScheme = ClassicColorScheme();
};
