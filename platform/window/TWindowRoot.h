// The composition of one top-level window: its toolkit window, the pixels every window inside it
// draws into, which of its windows has the focus, and where the mouse input goes. Only the
// top-level TWinControl has one.
#pragma once

#include <memory>
#include <vector>

#include "Backend.h"
#include "Messages.h"
#include "Region.h"
#include "Surface.h"
#include "TColor.h"

class TWinControl;

class TWindowRoot {
public:
    TWindowRoot(TWinControl& top, ITopLevelPeer& peer) : FTop(top), FPeer(peer) {}

    TWinControl& Top() const { return FTop; }
    ITopLevelPeer& Peer() const { return FPeer; }

    // Drawing sessions: the first begin points the surface at the toolkit's pixels, the last end
    // hands what was drawn to the screen. Sessions nest; Begin is false when there are no pixels.
    bool BeginDraw();
    void EndDraw();
    bool Drawing() const { return FDepth > 0; }
    TSurface& Surface() { return FSurface; }
    // The part of the client area that may be drawn in this session.
    const TRectIndex& Drawable() const { return FDrawable; }
    // The pixels as shown, for reading.
    TSurface& ShownPixels();

    // The system colours of this top level: while it draws they are the current scheme.
    const TColorScheme& ColorScheme() const { return FScheme; }
    // Reads them from the toolkit again; when they changed, every window repaints.
    void ColorsChanged();

    // Geometry: bumped whenever a window of this top level moves, shows, hides or goes, so that
    // clips worked out before are worked out again.
    unsigned Generation() const { return FGeneration; }
    void GeometryChanged() { ++FGeneration; }

    // The window of this top level that has (or, while the top level has not, will have) the
    // keyboard focus; the top-level window itself when none of its children has.
    TWinControl* Focus() const { return FFocus; }
    void SetFocus(TWinControl* window) { FFocus = window; }
    // The focus goes from old to the window now in Focus(): WM_KILLFOCUS, then WM_SETFOCUS.
    void MoveFocus(TWinControl* old);
    // A window goes away or can no longer take the focus: nothing of this root refers to it.
    void Forget(const TWinControl* window);

    // Input that the toolkit received for the top-level window, in its client coordinates.
    TDelivery RouteInput(TMessage& m);
    // The toolkit asks for these client pixels to be painted: every window over them paints.
    void Expose(const TRegion& region);
    // A window went from these client pixels (hidden, moved, taken out): every window over them
    // paints them when the loop is next idle, those that lay beneath it among them.
    void Uncover(const TRect& rect);
    // The windows over what went uncovered are due to paint it now (before a synchronous paint).
    void InvalidateUncovered();
    void RequestPaint(const TRect& rect);

private:
    // Every window over these client pixels is due to paint them.
    void InvalidateOver(const TRectIndex& over);
    // The toolkit took the mouse away, or a press's release went elsewhere: a held press ends,
    // as a cancelled one where a control holds the capture.
    void CancelPress();
    TDelivery RouteMouse(TMessage& m);
    TDelivery RouteWheel(TMessage& m);
    TDelivery RouteKey(TMessage& m);
    TWinControl* WindowAt(int x, int y) const;
    TDelivery Deliver(TWinControl* window, TMessage m);

    TWinControl& FTop;
    ITopLevelPeer& FPeer;
    TColorScheme FScheme = ClassicColorScheme();
    const TColorScheme* FOuterScheme = nullptr;  // the current scheme before this one drew
    TSurface FSurface;
    TSurface FShown;
    TRectIndex FDrawable;
    // Uncovered, not yet invalidated; beyond so many, their bounds.
    static constexpr size_t kUncoveredHeld = 4096;
    std::vector<TRect> FUncovered;
    int FDepth = 0;
    bool drawable_ok_ = false;
    bool FExposing = false;
    unsigned FGeneration = 0;
    TWinControl* FFocus = nullptr;
    TWinControl* FPressWindow = nullptr;      // the window a held mouse button was pressed on
    TWinControl* FLastPressWindow = nullptr;  // the window of the last press, for double clicks
    uintptr_t FButtonsHeld = 0;
};

// Resolves system colours with a window's scheme while it lives (outside drawing, as when the
// colours of a native window are set).
class TColorSchemeScope {
public:
    explicit TColorSchemeScope(const TWindowRoot* root)
        : FPrevious(root ? SetCurrentColorScheme(&root->ColorScheme()) : nullptr), FSet(root != nullptr) {}
    ~TColorSchemeScope() {
        if (FSet) SetCurrentColorScheme(FPrevious);
    }
    TColorSchemeScope(const TColorSchemeScope&) = delete;
    TColorSchemeScope& operator=(const TColorSchemeScope&) = delete;

private:
    const TColorScheme* FPrevious;
    bool FSet;
};
