// The composition of one top-level window: its toolkit window, the pixels every window inside it
// draws into, which of its windows has the focus, and where the mouse input goes. Only the
// top-level TWinControl has one.
#pragma once

#include <memory>

#include "Backend.h"
#include "Messages.h"
#include "Region.h"
#include "Surface.h"
#include "TColor.h"

class TWinControl;

class TWindowRoot {
public:
    TWindowRoot(TWinControl& top, ITopLevelPeer& peer) : top_(top), peer_(peer) {}

    TWinControl& Top() const { return top_; }
    ITopLevelPeer& Peer() const { return peer_; }

    // Drawing sessions: the first begin points the surface at the toolkit's pixels, the last end
    // hands what was drawn to the screen. Sessions nest; Begin is false when there are no pixels.
    bool BeginDraw();
    void EndDraw();
    bool Drawing() const { return depth_ > 0; }
    TSurface& Surface() { return surface_; }
    // The part of the client area that may be drawn in this session.
    const TRegion& Drawable() const { return drawable_; }
    // The pixels as shown, for reading.
    TSurface& ShownPixels();

    // The system colours of this top level: while it draws they are the current scheme.
    const TColorScheme& ColorScheme() const { return scheme_; }
    // Reads them from the toolkit again; when they changed, every window repaints.
    void ColorsChanged();

    // Geometry: bumped whenever a window of this top level moves, shows, hides or goes, so that
    // clips worked out before are worked out again.
    unsigned Generation() const { return generation_; }
    void GeometryChanged() { ++generation_; }

    // The window of this top level that has (or, while the top level has not, will have) the
    // keyboard focus; the top-level window itself when none of its children has.
    TWinControl* Focus() const { return focus_; }
    void SetFocus(TWinControl* window) { focus_ = window; }
    // The focus goes from old to the window now in Focus(): WM_KILLFOCUS, then WM_SETFOCUS.
    void MoveFocus(TWinControl* old);
    // A window goes away or can no longer take the focus: nothing of this root refers to it.
    void Forget(const TWinControl* window);

    // Input that the toolkit received for the top-level window, in its client coordinates.
    TDelivery RouteInput(TMessage& m);
    // The toolkit asks for these client pixels to be painted: every window over them paints.
    void Expose(const TRect& rect);
    // A window went from these client pixels (hidden, moved, taken out): every window over them
    // paints them when the loop is next idle, those that lay beneath it among them.
    void Uncover(const TRect& rect);
    void RequestPaint(const TRect& rect);

private:
    // Every window over the client pixels is due to paint them.
    void InvalidateOver(const TRect& rect);
    TDelivery RouteMouse(TMessage& m);
    TDelivery RouteWheel(TMessage& m);
    TDelivery RouteKey(TMessage& m);
    TWinControl* WindowAt(int x, int y) const;
    TDelivery Deliver(TWinControl* window, TMessage m);

    TWinControl& top_;
    ITopLevelPeer& peer_;
    TColorScheme scheme_ = ClassicColorScheme();
    const TColorScheme* outerScheme_ = nullptr;  // the current scheme before this one drew
    TSurface surface_;
    TSurface shown_;
    TRegion drawable_;
    int depth_ = 0;
    bool drawable_ok_ = false;
    bool exposing_ = false;
    unsigned generation_ = 0;
    TWinControl* focus_ = nullptr;
    TWinControl* pressWindow_ = nullptr;      // the window a held mouse button was pressed on
    TWinControl* lastPressWindow_ = nullptr;  // the window of the last press, for double clicks
    uintptr_t buttonsHeld_ = 0;
};

// Resolves system colours with a window's scheme while it lives (outside drawing, as when the
// colours of a native window are set).
class TColorSchemeScope {
public:
    explicit TColorSchemeScope(const TWindowRoot* root)
        : previous_(root ? SetCurrentColorScheme(&root->ColorScheme()) : nullptr), set_(root != nullptr) {}
    ~TColorSchemeScope() {
        if (set_) SetCurrentColorScheme(previous_);
    }
    TColorSchemeScope(const TColorSchemeScope&) = delete;
    TColorSchemeScope& operator=(const TColorSchemeScope&) = delete;

private:
    const TColorScheme* previous_;
    bool set_;
};
