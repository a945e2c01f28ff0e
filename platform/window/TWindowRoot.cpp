// Invalidation and the paint cycle: every window of a top level draws straight into the top
// level's pixels, clipped to what of it can be seen, and its graphic children and the frames of
// its framed children follow on the same device context.
#include <algorithm>
#include <utility>

#include "DeviceContexts.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

namespace {

bool IsNative(const TWinControl* w) { return w->Peer() && w->Parent(); }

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

TRect Offset(const TRect& r, TPoint by) {
    return SaturatedRect(r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y);
}

}  // namespace

bool TWinControl::ChildrenOverlap() const {
    const TWindowRoot* root = Root();
    const unsigned generation = root ? root->Generation() : 0;
    if (FOverlapKnown && FOverlapGeneration == generation) return FChildrenOverlap;
    // Sorted by their left edges, a window can only overlap those that start before it ends.
    std::vector<TRect> bounds;
    for (const TControl* c : FControls)
        if (Covers(c)) bounds.push_back(c->BoundsRect());
    std::sort(bounds.begin(), bounds.end(), [](const TRect& a, const TRect& b) { return a.left < b.left; });
    bool overlap = false;
    for (size_t i = 0; i < bounds.size() && !overlap; ++i)
        for (size_t j = i + 1; j < bounds.size() && bounds[j].left < bounds[i].right && !overlap; ++j)
            overlap = !IntersectRect(bounds[i], bounds[j]).IsEmpty();
    FChildrenOverlap = overlap;
    FOverlapGeneration = generation;
    FOverlapKnown = true;
    return overlap;
}

TRegion TWinControl::VisibleRegion(bool clientOnly) const {
    return VisibleRegion(clientOnly, clientOnly ? SurfaceClientRect() : SurfaceWindowRect());
}

TRegion TWinControl::VisibleRegion(bool clientOnly, const TRect& within) const {
    if (!FHandleAllocated || !Showing()) return TRegion{};
    // Only the windows near what is asked for cut holes in it.
    TRegion region(IntersectRect(clientOnly ? SurfaceClientRect() : SurfaceWindowRect(), within));
    std::vector<TRect> holes;
    // The covering windows among `controls` (from `first` on) near the region, whose bounds are
    // in the client coordinates of a window whose client origin is `origin`.
    const auto collect = [&region, &holes](const std::vector<TControl*>& controls, size_t first, TPoint origin) {
        const TRect b = region.Bounds();
        const TRect near = Rect(b.left - origin.x, b.top - origin.y, b.right - origin.x, b.bottom - origin.y);
        for (size_t i = first; i < controls.size(); ++i)
            if (Covers(controls[i]) && !IntersectRect(controls[i]->BoundsRect(), near).IsEmpty())
                holes.push_back(Offset(controls[i]->BoundsRect(), origin));
    };
    for (const TWinControl* w = this; w->Parent() && !region.Empty(); w = w->Parent()) {
        const TWinControl* p = w->Parent();
        region.Intersect(p->SurfaceClientRect());
        // The windows above w among its siblings, where any of them overlap at all.
        if (!p->ChildrenOverlap()) continue;
        const auto& siblings = p->FControls;
        const size_t at = size_t(std::find(siblings.begin(), siblings.end(), w) - siblings.begin());
        collect(siblings, at + 1, p->ClientOrigin());
    }
    if (clientOnly && !region.Empty()) collect(FControls, 0, ClientOrigin());
    region.Subtract(holes);
    return region;
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect(), !(ControlStyle() & csOpaque)); }

void TWinControl::InvalidateRect(const TRect& rect, bool erase) {
    if (!FHandleAllocated || IsNative(this)) return;
    const TRect r = IntersectRect(rect, ClientRect());
    if (r.IsEmpty()) return;
    FInvalid = UnionRect(FInvalid, r);
    FEraseNeeded = FEraseNeeded || erase;
    FPaintPending = true;
    if (TWindowRoot* root = Root()) root->RequestPaint(Offset(r, ClientOrigin()));
}

void TWinControl::Update() {
    // What windows that went uncovered owe is due first.
    if (TWindowRoot* root = Root()) root->InvalidateUncovered();
    if (FPaintPending) Perform(WM_PAINT);
}

void TWinControl::PaintCycle() {
    if (!FHandleAllocated || !FPaintPending) return;
    const TRect invalid = FInvalid;
    const bool erase = FEraseNeeded;
    FInvalid = TRect{};
    FEraseNeeded = false;
    FPaintPending = false;
    if (IsNative(this)) return;  // the toolkit paints its own windows
    TWindowRoot* root = Root();
    if (!root) return;
    if (!root->BeginDraw()) {
        // Nothing can be drawn before the top level is first shown: the window stays due to
        // paint, or the show would leave its pixels undrawn.
        root->EndDraw();
        FInvalid = invalid;
        FEraseNeeded = erase;
        FPaintPending = true;
        return;
    }
    ++FPaintCycles;
    DrawBorder(*root);
    const TPoint o = ClientOrigin();
    // Without pixels to draw into there is nothing to clip to (and no clip of every window to
    // work out while a top level is made).
    TRegion clip = root->Drawable().Empty() ? TRegion{} : VisibleRegion(true, Offset(invalid, o));
    clip.Intersect(root->Drawable());
    TDeviceContext dc;
    dc.Surface = &root->Surface();
    dc.OriginX = o.x;
    dc.OriginY = o.y;
    dc.SetClipRegion(clip);
    if (erase) {
        TMessage m{WM_ERASEBKGND, uintptr_t(&dc), 0, 0};
        WndProc(m);
    }
    const TDeviceContext saved = dc;  // the children start from the state the cycle began with
    PaintWindow(&dc);
    dc = saved;
    PaintControls(&dc);
    root->EndDraw();
}

void TWinControl::PaintPendingWindows() {
    if (FPaintPending) PaintCycle();
    for (TControl* c : std::vector<TControl*>(FControls))
        if (TWinControl* w = c->AsWindow(); w && w->FHandleAllocated) w->PaintPendingWindows();
}

void TWinControl::DrawBorder(TWindowRoot& root) {
    if (!FHasBorder || root.Drawable().Empty()) return;
    TRegion clip = VisibleRegion(false);
    clip.Intersect(root.Drawable());
    if (clip.Empty()) return;
    TDeviceContext dc;
    dc.Surface = &root.Surface();
    const TPoint o = WindowOrigin();
    dc.OriginX = o.x;
    dc.OriginY = o.y;
    dc.SetClipRegion(clip);
    const TGdiBrush frame{false, ColorToRGB(clWindowFrame)};
    FillRect(&dc, Rect(0, 0, FWidth, 1), frame);
    FillRect(&dc, Rect(0, FHeight - 1, FWidth, FHeight), frame);
    FillRect(&dc, Rect(0, 0, 1, FHeight), frame);
    FillRect(&dc, Rect(FWidth - 1, 0, FWidth, FHeight), frame);
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC dc) {
    for (TControl* c : FControls) {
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
        const TRegion clip = ClipRegionOf(*dc, Offset(bounds, TPoint{int16_t(dc->OriginX), int16_t(dc->OriginY)}));
        if (clip.Empty()) continue;
        TDeviceContext child = *dc;  // saved state: the child draws on a copy
        child.OriginX += bounds.left;
        child.OriginY += bounds.top;
        child.SetClipRegion(clip);
        c->PaintOn(&child);
    }
}

bool TWindowRoot::BeginDraw() {
    if (FDepth++ == 0) {
        FOuterScheme = SetCurrentColorScheme(&FScheme);
        TRegion drawable;
        drawable_ok_ = FPeer.BeginDraw(FSurface, drawable);
        if (!drawable_ok_) {
            FSurface.Detach();
            drawable = TRegion{};
        }
        drawable.Intersect(Rect(0, 0, FSurface.Width(), FSurface.Height()));
        FDrawable = TRectIndex(drawable.Rects());
    }
    return drawable_ok_;
}

void TWindowRoot::EndDraw() {
    if (FDepth == 0 || --FDepth > 0) return;
    const TRect drawn = FSurface.TakeDirty();
    if (drawable_ok_) FPeer.EndDraw(drawn);
    SetCurrentColorScheme(FOuterScheme);
    FSurface.Detach();
    FDrawable = TRectIndex{};
    drawable_ok_ = false;
}

TSurface& TWindowRoot::ShownPixels() {
    if (FDepth > 0) return FSurface;
    FPeer.ReadPixels(FShown);
    return FShown;
}

void TWindowRoot::ColorsChanged() {
    TColorScheme scheme = ClassicColorScheme();
    if (!FPeer.ReadColorScheme(scheme)) scheme = ClassicColorScheme();
    if (scheme == FScheme) return;
    FScheme = scheme;
    // Every window repaints in the new colours; a native one restyles itself.
    std::vector<TWinControl*> stack{&FTop};
    while (!stack.empty()) {
        TWinControl* w = stack.back();
        stack.pop_back();
        if (!w->HandleAllocated()) continue;
        if (w != &FTop) w->Perform(CM_SYSCOLORCHANGE);
        w->InvalidateRect(w->ClientRect(), true);
        w->FPaintPending = w->FPaintPending || !IsNative(w);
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
    FreeDeviceContexts();
    FTop.PaintPendingWindows();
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
        if (!w->HandleAllocated() || IsNative(w) || !w->Showing()) continue;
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
        const TRegion seen = w->VisibleRegion(true, near);
        for (const TRect& r : seen.Rects()) reached = UnionRect(reached, over.BoundsWithin(r));
        bool border = false;
        if (w->HasBorder()) {
            TRegion frame = w->VisibleRegion(false, near);
            frame.Subtract(w->SurfaceClientRect());
            for (const TRect& r : frame.Rects()) border = border || over.Meets(r);
        }
        const TPoint o = w->ClientOrigin();
        const TRect client = Offset(reached, TPoint{int16_t(-o.x), int16_t(-o.y)});
        // A window due to paint all of it already paints it as it was asked to, with its
        // background erased or (an opaque one) not.
        if (!reached.IsEmpty() && !(w->FPaintPending && UnionRect(w->FInvalid, client) == w->FInvalid))
            w->InvalidateRect(client, true);
        if (border) w->FPaintPending = true;
    }
}
