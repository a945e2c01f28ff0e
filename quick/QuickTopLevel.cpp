/*
 * Lends the library an image to draw into and passes its paint requests on to a Qt Quick item.
 * RequestPaint gathers areas and polishes the item, TakeRequested hands them over, BeginDraw
 * points a surface at the pixels, and EndDraw schedules the item's update. Resize has to give a
 * non-empty size first, since a null image cannot be drawn into.
 */
#include "QuickTopLevel.h"

#include <QQuickItem>
#include <cmath>
#include <utility>

TQuickTopLevel::TQuickTopLevel(QQuickItem* item) : FItem(item) {}

bool TQuickTopLevel::Resize(const QSize& size, qreal ratio) {
    // As many device pixels as the library's surface counts for the logical size.
    const QSize device(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    if (size == FSize && device == FImage.size() && FImage.devicePixelRatio() == ratio) return false;
    FSize = size;
    FImage = device.isEmpty() ? QImage() : QImage(device, QImage::Format_RGB32);
    FImage.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, so the whole logical area replaces whatever was
    // still pending.
    FRequested = QRegion(QRect(QPoint(0, 0), size));
    return true;
}

QRegion TQuickTopLevel::TakeRequested() { return std::exchange(FRequested, QRegion()); }

void TQuickTopLevel::SetFocus() {
    if (FItem) FItem->forceActiveFocus(Qt::OtherFocusReason);
}

bool TQuickTopLevel::HasFocus() const { return FItem && FItem->hasActiveFocus(); }

TPoint TQuickTopLevel::ClientToScreen(int x, int y) const {
    const QPoint p = FItem && FItem->window() ? FItem->mapToGlobal(QPointF(x, y)).toPoint() : QPoint(x, y);
    return TPoint{int16_t(p.x()), int16_t(p.y())};
}

void TQuickTopLevel::Attach(TSurface& surface, uint32_t* bits) const {
    // The stride is counted in pixels: RGB32 takes four bytes each, so an image 150 device pixels
    // wide has lines of 600 bytes and a stride of 150.
    surface.Attach(bits, FSize.width(), FSize.height(), int(FImage.bytesPerLine() / 4), FImage.devicePixelRatio());
}

bool TQuickTopLevel::BeginDraw(TSurface& surface, TRegion& drawable) {
    surface.Detach();
    if (FImage.isNull()) return false;
    // Writing detaches the image from the texture that shows its last state.
    Attach(surface, reinterpret_cast<uint32_t*>(FImage.bits()));
    drawable.Unite(Rect(0, 0, FSize.width(), FSize.height()));
    return true;
}

void TQuickTopLevel::EndDraw(const TRect& drawn) {
    if (FItem && !drawn.IsEmpty()) FItem->update();
}

void TQuickTopLevel::ReadPixels(TSurface& surface) const {
    if (FImage.isNull()) {
        surface.Detach();
        return;
    }
    // Reading only: the image is not detached from what it shares.
    Attach(surface, const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(FImage.constBits())));
}

void TQuickTopLevel::RequestPaint(const TRect& rect) {
    // Requests unite until the next TakeRequested, so several of them before one polish lose
    // nothing.
    FRequested += QRect(rect.left, rect.top, rect.Width(), rect.Height());
    if (FItem) FItem->polish();
}

bool TQuickTopLevel::ReadColorScheme(TColorScheme& scheme) const {
    scheme = FScheme;
    return true;
}
