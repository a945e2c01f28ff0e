/*
 * Copies a rectangle of an X window into a TImage; the shorter forms only choose the window and
 * the rectangle. A failed read or an unexpected colour layout gives an empty picture, not an
 * exception.
 */
#include "XCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

TImage CaptureWindow(const TXClient& x, TXWindow window, int left, int top, int width, int height) {
    XImage* shot = XGetImage(x.Raw(), window, left, top, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!shot) return {};
    if (shot->red_mask != 0xFF0000 || shot->green_mask != 0xFF00 || shot->blue_mask != 0xFF) {
        XDestroyImage(shot);
        return {};  // the server runs at depth 24 (XvfbServer); anything else is not read here
    }
    TImage image(width, height);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            // XGetPixel takes care of byte order and row padding. The top byte carries no colour
            // and is replaced by 0xFF, so 0x0000FF becomes 0xFF0000FF.
            const unsigned long p = XGetPixel(shot, col, row);
            image.At(col, row) = 0xFF000000 | (uint32_t(p) & 0x00FFFFFF);
        }
    XDestroyImage(shot);
    return image;
}

TImage CaptureWindow(const TXClient& x, TXWindow window) {
    const TWindowRect r = x.Geometry(window);
    return CaptureWindow(x, window, 0, 0, r.Width, r.Height);
}

TImage CaptureScreen(const TXClient& x, const TWindowRect& area) {
    return CaptureWindow(x, x.Root(), area.X, area.Y, area.Width, area.Height);
}
