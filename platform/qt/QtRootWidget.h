// The one Qt widget of a top-level window of the library: a form's window, or a hosting widget
// inside a Qt program. It hands Qt's input, focus and exposures to the library's top-level
// window, which routes them to the windows inside it, and lends the library the pixels of Qt's
// backing store to draw into, at once or in a paint cycle.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "Region.h"
#include "Surface.h"
#include "TColor.h"
#include "QtGrabWatch.h"

class TWinControl;
class QBackingStore;

class TQtRootWidget : public QWidget {
public:
    explicit TQtRootWidget(QWidget* parent = nullptr);
    ~TQtRootWidget() override;

    // Starts (or, with null, stops) handing events to a top-level window of the library.
    void Attach(TWinControl* root);
    TWinControl* RootControl() const { return FRoot; }

    // The library's drawing: see ITopLevelPeer.
    bool BeginDraw(TSurface& surface, TRegion& drawable);
    void EndDraw(const TRect& drawn);
    void ReadPixels(TSurface& surface);
    void RequestPaint(const TRect& rect);

    // The system colours from the widget's palette. A form's window on the default palette keeps
    // the classic scheme (false): only a palette set by the program, or a hosting widget, gives
    // colours of its own.
    bool ReadColorScheme(TColorScheme& scheme) const;
    void SetFollowsPalette(bool follows) { FFollowsPalette = follows; }
    // The widget whose palette, enabled state and window give the system colours: this one unless
    // another is set (a widget around a host, which style sheets style as itself).
    void SetColourSource(QWidget* source) { FColourSource = source; }

    // What a layout should give the widget, as the hosted windows ask; they may have changed, to
    // be asked for when a layout needs them.
    void SetHintedSize(const QSize& size);
    void HintsChanged();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Deletes the widget now, or once the event it is handling has been handled.
    void Dispose();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The backing store image and where this widget's pixel (0, 0) lies in it; null when there
    // are no pixels to draw into.
    QImage* BackingImage(QPoint& offset) const;
    bool MouseEvent(QEvent* e);
    void Flush(const QRegion& region);
    void RenderInto(QPaintEvent* e);
    // What of the widget is seen, worked out again only after a widget of the program moved.
    const QRegion& SeenRegion();
    void AskHints() const;

    TWinControl* FRoot = nullptr;
    QImage* FRender = nullptr;  // the image a render of the widget goes into
    // What the library asked to have painted since Qt last painted the widget: Qt's paint of it
    // is no exposure, as the windows due to paint it paint it and Qt left the pixels around
    // them as they were, unless a widget of the program moved since that paint (a scroll, a
    // resize, a show), when Qt may have moved or dropped them: then all it paints is exposed.
    std::vector<TRect> FRequested;
    uint64_t FPaintedGeneration = 0;
    static constexpr size_t kRequestsHeld = 4096;
    QRegion FPainting;  // the region of the paint event under way
    QRegion FSession;   // what a drawing session outside a paint event may draw
    QRegion FSeen;
    uint64_t FSeenGeneration = 0;
    QSize FHinted;
    mutable bool FHintsStale = false;
    mutable bool FAskingHints = false;
    QPointer<QWidget> FColourSource;
    // Qt's grab of a press here lost: the library's press ends as a cancelled one.
    TQtGrabWatch FGrab;
    int FEventDepth = 0;
    bool FInPaint = false;
    bool FBegun = false;
    bool FDisposed = false;
    bool FFollowsPalette = false;
};
