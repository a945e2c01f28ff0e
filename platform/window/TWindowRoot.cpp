#include "TWindowRoot.h"

#include <algorithm>
#include <utility>

#include "TWinControl.h"

namespace {

// The windowed controls that cover part of a window: shown, with a window.
bool Covers(const TControl* c) {
    const TWinControl* w = c->AsWindow();
    return w && w->HandleAllocated() && w->Visible();
}

// What of `within` a context's clip lets through.
TRegion ClipRegionOf(const TDeviceContext& dc, const TRect& within) {
    TRegion r(IntersectRect(dc.Clip, within));
    if (dc.ClipRects) r.Intersect(*dc.ClipRects);
    return r;
}

}  // namespace

TWindowRoot::TWindowRoot(TWinControl& top, ITopLevelPeer& peer)
    : FTop(top), FPeer(peer), FPixels(peer), FKeyboard(top, peer), FMouse(top) {}

TDelivery TWindowRoot::RouteInput(TMessage& m) {
    if (IsMouseMessage(m.Msg)) return FMouse.RouteMouse(m);
    switch (m.Msg) {
        case WM_MOUSEWHEEL: return FMouse.RouteWheel(m);
        case WM_CANCELMODE: FMouse.CancelPress(); return TDelivery::Used;
        case CM_TOPLEVELFOCUS:
            FKeyboard.ToolkitFocusChanged(m.WParam != 0, TFocusReason(m.LParam));
            return TDelivery::Used;
        default: FTop.WndProc(m); return TDelivery::Used;
    }
}

void TWindowRoot::WindowGone(const TWinControl& window) {
    FKeyboard.Forget(window);
    FMouse.Forget(window);
}

void TWindowRoot::WindowLeft(const TWinControl& window) {
    FKeyboard.ForgetEntered(window);
    WindowGone(window);
}

void TWindowRoot::WindowCannotFocus(TWinControl& window) {
    FMouse.Forget(window);
    FKeyboard.CannotFocus(window);
}

void TWindowRoot::GeometryChanged() {
    // Contexts taken before have clips and origins of the old geometry.
    FPixels.EndHeldSessions();
    ++FGeneration;
    // Asked anew: while the top level is destroyed, its own policy has gone already.
    FTop.TopLevelPolicy().LayoutChanged();
}

bool TWindowRoot::ChildrenOverlap(const TWinControl& window) const {
    if (window.FOverlapKnown && window.FOverlapGeneration == FGeneration) return window.FChildrenOverlap;
    // Sorted by their left edges, a window can only overlap those that start before it ends.
    std::vector<TRect> bounds;
    for (const TControl* c : window.FControls)
        if (Covers(c)) bounds.push_back(c->BoundsRect());
    std::sort(bounds.begin(), bounds.end(), [](const TRect& a, const TRect& b) { return a.left < b.left; });
    bool overlap = false;
    for (size_t i = 0; i < bounds.size() && !overlap; ++i)
        for (size_t j = i + 1; j < bounds.size() && bounds[j].left < bounds[i].right && !overlap; ++j)
            overlap = !IntersectRect(bounds[i], bounds[j]).IsEmpty();
    window.FChildrenOverlap = overlap;
    window.FOverlapGeneration = FGeneration;
    window.FOverlapKnown = true;
    return overlap;
}

TRegion TWindowRoot::VisibleRegion(const TWinControl& window, bool clientOnly) const {
    return VisibleRegion(window, clientOnly, clientOnly ? window.SurfaceClientRect() : window.SurfaceWindowRect());
}

TRegion TWindowRoot::VisibleRegion(const TWinControl& window, bool clientOnly, const TRect& within) const {
    if (!window.HandleAllocated() || !window.Showing()) return TRegion{};
    // Only the windows near what is asked for cut holes in it.
    TRegion region(IntersectRect(clientOnly ? window.SurfaceClientRect() : window.SurfaceWindowRect(), within));
    std::vector<TRect> holes;
    // The covering windows among `controls` (from `first` on) near the region, whose bounds are
    // in the client coordinates of a window whose client origin is `origin`.
    const auto collect = [&region, &holes](const std::vector<TControl*>& controls, size_t first, TPoint origin) {
        const TRect b = region.Bounds();
        const TRect near = Rect(b.left - origin.x, b.top - origin.y, b.right - origin.x, b.bottom - origin.y);
        for (size_t i = first; i < controls.size(); ++i)
            if (Covers(controls[i]) && !IntersectRect(controls[i]->BoundsRect(), near).IsEmpty())
                holes.push_back(OffsetRect(controls[i]->BoundsRect(), origin));
    };
    for (const TWinControl* w = &window; w->Parent() && !region.Empty(); w = w->Parent()) {
        const TWinControl* p = w->Parent();
        region.Intersect(p->SurfaceClientRect());
        // The windows above w among its siblings, where any of them overlap at all.
        if (!ChildrenOverlap(*p)) continue;
        const auto& siblings = p->FControls;
        const size_t at = size_t(std::find(siblings.begin(), siblings.end(), w) - siblings.begin());
        collect(siblings, at + 1, p->ClientOrigin());
    }
    if (clientOnly && !region.Empty()) collect(window.FControls, 0, window.ClientOrigin());
    region.Subtract(holes);
    return region;
}

void TWindowRoot::PaintCycle(TWinControl& window) {
    if (!window.HandleAllocated() || !window.FPaintPending) return;
    const TRect invalid = window.FInvalid;
    const bool erase = window.FEraseNeeded;
    window.FInvalid = TRect{};
    window.FEraseNeeded = false;
    window.FPaintPending = false;
    if (window.IsNativeWindow()) return;  // the toolkit paints its own windows
    if (!FPixels.BeginDraw()) {
        // Nothing can be drawn before the top level is first shown: the window stays due to
        // paint, or the show would leave its pixels undrawn.
        FPixels.EndDraw();
        window.FInvalid = invalid;
        window.FEraseNeeded = erase;
        window.FPaintPending = true;
        return;
    }
    ++window.FPaintCycles;
    DrawBorder(window);
    const TPoint o = window.ClientOrigin();
    // Without pixels to draw into there is nothing to clip to (and no clip of every window to
    // work out while a top level is made).
    TRegion clip = FPixels.Drawable().Empty() ? TRegion{} : VisibleRegion(window, true, OffsetRect(invalid, o));
    clip.Intersect(FPixels.Drawable());
    TDeviceContext dc;
    dc.Surface = &FPixels.Surface();
    dc.OriginX = o.x;
    dc.OriginY = o.y;
    dc.SetClipRegion(clip);
    if (erase) {
        TMessage m{WM_ERASEBKGND, uintptr_t(&dc), 0, 0};
        window.WndProc(m);
    }
    const TDeviceContext saved = dc;  // the children start from the state the cycle began with
    window.PaintWindow(&dc);
    dc = saved;
    PaintControls(window, &dc);
    FPixels.EndDraw();
}

void TWindowRoot::DrawBorder(TWinControl& window) {
    if (!window.HasBorder() || FPixels.Drawable().Empty()) return;
    TRegion clip = VisibleRegion(window, false);
    clip.Intersect(FPixels.Drawable());
    if (clip.Empty()) return;
    TDeviceContext dc;
    dc.Surface = &FPixels.Surface();
    const TPoint o = window.WindowOrigin();
    dc.OriginX = o.x;
    dc.OriginY = o.y;
    dc.SetClipRegion(clip);
    const int w = window.Width(), h = window.Height();
    const TGdiBrush frame{false, ColorToRGB(clWindowFrame)};
    FillRect(&dc, Rect(0, 0, w, 1), frame);
    FillRect(&dc, Rect(0, h - 1, w, h), frame);
    FillRect(&dc, Rect(0, 0, 1, h), frame);
    FillRect(&dc, Rect(w - 1, 0, w, h), frame);
}

void TWindowRoot::PaintControls(TWinControl& window, HDC dc) {
    for (TControl* c : window.FControls) {
        if (!c->Visible()) continue;
        if (TWinControl* w = c->AsWindow()) {
            if ((w->ControlStyle() & csFramed) && w->Ctl3D()) {
                // A one-pixel sunken frame just outside the child; none around a child of no
                // size (a negative width or height), as none was invalidated for it.
                const TRect f = w->FrameRect();
                if (f.IsEmpty()) continue;
                const int l = f.left, t = f.top, r = f.right, b = f.bottom;
                const TGdiBrush shadow{false, ColorToRGB(clBtnShadow)};
                const TGdiBrush light{false, ColorToRGB(clBtnHighlight)};
                FillRect(dc, Rect(l, t, r - 1, t + 1), shadow);
                FillRect(dc, Rect(l, t, l + 1, b - 1), shadow);
                FillRect(dc, Rect(l, b - 1, r, b), light);
                FillRect(dc, Rect(r - 1, t, r, b), light);
            }
            continue;
        }
        const TRect bounds = c->BoundsRect();
        const TRegion clip = ClipRegionOf(*dc, OffsetRect(bounds, TPoint{int16_t(dc->OriginX), int16_t(dc->OriginY)}));
        if (clip.Empty()) continue;
        TDeviceContext child = *dc;  // saved state: the child draws on a copy
        child.OriginX += bounds.left;
        child.OriginY += bounds.top;
        child.SetClipRegion(clip);
        c->PaintOn(&child);
    }
}

void TWindowRoot::PaintPendingWindows(TWinControl& window) {
    if (window.FPaintPending) PaintCycle(window);
    for (TControl* c : std::vector<TControl*>(window.FControls))
        if (TWinControl* w = c->AsWindow(); w && w->HandleAllocated()) PaintPendingWindows(*w);
}

void TWindowRoot::ColorsChanged() {
    if (!FPixels.ReadColorScheme()) return;
    // Every window repaints in the new colours; a native one restyles itself.
    std::vector<TWinControl*> stack{&FTop};
    while (!stack.empty()) {
        TWinControl* w = stack.back();
        stack.pop_back();
        if (!w->HandleAllocated()) continue;
        if (w != &FTop) w->Perform(CM_SYSCOLORCHANGE);
        w->InvalidateRect(w->ClientRect(), true);
        w->FPaintPending = w->FPaintPending || !w->IsNativeWindow();
        for (TControl* c : w->FControls)
            if (TWinControl* child = c->AsWindow()) stack.push_back(child);
    }
    RequestPaint(Rect(0, 0, FTop.Width(), FTop.Height()));
}
void TWindowRoot::RequestPaint(const TRect& rect) {
    if (!FExposing) FPeer.RequestPaint(rect);
}

void TWindowRoot::Expose(const TRegion& region) {
    // One pass over the windows for all the toolkit's rectangles and what windows that went
    // uncovered owe.
    std::vector<TRect> over = region.Rects();
    over.insert(over.end(), FUncovered.begin(), FUncovered.end());
    FUncovered.clear();
    const bool exposing = std::exchange(FExposing, true);
    InvalidateOver(TRectIndex(std::move(over)));
    FExposing = exposing;
    // The toolkit's pixels may have been replaced under any context taken before.
    FPixels.EndHeldSessions();
    PaintPendingWindows(FTop);
}

void TWindowRoot::Uncover(const TRect& rect) {
    if (rect.IsEmpty()) return;
    // Taken with the next exposure (or a synchronous paint), in one pass with whatever else
    // went uncovered by then: a window moved, shown or hidden costs no walk over every window.
    if (FUncovered.size() >= kUncoveredHeld) {
        TRect all = rect;
        for (const TRect& r : FUncovered) all = UnionRect(all, r);
        FUncovered.assign(1, all);
    } else {
        FUncovered.push_back(rect);
    }
    RequestPaint(rect);
}

void TWindowRoot::InvalidateUncovered() {
    if (FUncovered.empty()) return;
    std::vector<TRect> uncovered;
    uncovered.swap(FUncovered);
    // Their pixels were asked for when they went uncovered.
    const bool exposing = std::exchange(FExposing, true);
    InvalidateOver(TRectIndex(std::move(uncovered)));
    FExposing = exposing;
}

void TWindowRoot::InvalidateOver(const TRectIndex& over) {
    if (over.Empty()) return;
    std::vector<TWinControl*> stack{&FTop};
    while (!stack.empty()) {
        TWinControl* w = stack.back();
        stack.pop_back();
        if (!w->HandleAllocated() || w->IsNativeWindow() || !w->Showing()) continue;
        // Children are seen only within their parents: a window the rectangles miss hides none
        // of them in its windows.
        const TRect bounds = w->SurfaceWindowRect();
        if (!over.Meets(bounds)) continue;
        for (TControl* c : w->FControls)
            if (TWinControl* child = c->AsWindow()) stack.push_back(child);
        // Only what the window shows is its to paint: not what windows above it or its own
        // windowed children cover, which paint it themselves.
        const TRect near = IntersectRect(bounds, over.Bounds());
        TRect reached;
        const TRegion seen = VisibleRegion(*w, true, near);
        for (const TRect& r : seen.Rects()) reached = UnionRect(reached, over.BoundsWithin(r));
        bool border = false;
        if (w->HasBorder()) {
            TRegion frame = VisibleRegion(*w, false, near);
            frame.Subtract(w->SurfaceClientRect());
            for (const TRect& r : frame.Rects()) border = border || over.Meets(r);
        }
        const TPoint o = w->ClientOrigin();
        const TRect client = OffsetRect(reached, TPoint{int16_t(-o.x), int16_t(-o.y)});
        // A window due to paint all of it already paints it as it was asked to, with its
        // background erased or (an opaque one) not.
        if (!reached.IsEmpty() && !(w->FPaintPending && UnionRect(w->FInvalid, client) == w->FInvalid))
            w->InvalidateRect(client, true);
        if (border) w->FPaintPending = true;
    }
}
