// The composition of one top-level window, which only the top-level TWinControl has: its
// toolkit window and its pixels, what of each window inside it can be seen, which of them are
// due to paint and their paint cycles, and its input and focus, of which it is the one owner:
// the top level gives only its policy (TopLevelPolicy.h).
#pragma once

#include <memory>
#include <vector>

#include "Backend.h"
#include "Gdi.h"
#include "Messages.h"
#include "Region.h"
#include "TKeyboardFocus.h"
#include "TMouseRouting.h"
#include "TTopLevelPixels.h"

class TWinControl;

class TWindowRoot {
public:
    TWindowRoot(TWinControl& top, ITopLevelPeer& peer);

    TWinControl& Top() const { return FTop; }
    ITopLevelPeer& Peer() const { return FPeer; }
    TTopLevelPixels& Pixels() { return FPixels; }
    const TTopLevelPixels& Pixels() const { return FPixels; }
    TKeyboardFocus& Keyboard() { return FKeyboard; }
    const TKeyboardFocus& Keyboard() const { return FKeyboard; }

    // Input that the toolkit received for the top-level window, in its client coordinates: the
    // mouse and the wheel, a press cancelled, the top level's focus coming or going, and what
    // the top-level window handles itself. Keys go to Keyboard().
    TDelivery RouteInput(TMessage& m);

    // A window's handle goes: neither the focus nor a press refers to it any more.
    void WindowGone(const TWinControl& window);
    // A window leaves the top level: nor is it the entered control.
    void WindowLeft(const TWinControl& window);
    // A window was hidden or disabled: its press ends, the focus leaves it, and the entered
    // control inside it exits.
    void WindowCannotFocus(TWinControl& window);

    // Reads the system colours from the toolkit again; when they changed, every window repaints.
    void ColorsChanged();
    const TColorScheme& ColorScheme() const { return FPixels.ColorScheme(); }

    // Bumped whenever a window of this top level moves, shows, hides or goes, so that clips
    // worked out before are worked out again; the sessions held outside a paint cycle end.
    unsigned Generation() const { return FGeneration; }
    void GeometryChanged();
    // Ends the drawing sessions held outside a paint cycle.
    void EndHeldDrawing() { FPixels.EndHeldSessions(); }

    // What of a window can be seen and drawn: its client area (or, with the border, its whole
    // window) in top-level client coordinates, less what its parents cut off and the windows
    // above it cover, and less its own windowed children; of all of it, or of what lies within a
    // rectangle of the top level's client area.
    TRegion VisibleRegion(const TWinControl& window, bool clientOnly = true) const;
    TRegion VisibleRegion(const TWinControl& window, bool clientOnly, const TRect& within) const;

    // The paint cycle of a window with a paint pending: its border, its background unless it is
    // opaque, its own painting, then its graphic children and the frames of its framed children
    // on the same device context.
    void PaintCycle(TWinControl& window);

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
    // Every window of the top level that has a paint pending paints, parents before children.
    void PaintPendingWindows(TWinControl& window);
    void DrawBorder(TWinControl& window);
    void PaintControls(TWinControl& window, HDC dc);
    // Whether any two of a window's windowed children overlap, worked out once per geometry of
    // the top level: where none do, a child's clip needs no look at its siblings.
    bool ChildrenOverlap(const TWinControl& window) const;

    TWinControl& FTop;
    ITopLevelPeer& FPeer;
    TTopLevelPixels FPixels;
    TKeyboardFocus FKeyboard;
    TMouseRouting FMouse;
    // Uncovered, not yet invalidated; beyond so many, their bounds.
    static constexpr size_t kUncoveredHeld = 4096;
    std::vector<TRect> FUncovered;
    bool FExposing = false;
    unsigned FGeneration = 0;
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
