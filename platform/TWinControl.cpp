/*
 * Gives a control a window made on demand, a pixel surface kept between paints, and children that
 * it lays out, paints and passes messages to. A child stands in FControls, bottom to top, and a
 * windowed one also in FTabList, whose order is the tab order. Invalidation only gathers a
 * rectangle and asks the peer for a paint; PaintCycle later erases, paints the control and its
 * graphic children, and flushes the surface. WndProc offers mouse input to graphic children first,
 * and Dispatch turns messages into handler calls. A parent's window is created before its
 * children's and destroyed after them.
 */
#include "TWinControl.h"

#include <algorithm>

#include "DeviceContexts.h"
#include "Dispatch.h"
#include "Exceptions.h"
#include "TForm.h"
#include "TGraphicControl.h"

const TClassInfo& TWinControl::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TWinControl>("TWinControl", &TControl::StaticClassInfo(), [](auto&) {});
    return info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// The component is destroyed with `owner`.
static bool OwnedBy(const TComponent* component, const TComponent* owner) {
    // The walk starts at the component itself, so a window that holds its own capture counts as
    // owned by itself.
    for (const TComponent* c = component; c; c = c->Owner())
        if (c == owner) return true;
    return false;
}

TWinControl::~TWinControl() {
    // A press held inside ends with the window: silently when its holder goes too; otherwise
    // as a cancellation, once the holder no longer hangs below this half-destroyed window.
    TControl* pressed = nullptr;
    if (HoldsCaptureWithin(this)) {
        if (!OwnedBy(GetCaptureControl(), this)) pressed = GetCaptureControl();
        if (!pressed) SetCaptureControl(nullptr);
    }
    // Leave the parent while still a window, so that its tab list and its form let go of us.
    if (Parent()) Parent()->RemoveControl(this);
    // Inside this destructor the virtual DestroyWnd resolves to the empty version of this class:
    // an override in a derived class no longer runs.
    DestroyHandle();
    // The children go with their owner; they must not call back into a half-destroyed parent.
    for (TControl* c : FControls) c->FParent = nullptr;
    FControls.clear();
    FTabList.clear();
    // Its handlers may raise, but not out of a destructor.
    if (pressed) RunGuarded([pressed] {
            // Compared again because the teardown in between may already have ended the capture or
            // moved it to another control.
            if (GetCaptureControl() == pressed) CancelCapture();
        });
}

// The new child goes to the end of both lists, which puts it on top of its siblings and last in
// the tab order.
void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    if (auto w = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(w);
        // A child that is still loading gets no window yet, so that its properties are complete
        // when the window is made.
        if (FPeer && !control->IsLoading()) w->HandleNeeded();
        if (control->Visible()) InvalidateRect(control->FrameRect(), true);  // its frame, if framed
    }
    if (control->Align() != alNone) Realign();
    control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    // The area is marked while the child's position is still at hand; whatever lay beneath is then
    // erased and painted again.
    if (control->Visible()) InvalidateRect(control->FrameRect(), true);
    FControls.erase(it);
    if (auto w = dynamic_cast<TWinControl*>(control)) {
        // The form hears of it first, while the control still has its parent and its window.
        if (TForm* form = GetParentForm(this)) form->DefocusControl(w);
        FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), w), FTabList.end());
        w->DestroyHandle();
    }
    control->FParent = nullptr;
}

// Searches from the end of the list, since the last child is painted on top. A hidden or disabled
// child is passed over, so the point can reach a sibling beneath it. Windowed children never
// match.
TControl* TWinControl::ControlAtPos(int x, int y) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c)) continue;
        if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(x, y)) return c;
    }
    return nullptr;
}

void TWinControl::HandleNeeded() {
    if (FPeer) return;
    if (Parent()) {
        Parent()->HandleNeeded();  // creates ours too, with the other children
        // If the parent had no window, creating it has created ours as well. If it already had
        // one, its call returned at once and ours is still to be made.
        if (FPeer) return;
    }
    CreateHandle();
}

void TWinControl::CreateHandle() {
    if (FPeer) return;
    CreateWnd();
    // The children come after CreateWnd because each passes its parent's peer in its own request.
    // The list is copied so that a change to the tab list during creation does not break the loop.
    for (TWinControl* child : std::vector<TWinControl*>(FTabList)) child->CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.X = FLeft;
    params.Y = FTop;
    params.Width = FWidth;
    params.Height = FHeight;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    // Read before the first use of the client size: ClientWidth, ClientHeight and ClientOrigin all
    // depend on it. The request below takes position and size from the fields, not from params.
    FHasBorder = (params.Style & WS_BORDER) != 0;
    TWindowRequest request;
    request.Kind = WindowKind();
    request.Control = this;
    request.Parent = Parent() ? Parent()->FPeer.get() : nullptr;
    request.Left = FLeft;
    request.Top = FTop;
    request.Width = FWidth;
    request.Height = FHeight;
    FPeer = Backend().CreateWindow(request);
    if (WindowKind() != TWindowKind::Memo) {
        // Contexts opened on the surface are released before it changes size, as in SetBounds.
        FreeDeviceContextsOn(FSurface);
        FSurface.Resize(FWidth, FHeight, ColorRefToPixel(ColorToRGB(Color())));
    }
    // Runs before the enabled and visible states reach the peer, so an override must not count on
    // them here.
    PeerCreated();
    FPeer->SetEnabled(Enabled());
    if (WindowKind() != TWindowKind::TopLevel) FPeer->SetVisible(Visible());
    InvalidateRect(ClientRect(), true);
}

// A hook for derived classes: DestroyHandle calls it while the peer still exists, but after the
// children's windows have gone.
void TWinControl::DestroyWnd() {}

void TWinControl::DestroyHandle() {
    if (!FPeer) return;
    for (TWinControl* child : FTabList) child->DestroyHandle();
    FreeDeviceContexts();
    DestroyWnd();
    FPeer.reset();
    // Without this reset, InvalidateRect would believe that a paint was already requested and
    // would never ask the next window for one.
    FPaintPending = false;
    FInvalid = TRect{};
}

void TWinControl::RecreateWnd() {
    if (!FPeer) return;
    // Has to be read first, since Focused is false as soon as the peer is gone.
    const bool hadFocus = Focused();
    const TLiveGuard life(this);
    DestroyHandle();  // the focus moves on: OnExit and OnEnter run here
    // One of those handlers may have destroyed this control, so no member may be touched before
    // this check.
    if (!life.Alive()) return;
    CreateHandle();
    // CanFocus is asked again because SetFocus throws for a control that is hidden or disabled,
    // and the handlers may have made it so.
    if (hadFocus && CanFocus()) SetFocus();
}

void TWinControl::SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool resized = AWidth != FWidth || AHeight != FHeight;
    // Both the old and the new place are marked, each a pixel larger on every side: with Left 10
    // and Width 50 the rectangle runs from 9 to 61.
    if (Parent() && Visible())  // our frame, if any, lies one pixel outside us
        Parent()->InvalidateRect(Rect(FLeft - 1, FTop - 1, FLeft + FWidth + 1, FTop + FHeight + 1), true);
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (Parent() && Visible())
        Parent()->InvalidateRect(Rect(FLeft - 1, FTop - 1, FLeft + FWidth + 1, FTop + FHeight + 1), true);
    if (FPeer) {
        FPeer->SetBounds(FLeft, FTop, FWidth, FHeight);
        if (resized && WindowKind() != TWindowKind::Memo) {
            FreeDeviceContextsOn(FSurface);
            FSurface.Resize(FWidth, FHeight, ColorRefToPixel(ColorToRGB(Color())));
            InvalidateRect(ClientRect(), !(ControlStyle() & csOpaque));
        }
    }
    // A plain move skips this: the children's positions are relative to this control, so only a
    // new size changes their layout.
    if (resized) Realign();
}

// A border takes one pixel on each side, so a width of 100 leaves 98. The lower limit of zero
// keeps a bordered control of width 1 from reporting -1.
int16_t TWinControl::ClientWidth() const { return int16_t(std::max(0, FWidth - (FHasBorder ? 2 : 0))); }

int16_t TWinControl::ClientHeight() const { return int16_t(std::max(0, FHeight - (FHasBorder ? 2 : 0))); }

// For a bordered control of 100 by 20 this is (1, 1, 99, 19), which leaves out the border pixels.
TRect TWinControl::SurfaceClientRect() const {
    const TPoint o = ClientOrigin();
    return Rect(o.x, o.y, o.x + ClientWidth(), o.y + ClientHeight());
}

TPoint TWinControl::ClientToScreen(int x, int y) const {
    // Without a window there is nothing to map with, so the point comes back unchanged.
    if (!FPeer) return TPoint{int16_t(x), int16_t(y)};
    const TPoint o = ClientOrigin();
    return FPeer->SurfaceToScreen(x + o.x, y + o.y);
}

// Each aligned child takes a strip off the area that earlier ones left, so list order decides the
// layout. In a client area of 200 by 100, an alTop child of height 20 leaves 200 by 80; an alLeft
// child of width 50 then gets 50 by 80 at (0, 20), and an alClient child 150 by 80 at (50, 20).
void TWinControl::Realign() {
    TRect area = ClientRect();
    // Works on a copy because SetBounds is virtual, and an override may change the child list.
    for (TControl* c : std::vector<TControl*>(FControls)) {
        const int w = c->Width(), h = c->Height();
        switch (c->Align()) {
            case alTop:
                c->SetBounds(area.left, area.top, int16_t(area.Width()), int16_t(h));
                area.top = int16_t(area.top + h);
                break;
            case alBottom:
                c->SetBounds(area.left, int16_t(area.bottom - h), int16_t(area.Width()), int16_t(h));
                area.bottom = int16_t(area.bottom - h);
                break;
            case alLeft:
                c->SetBounds(area.left, area.top, int16_t(w), int16_t(area.Height()));
                area.left = int16_t(area.left + w);
                break;
            case alRight:
                c->SetBounds(int16_t(area.right - w), area.top, int16_t(w), int16_t(area.Height()));
                area.right = int16_t(area.right - w);
                break;
            case alClient:
                c->SetBounds(area.left, area.top, int16_t(area.Width()), int16_t(area.Height()));
                break;
            case alNone:
                break;
        }
    }
}

bool TWinControl::Focused() const { return FPeer && FPeer->HasFocus(); }

// A hidden or disabled ancestor blocks the focus just as the control's own state does.
bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// Inside a form the form carries out the change of focus. Only a control without one creates its
// window here and focuses the peer directly.
void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (TForm* form = GetParentForm(this)) {
        form->FocusControl(this);
        return;
    }
    HandleNeeded();
    FPeer->SetFocus();
}

int16_t TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int16_t(it - list.begin());
}

// The position counts the siblings without this control, as it is taken out first: in A, B, C,
// giving A the order 1 yields B, A, C. A negative or too large order puts it last.
void TWinControl::SetTabOrder(int16_t order) {
    // Kept as well as applied, since siblings read later would shift the position; the parent's
    // Loaded applies it again.
    if (IsLoading()) FStreamTabOrder = order;
    if (!Parent()) return;
    auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    const size_t at = order < 0 ? list.size() : std::min(size_t(order), list.size());
    list.insert(list.begin() + std::ptrdiff_t(at), this);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    ApplyStreamTabOrders();
}

// A stream may list controls in any order; placed from the lowest order up, each lands on the
// position it asked for.
void TWinControl::ApplyStreamTabOrders() {
    // For A with order 2, B with 0 and C with 1, the list A, B, C becomes B, A, C after placing B,
    // then B, C, A after placing C, and A already stands at 2.
    std::vector<TWinControl*> ordered;
    for (TWinControl* c : FTabList)
        if (c->FStreamTabOrder >= 0) ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->FStreamTabOrder < b->FStreamTabOrder; });
    for (TWinControl* c : ordered) {
        c->SetTabOrder(c->FStreamTabOrder);
        // Cleared after SetTabOrder, which may set it again while the child is loading; otherwise
        // a later pass would undo changes made since.
        c->FStreamTabOrder = -1;
    }
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : FTabList) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int n = int(list.size());
    if (n == 0) return nullptr;
    int start = int(std::find(list.begin(), list.end(), current) - list.begin());
    // An unknown or null current starts just outside the range: going forward, the first step from
    // n - 1 lands on index 0; going backward, the first step from 0 lands on n - 1.
    if (start == n) start = forward ? n - 1 : 0;
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second remainder keeps the index from being negative: with three
        // controls, one step back from 0 gives -1, then 2.
        TWinControl* c = list[((forward ? start + step : start - step) % n + n) % n];
        // After a full round the search is back where it began, and the result is null rather than
        // current itself.
        if (c == current) break;
        if ((!checkTabStop || c->TabStop()) && c->CanFocus()) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) next->SetFocus();
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect(), !(ControlStyle() & csOpaque)); }

void TWinControl::InvalidateRect(const TRect& rect, bool erase) {
    // Nothing is lost without a window, because CreateWnd invalidates the whole client area.
    if (!FPeer) return;
    const TRect r = IntersectRect(rect, ClientRect());
    if (r.IsEmpty()) return;
    // One rectangle holds it all: (0, 0, 10, 10) and (50, 50, 60, 60) become (0, 0, 60, 60), so
    // areas in between are painted too.
    FInvalid = UnionRect(FInvalid, r);
    FEraseNeeded = FEraseNeeded || erase;
    if (!FPaintPending) {
        FPaintPending = true;
        FPeer->RequestPaint();
    }
}

void TWinControl::Update() {
    if (FPaintPending) Perform(WM_PAINT);
}

void TWinControl::PaintCycle() {
    if (!FPeer || !FPaintPending) return;
    const TRect invalid = FInvalid;
    const bool erase = FEraseNeeded;
    // The pending state is cleared before any painting, so that an invalidation made by a paint
    // handler requests a new cycle instead of being wiped out by this one.
    FInvalid = TRect{};
    FEraseNeeded = false;
    FPaintPending = false;
    if (WindowKind() == TWindowKind::Memo) return;  // the toolkit paints its own text field
    ++FPaintCycles;
    DrawBorder();
    const TPoint o = ClientOrigin();
    TDeviceContext dc;
    dc.Surface = &FSurface;
    dc.OriginX = o.x;
    dc.OriginY = o.y;
    // The clip is in surface coordinates, hence the shift by the origin. Cutting it to the client
    // area keeps the painting off the border.
    dc.Clip = IntersectRect(Rect(invalid.left + o.x, invalid.top + o.y, invalid.right + o.x, invalid.bottom + o.y),
                            SurfaceClientRect());
    if (erase) {
        TMessage m{WM_ERASEBKGND, uintptr_t(&dc), 0, 0};
        WndProc(m);
    }
    const TDeviceContext saved = dc;  // the children start from the state the cycle began with
    PaintWindow(&dc);
    dc = saved;
    PaintControls(&dc);
    FlushSurface();
}

void TWinControl::DrawBorder() {
    if (!FHasBorder) return;
    // Uses a context of its own that covers the whole surface, since the cycle's clip leaves the
    // border out.
    TDeviceContext dc;
    dc.Surface = &FSurface;
    dc.Clip = Rect(0, 0, FSurface.Width(), FSurface.Height());
    FillRect(&dc, Rect(0, 0, FSurface.Width(), 1), TGdiBrush{false, ColorToRGB(clWindowFrame)});
    FillRect(&dc, Rect(0, FSurface.Height() - 1, FSurface.Width(), FSurface.Height()),
             TGdiBrush{false, ColorToRGB(clWindowFrame)});
    FillRect(&dc, Rect(0, 0, 1, FSurface.Height()), TGdiBrush{false, ColorToRGB(clWindowFrame)});
    FillRect(&dc, Rect(FSurface.Width() - 1, 0, FSurface.Width(), FSurface.Height()),
             TGdiBrush{false, ColorToRGB(clWindowFrame)});
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC dc) {
    for (TControl* c : FControls) {
        if (!c->Visible()) continue;
        if (auto w = dynamic_cast<TWinControl*>(c)) {
            if ((w->ControlStyle() & csFramed) && w->Ctl3D()) {
                // A one-pixel sunken frame just outside the child.
                const int l = w->Left() - 1, t = w->Top() - 1, r = w->Left() + w->Width() + 1,
                          b = w->Top() + w->Height() + 1;
                const TGdiBrush shadow{false, ColorToRGB(clBtnShadow)};
                const TGdiBrush light{false, ColorToRGB(clBtnHighlight)};
                FillRect(dc, Rect(l, t, r - 1, t + 1), shadow);
                FillRect(dc, Rect(l, t, l + 1, b - 1), shadow);
                FillRect(dc, Rect(l, b - 1, r, b), light);
                FillRect(dc, Rect(r - 1, t, r, b), light);
            }
            // A windowed child paints its contents in its own cycle; only the frame around it is
            // the parent's work.
            continue;
        }
        const TRect bounds = c->BoundsRect();
        const TRect onSurface =
            Rect(bounds.left + dc->OriginX, bounds.top + dc->OriginY, bounds.right + dc->OriginX, bounds.bottom + dc->OriginY);
        TDeviceContext child = *dc;  // saved state: the child draws on a copy
        child.OriginX += bounds.left;
        child.OriginY += bounds.top;
        // The origin moves to the child's corner while the clip stays in surface coordinates, so
        // the child can draw neither outside its bounds nor outside the invalid area.
        child.Clip = IntersectRect(dc->Clip, onSurface);
        if (child.Clip.IsEmpty()) continue;
        PaintGraphicControl(*c, &child);
    }
}

void TWinControl::FlushSurface() {
    if (!FPeer) return;
    const TRect dirty = FSurface.TakeDirty();
    if (!dirty.IsEmpty()) FPeer->SurfaceChanged(dirty);
}

void TWinControl::WndProc(TMessage& m) {
    if (m.Msg >= WM_MOUSEMOVE && m.Msg <= WM_MBUTTONDBLCLK) {  // the wheel goes to the window itself
        bool handled = false;
        RouteMouse(m, handled);
        // A message that a graphic child took goes no further; otherwise it continues, perhaps
        // with a double click already turned into a press.
        if (handled) return;
    }
    TControl::WndProc(m);
}

static bool IsDoubleClick(uint32_t msg) {
    return msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

// The press of the same button: each button's double click comes two codes after its press.
static uint32_t PressOf(uint32_t doubleClick) { return doubleClick - (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN); }

// Picks the graphic child that holds the capture or, with no capture, the one under the pointer.
// If this window or some other control holds it, no child is chosen and the message stays here.
void TWinControl::RouteMouse(TMessage& m, bool& handled) {
    TControl* capture = GetCaptureControl();
    const TPoint p = LParamToPoint(m.LParam);
    TControl* target = nullptr;
    // While the window itself holds the capture, its messages stay with it rather than going to
    // the graphic child under the pointer: else its release would miss it, and the capture
    // would outlive the press.
    if (capture && capture != this && capture->Parent() == this && !dynamic_cast<TWinControl*>(capture))
        target = capture;
    else if (!capture)
        target = ControlAtPos(p.x, p.y);
    if (target) {
        TMessage child = m;
        // The child gets a copy in its own coordinates: the window's point (30, 40) becomes (20,
        // 15) for a child at (10, 25).
        child.LParam = PointToLParam(p.x - target->Left(), p.y - target->Top());
        if (IsDoubleClick(child.Msg) && !(target->ControlStyle() & csDoubleClicks)) child.Msg = PressOf(child.Msg);
        target->WndProc(child);
        m.Result = child.Result;
        handled = true;
        return;
    }
    // Without the double-clicks style, the second press of a double click is a plain press.
    if (IsDoubleClick(m.Msg) && !(ControlStyle() & csDoubleClicks)) m.Msg = PressOf(m.Msg);
}

void TWinControl::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            uint16_t key = uint16_t(m.WParam);
            HandleKeyDown(key, KeyDataToShiftState(m.LParam));
            // The handler takes the key by reference, so a key that it changed or set to zero goes
            // back into the message for whoever sent it.
            m.WParam = key;
            break;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            uint16_t key = uint16_t(m.WParam);
            HandleKeyUp(key, KeyDataToShiftState(m.LParam));
            m.WParam = key;
            break;
        }
        case WM_CHAR: {
            char key = char(uint8_t(m.WParam));
            HandleKeyPress(key);
            // The step through uint8_t prevents sign extension where char is signed: code 228
            // comes back as 228, not as a huge value.
            m.WParam = uint8_t(key);
            break;
        }
        case WM_SETFOCUS:
            if (TForm* form = GetParentForm(this)) form->FocusedControlChanged(this);
            break;
        case WM_KILLFOCUS:
            break;
        case CM_ENTER:
            HandleEnter();
            break;
        case CM_EXIT:
            HandleExit();
            break;
        case WM_GETDLGCODE:
            HandleGetDlgCode(m);
            break;
        case WM_ERASEBKGND:
            HandleEraseBackground(m);
            break;
        case WM_CANCELMODE:
            CancelMode();
            break;
        case WM_PAINT:
            PaintCycle();
            break;
        default:
            TControl::Dispatch(m);
    }
}

void TWinControl::CancelMode() {
    TControl* c = GetCaptureControl();
    // A press held elsewhere is left alone: only a capture held by this window or by a direct
    // child is cancelled.
    if (!c || (c != this && c->Parent() != this)) return;
    CancelCapture();
}

void TWinControl::HandleKeyDown(uint16_t& Key, TShiftState Shift) { Fire(OnKeyDown, this, Key, Shift); }

void TWinControl::HandleKeyPress(char& Key) { Fire(OnKeyPress, this, Key); }

void TWinControl::HandleKeyUp(uint16_t& Key, TShiftState Shift) { Fire(OnKeyUp, this, Key, Shift); }

void TWinControl::HandleEnter() { Fire(OnEnter, this); }

void TWinControl::HandleExit() { Fire(OnExit, this); }

void TWinControl::HandleGetDlgCode(TMessage& m) { m.Result = 0; }

void TWinControl::HandleEraseBackground(TMessage& m) {
    // WParam carries the address of PaintCycle's device context, valid only during the call. Its
    // clip limits the fill to the invalid area.
    FillRect(reinterpret_cast<HDC>(m.WParam), ClientRect(), TGdiBrush{false, ColorToRGB(Color())});
    m.Result = 1;
}

void TWinControl::HandleFontChanged(TMessage& m) {
    TControl::HandleFontChanged(m);
    // Sent after the inherited handling, so that this control has dealt with its own change before
    // the children hear of it.
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::Ctl3DChanged() {
    TControl::Ctl3DChanged();
    NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::VisibleChanged() {
    TControl::VisibleChanged();
    // As in CreateWnd, a top-level window is left out: its peer is not shown or hidden from here.
    if (FPeer && WindowKind() != TWindowKind::TopLevel) FPeer->SetVisible(Visible());
}

void TWinControl::EnabledChanged() {
    if (FPeer) FPeer->SetEnabled(Enabled());
    TControl::EnabledChanged();
}

void TWinControl::NotifyControls(uint32_t msg) {
    // Works on a copy, since a child's reaction may add or remove controls.
    for (TControl* c : std::vector<TControl*>(FControls)) c->Perform(msg);
}

// Climbs to the outermost parent and tests only that one, so the result is null for a control
// under a THostRoot, and SetFocus then goes straight to the peer.
TForm* GetParentForm(const TControl* control) {
    const TControl* top = control;
    while (top && top->Parent()) top = top->Parent();
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}
