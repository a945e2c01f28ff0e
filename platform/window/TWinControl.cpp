// A windowed control: its children, its creation and destruction, its bounds and the alignment of
// its children, the messages every window handles, its place in the tab order and its side of
// the focus, its paint cycle and what of it can be seen.
#include "TWinControl.h"

#include <algorithm>
#include <utility>

#include "Accessibility.h"
#include "Backend.h"
#include "Delivery.h"
#include "Exceptions.h"
#include "TWindowRoot.h"

const TClassInfo& TWinControl::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TWinControl>("TWinControl", &TControl::StaticClassInfo(), [](auto&) {});
    return info;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// The component is destroyed with `owner`.
static bool OwnedBy(const TComponent* component, const TComponent* owner) {
    // The walk starts at the component itself, so a window that holds the capture counts as owned
    // by itself.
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
    // Leave the parent while still a window, so that its tab list and its top level let go of us.
    if (Parent()) Parent()->RemoveControl(this);
    // RemoveControl has already destroyed the window of a child, and this call then returns at
    // once; it does its work for a window without a parent. Virtual calls made from a destructor
    // stay in this class, so a derived DestroyWnd does not run from here.
    DestroyHandle();
    // The children go with their owner; they must not call back into a half-destroyed parent.
    for (TControl* c : FControls) c->FParent = nullptr;
    FControls.clear();
    FTabList.Clear();
    // Its handlers may raise, but not out of a destructor.
    if (pressed)
        RunGuarded([pressed] {
            // The steps above may have ended the press already, so the cancellation goes ahead
            // only while the same control still holds the capture.
            if (GetCaptureControl() == pressed) CancelCapture();
        });
}

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    if (TWinControl* w = control->AsWindow()) {
        FTabList.PushBack(w);
        // This window exists, so HandleNeeded goes straight on to create the child's. A child
        // still being loaded gets no window here.
        if (FHandleAllocated && !control->IsLoading()) w->HandleNeeded();
        if (control->Visible()) InvalidateRect(control->FrameRect(), true);  // its frame, if framed
    }
    if (control->Align() != alNone) Realign();
    control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) return;
    if (control->Visible()) InvalidateRect(control->FrameRect(), true);  // its frame too
    TWinControl* leaving = control->AsWindow();
    // Measured while the child still has its parent and its window: without either, WhereSeen
    // returns an empty rectangle, and the place it covered would be lost.
    const TRect was = leaving ? leaving->WhereSeen() : TRect{};
    FControls.erase(it);
    if (TWinControl* w = control->AsWindow()) {
        if (TWindowRoot* root = Root()) root->WindowLeft(*w);
        FTabList.Remove(w);
        // The child's FParent is still set at this point, so DestroyHandle finds the root of the
        // top level through it and can report the window gone. FParent is cleared only after that.
        w->DestroyHandle();
        if (TWindowRoot* root = Root()) root->Uncover(was);
    }
    control->FParent = nullptr;
    GeometryChanged();
}

// FControls runs bottom to top, so the search starts at its end. A hidden or disabled graphic
// child is passed over, and the point goes to the one beneath it, if there is one.
TControl* TWinControl::ControlAtPos(int x, int y) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (c->AsWindow()) continue;
        if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(x, y)) return c;
    }
    return nullptr;
}

// Unlike ControlAtPos, this does not ask whether the child is enabled: a disabled window is still
// found and keeps the point from the windows beneath it.
TWinControl* TWinControl::WindowAtPos(int x, int y) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TWinControl* w = (*it)->AsWindow();
        if (w && w->FHandleAllocated && w->Visible() && w->BoundsRect().Contains(x, y)) return w;
    }
    return nullptr;
}

TWinControl* TWinControl::TopWindow() {
    TWinControl* top = this;
    while (top->Parent()) top = top->Parent();
    return top;
}

const TWinControl* TWinControl::TopWindow() const {
    const TWinControl* top = this;
    while (top->Parent()) top = top->Parent();
    return top;
}

// Only a window without a parent owns an FRoot, so each call walks up the tree. The result is null
// until CreateWnd of the top level has made the root, and again after DestroyHandle; callers check
// for that.
TWindowRoot* TWinControl::Root() const { return TopWindow()->FRoot.get(); }

// The request climbs to the topmost ancestor without a window, and CreateHandle then works
// downwards from there, so a parent's window exists before those of its children.
void TWinControl::HandleNeeded() {
    if (FHandleAllocated) return;
    if (Parent()) {
        Parent()->HandleNeeded();  // creates ours too, with the other children
        if (FHandleAllocated) return;
    }
    // Reached by a window without a parent, or by a child that joined a parent whose window
    // already existed.
    CreateHandle();
}

void TWinControl::CreateHandle() {
    if (FHandleAllocated) return;
    CreateWnd();
    // Goes over a copy of the list, because creating a window runs overridable code that may
    // change the tab order or the children.
    for (TWinControl* child : FTabList.Windows()) child->CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.X = FLeft;
    params.Y = FTop;
    params.Width = FWidth;
    params.Height = FHeight;
}

std::unique_ptr<ITopLevelPeer> TWinControl::CreateTopLevelPeer() {
    return Backend().CreateTopLevel(this, BoundsRect());
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);
    // The border is settled before anything below asks for client sizes or origins, which all
    // depend on it.
    FHasBorder = (params.Style & WS_BORDER) != 0;
    if (!Parent()) {
        std::unique_ptr<ITopLevelPeer> peer = CreateTopLevelPeer();
        FRoot = std::make_unique<TWindowRoot>(*this, *peer);
        // The reference given to the root stays good: moving the unique_ptr hands over ownership
        // but leaves the peer object where it is.
        FPeer = std::move(peer);
        FPeer->SetEnabled(Enabled());
        FRoot->ColorsChanged();
    } else if (TWindowRoot* root = Root()) {
        // Null for a window of the library, which then exists by FHandleAllocated alone; a peer
        // together with a parent is what makes IsNativeWindow() true.
        FPeer = CreateNativePeer(root->Peer());
    }
    // Set before the calls below, since InvalidateRect does nothing while it is false and the
    // first paint would never be requested.
    FHandleAllocated = true;
    PeerCreated();
    GeometryChanged();
    InvalidateRect(ClientRect(), true);
}

void TWinControl::DestroyWnd() {}

void TWinControl::DestroyHandle() {
    if (!FHandleAllocated) return;
    // The children go first, while this window and the root they report to still exist.
    for (TWinControl* child : FTabList.Windows()) child->DestroyHandle();
    if (TWindowRoot* root = Root()) {
        root->EndHeldDrawing();
        // Only a window inside the top level is reported: a top-level window loses its whole root
        // a few lines further on.
        if (Parent()) root->WindowGone(*this);
    }
    // Must come before FHandleAllocated is cleared, as NotifyAccessible is silent without a
    // window.
    NotifyAccessible(TAccessibleChange::Destroyed);
    DestroyWnd();
    FPeer.reset();
    FRoot.reset();
    FHandleAllocated = false;
    FPaintPending = false;
    FInvalid = TRect{};
    if (Parent()) Parent()->GeometryChanged();
}

void TWinControl::RecreateWnd() {
    if (!FHandleAllocated) return;
    // Asked before the window goes, because Focused() is false without one.
    const bool hadFocus = Focused();
    const TLiveGuard life(this);
    DestroyHandle();  // the focus moves on: OnExit and OnEnter run here
    // A handler run by the loss of focus may have destroyed this control; no member may be touched
    // after that.
    if (!life.Alive()) return;
    CreateHandle();
    // The same handlers may have hidden or disabled the control or a parent, and SetFocus would
    // then throw.
    if (hadFocus && CanFocus()) SetFocus();
}

void TWinControl::SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) {
    // Unchanged bounds cause no repaint and no layout, so a Realign that finds its children in
    // place stops here for each of them.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool resized = AWidth != FWidth || AHeight != FHeight;
    // The old place has to be taken before the fields change; Uncover needs it once the window has
    // moved.
    const TRect was = WhereSeen();
    if (Parent() && Visible()) Parent()->InvalidateRect(FrameRect(), true);  // our frame, if any, too
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (Parent() && Visible()) Parent()->InvalidateRect(FrameRect(), true);
    if (FHandleAllocated) {
        // Only a top-level window passes its own bounds on here. A native window inside one gets
        // its place in top-level coordinates from GeometryChanged, through PlacementChanged.
        if (!Parent()) FPeer->SetBounds(FLeft, FTop, FWidth, FHeight);
        GeometryChanged();
        Uncover(was);
        // A window inside a top level keeps no pixels of its own: where it now lies, it paints,
        // and so do the windows inside it.
        if (Parent() || resized) InvalidateRect(ClientRect(), !(ControlStyle() & csOpaque));
        if (Parent() && !FTabList.Empty()) Uncover(WhereSeen());
    }
    // Runs without a window too, so the layout of the children is right before any window is
    // created.
    if (resized) Realign();
}

// With evenIfHidden only the parent has to be showing, which lets VisibleChanged find the place of
// a window that has just been hidden. For example, a frame of (5, 5, 55, 25) in a parent whose
// client origin is (10, 20) gives (15, 25, 65, 45).
TRect TWinControl::WhereSeen(bool evenIfHidden) const {
    if (!FHandleAllocated || !Parent() || !(evenIfHidden ? Parent()->Showing() : Showing())) return {};
    const TPoint o = Parent()->ClientOrigin();
    const TRect f = FrameRect();
    return SaturatedRect(f.left + o.x, f.top + o.y, f.right + o.x, f.bottom + o.y);
}

void TWinControl::Uncover(const TRect& was) {
    if (was.IsEmpty()) return;
    if (TWindowRoot* root = Root()) root->Uncover(was);
}

void TWinControl::GeometryChanged() {
    TWindowRoot* root = Root();
    // Without a root nothing is composed yet; CreateWnd calls this again once the window exists.
    if (!root) return;
    root->GeometryChanged();
    PlaceDescendants();
}

void TWinControl::PlaceDescendants() {
    PlacementChanged();
    // Steps through the live list, not a copy, so nothing that runs below may add, remove or
    // reorder windowed children.
    for (TWinControl* w = FTabList.First(); w; w = FTabList.Next(w)) w->PlaceDescendants();
}

void TWinControl::PlacementChanged() {
    // Windows of the library have no peer and need nothing here; a top-level window is placed by
    // SetBounds instead.
    if (!FPeer || !Parent()) return;
    const TRect r = SurfaceWindowRect();
    FPeer->SetBounds(r.left, r.top, r.Width(), r.Height());
    // Shown with its top-level window: the toolkit shows and hides that one itself.
    bool shown = true;
    for (const TControl* c = this; c->Parent(); c = c->Parent()) shown = shown && c->Visible();
    FPeer->SetVisible(shown);
    FPeer->SetEnabled(EnabledInTree());
}

// The border takes one pixel on each side: a width of 100 leaves 98 with a border, and a width of
// 1 leaves 0, not -1.
int16_t TWinControl::ClientWidth() const { return int16_t(std::max(0, FWidth - (FHasBorder ? 2 : 0))); }

int16_t TWinControl::ClientHeight() const { return int16_t(std::max(0, FHeight - (FHasBorder ? 2 : 0))); }

// Adds up the offsets from the top level down, by turns with ClientOrigin. In a top level without
// a border, a bordered panel at (10, 20) has its client origin at (11, 21), so a child at (5, 5)
// in it has its window origin at (16, 26).
TPoint TWinControl::WindowOrigin() const {
    if (!Parent()) return TPoint{};
    const TPoint p = Parent()->ClientOrigin();
    return TPoint{ClampToInt16(p.x + FLeft), ClampToInt16(p.y + FTop)};
}

TPoint TWinControl::ClientOrigin() const {
    const TPoint o = WindowOrigin();
    const int b = FHasBorder ? 1 : 0;
    return TPoint{ClampToInt16(o.x + b), ClampToInt16(o.y + b)};
}

TRect TWinControl::SurfaceClientRect() const {
    const TPoint o = ClientOrigin();
    return SaturatedRect(o.x, o.y, o.x + ClientWidth(), o.y + ClientHeight());
}

TRect TWinControl::SurfaceWindowRect() const {
    const TPoint o = WindowOrigin();
    return SaturatedRect(o.x, o.y, o.x + FWidth, o.y + FHeight);
}

TPoint TWinControl::ClientToScreen(int x, int y) const {
    const TWindowRoot* root = Root();
    const TPoint o = ClientOrigin();
    // Without a root there is no peer to ask for a screen position, and the client point comes
    // back unconverted.
    if (!root) return TPoint{int16_t(x), int16_t(y)};
    return root->Peer().ClientToScreen(x + o.x, y + o.y);
}

TSurface& TWinControl::Surface() const {
    if (TWindowRoot* root = Root()) return root->Pixels().ShownPixels();
    // One surface shared by all windows whose top level has no root yet, so that the reference
    // returned is valid in that case too.
    static TSurface none;
    return none;
}

// Each aligned child takes a strip from what the ones before it in FControls left over, so the
// order of the children decides the layout. In a client area of 200 by 100, an alTop child 20 high
// gets the full width, an alLeft child 50 wide then gets the 80 rows beneath it, and an alClient
// child gets 150 by 80 at (50, 20).
void TWinControl::Realign() {
    TRect area = ClientRect();
    // A copy, since SetBounds is virtual and may run code that changes FControls during the walk.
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
            // The area is not reduced here, so children aligned after an alClient child are laid
            // over the same space.
            case alClient: c->SetBounds(area.left, area.top, int16_t(area.Width()), int16_t(area.Height())); break;
            case alNone: break;
        }
    }
}

void TWinControl::WndProc(TMessage& m) {
    // The wheel goes to the window itself.
    if (IsMouseMessage(m.Msg) && RouteToGraphicChild(m)) return;
    Dispatch(m);
}

void TWinControl::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            uint16_t key = uint16_t(m.WParam);
            if (IsKeyDownMessage(m.Msg))
                HandleKeyDown(key, KeyDataToShiftState(m.LParam));
            else
                HandleKeyUp(key, KeyDataToShiftState(m.LParam));
            // The handlers take the key by reference and may change it; writing it back lets the
            // sender of the message see what they left.
            m.WParam = key;
            break;
        }
        case WM_CHAR: {
            char key = char(uint8_t(m.WParam));
            HandleKeyPress(key);
            // Goes back through uint8_t: where char is signed, a key of 0xE9 would otherwise widen
            // to a huge value instead of 233.
            m.WParam = uint8_t(key);
            break;
        }
        case WM_SETFOCUS:
            // A window learns of its focus here, and the root's keyboard does the rest; CM_ENTER
            // and CM_EXIT come as messages of their own.
            if (TWindowRoot* root = Root()) root->Keyboard().Arrived(*this);
            break;
        case WM_KILLFOCUS: break;
        case CM_SYSCOLORCHANGE:
            if (!Parent()) {
                if (TWindowRoot* root = Root()) root->ColorsChanged();
            } else {
                SystemColorsChanged();
            }
            break;
        case WM_SIZE:
            // The toolkit sized a top-level window (its layout, say): the window takes that size.
            if (!Parent()) {
                const TPoint size = LParamToPoint(m.LParam);
                const int border = FHasBorder ? 2 : 0;
                // The message carries the client size, so the border is added: 98 reported for a
                // bordered window means an FWidth of 100. A size the window already has changes
                // nothing. The fields are set directly because SetBounds would send the size back
                // to the toolkit.
                if (size.x + border != FWidth || size.y + border != FHeight) {
                    FWidth = int16_t(size.x + border);
                    FHeight = int16_t(size.y + border);
                    GeometryChanged();
                    Realign();
                }
            }
            break;
        case CM_ENTER: HandleEnter(); break;
        case CM_EXIT: HandleExit(); break;
        case CM_FOCUSSTATECHANGED: HandleFocusStateChanged(); break;
        case WM_GETDLGCODE: HandleGetDlgCode(m); break;
        case WM_ERASEBKGND: HandleEraseBackground(m); break;
        case WM_CANCELMODE: CancelMode(); break;
        case WM_PAINT:
            if (TWindowRoot* root = Root()) root->PaintCycle(*this);
            break;
        default: TControl::Dispatch(m);
    }
}

void TWinControl::CancelMode() {
    TControl* c = GetCaptureControl();
    // Acts only when the capture is held by this window or a direct child; a press held elsewhere
    // goes on.
    if (!c || (c != this && c->Parent() != this)) return;
    CancelCapture();
}

void TWinControl::HandleKeyDown(uint16_t& Key, TShiftState Shift) { Fire(OnKeyDown, this, Key, Shift); }

void TWinControl::HandleKeyPress(char& Key) { Fire(OnKeyPress, this, Key); }

void TWinControl::HandleKeyUp(uint16_t& Key, TShiftState Shift) { Fire(OnKeyUp, this, Key, Shift); }

void TWinControl::HandleEnter() { Fire(OnEnter, this); }

void TWinControl::HandleExit() { Fire(OnExit, this); }

// An answer of 0 asks for no special keys; a control that wants the arrows or Tab for itself
// overrides this.
void TWinControl::HandleGetDlgCode(TMessage& m) { m.Result = 0; }

void TWinControl::HandleEraseBackground(TMessage& m) {
    FillRect(reinterpret_cast<HDC>(m.WParam), ClientRect(), TGdiBrush{false, ColorToRGB(Color())});
    // A result other than 0 tells the sender that the background has been erased.
    m.Result = 1;
}

// The inherited handling comes first, so that this control has dealt with its own change before
// the children hear of it. ColorChanged and Ctl3DChanged keep the same order.
void TWinControl::HandleFontChanged(TMessage& m) {
    TControl::HandleFontChanged(m);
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
    if (!FHandleAllocated) return;
    if (Parent()) {
        GeometryChanged();
        if (Visible()) {
            Invalidate();
        } else {
            // The window already counts as hidden here, so a plain WhereSeen() would be empty and
            // nothing beneath it would be repainted.
            Uncover(WhereSeen(true));
            if (TWindowRoot* root = Root()) root->WindowCannotFocus(*this);
        }
    }
}

void TWinControl::EnabledChanged() {
    if (FPeer && !Parent()) FPeer->SetEnabled(Enabled());
    // Native windows further down take their enabled state from the whole chain of parents, so all
    // descendants are gone through. Bounds and visibility are unchanged, so the root's geometry is
    // left alone.
    PlaceDescendants();
    if (!Enabled() && FHandleAllocated && Parent())
        if (TWindowRoot* root = Root()) root->WindowCannotFocus(*this);
    TControl::EnabledChanged();
}

void TWinControl::NotifyControls(uint32_t msg) {
    // Perform runs handlers that may change the children, hence the copy.
    for (TControl* c : std::vector<TControl*>(FControls)) c->Perform(msg);
}

void TWinControl::NotifyAccessible(TAccessibleChange change) const {
    // DestroyHandle calls this as well, so it has to stay quiet when no backend is installed.
    if (FHandleAllocated && BackendInstalled()) Backend().AccessibleChanged(*this, change);
}

bool TWinControl::DescribeAccessible(TAccessibleDescription&) const { return false; }

bool TWinControl::HasAccessibleDescription() const { return false; }

bool TWinControl::SetAccessibleValue(double) { return false; }

bool TWinControl::StepAccessible(bool) { return false; }

bool TWinControl::SetAccessibleCaret(int) { return false; }

bool TWinControl::Focused() const {
    if (!FHandleAllocated) return false;
    // The toolkit holds the focus of a native window itself, so its peer is asked and not the
    // root's keyboard.
    if (IsNativeWindow()) return FPeer->HasFocus();
    const TWindowRoot* root = Root();
    // Being the keyboard's window is not enough: while the toolkit's focus is outside this top
    // level, the answer is false.
    return root && root->Keyboard().Window() == this && root->Peer().HasFocus();
}

bool TWinControl::CanFocus() const {
    // The whole chain up to the top level has to be visible and enabled. Neither TabStop nor an
    // existing window is asked for, as FocusWindow creates a missing window.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    TWinControl* top = TopWindow();
    // Before the top level has its window, its policy may keep the request for itself. If it does
    // not, FocusWindow creates the windows now.
    if (!top->FHandleAllocated && top->TopLevelPolicy().KeepsEarlyFocus(*this)) return;
    FocusWindow();
}

void TWinControl::FocusWindow() {
    HandleNeeded();
    if (IsNativeWindow()) {
        FPeer->SetFocus();  // the toolkit tells both windows
        return;
    }
    if (TWindowRoot* root = Root()) root->Keyboard().Give(*this);
}

ITopLevelPolicy& TWinControl::TopLevelPolicy() { return PlainTopLevelPolicy(); }

int16_t TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    return int16_t(Parent()->FTabList.IndexOf(this));
}

void TWinControl::SetTabOrder(int16_t order) {
    // The order is also applied at once below, but siblings placed later can shift this window
    // again, so it is remembered for ApplyStreamTabOrders.
    if (IsLoading()) FStreamTabOrder = order;
    if (!Parent()) return;
    // Out of range, or negative: the last place.
    TTabOrderList& list = Parent()->FTabList;
    list.MoveTo(this, order < 0 ? list.Size() : size_t(order));
}

void TWinControl::Loaded() {
    TControl::Loaded();
    ApplyStreamTabOrders();
}

// A stream may list controls in any order; placed from the lowest order up, each lands on the
// position it asked for.
void TWinControl::ApplyStreamTabOrders() {
    // Collected first, because SetTabOrder reorders the very list being walked. With A, B, C in
    // the list asking for 2, 0 and 1, the placing runs B, C, A: B to 0 gives B A C, C to 1 gives B
    // C A, and A is then already at 2.
    std::vector<TWinControl*> ordered;
    for (TWinControl* c = FTabList.First(); c; c = FTabList.Next(c))
        if (c->FStreamTabOrder >= 0) ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->FStreamTabOrder < b->FStreamTabOrder;
    });
    for (TWinControl* c : ordered) {
        c->SetTabOrder(c->FStreamTabOrder);
        // Cleared after SetTabOrder, which stores the order again while the child is still
        // loading.
        c->FStreamTabOrder = -1;
    }
}

bool TWinControl::RouteToGraphicChild(TMessage& m) {
    TControl* capture = GetCaptureControl();
    const TPoint p = LParamToPoint(m.LParam);
    // Stays null when a control other than this window's own graphic children holds the capture:
    // the window then handles the message itself.
    TControl* target = nullptr;
    // While the window itself holds the capture, its messages stay with it rather than going to
    // the graphic child under the pointer: else its release would miss it, and the capture
    // would outlive the press.
    if (capture && capture != this && capture->Parent() == this && !capture->AsWindow())
        target = capture;
    else if (!capture)
        target = ControlAtPos(p.x, p.y);
    if (target) {
        TMessage child = m;
        // The child gets the point in its own coordinates: (30, 12) over a child at (20, 10)
        // becomes (10, 2). The change is made to a copy, so the caller's message keeps the
        // window's coordinates and only the result is carried back.
        child.LParam = PointToLParam(p.x - target->Left(), p.y - target->Top());
        if (IsDoubleClickMessage(child.Msg) && !(target->ControlStyle() & csDoubleClicks))
            child.Msg = PressOfDoubleClick(child.Msg);
        target->WndProc(child);
        m.Result = child.Result;
        return true;
    }
    // Without the double-clicks style, the second press of a double click is a plain press.
    if (IsDoubleClickMessage(m.Msg) && !(ControlStyle() & csDoubleClicks)) m.Msg = PressOfDoubleClick(m.Msg);
    return false;
}

void TWinControl::Invalidate() { InvalidateRect(ClientRect(), !(ControlStyle() & csOpaque)); }

void TWinControl::InvalidateRect(const TRect& rect, bool erase) {
    // The toolkit paints native windows itself, so they never have a pending paint cycle.
    if (!FHandleAllocated || IsNativeWindow()) return;
    const TRect r = IntersectRect(rect, ClientRect());
    if (r.IsEmpty()) return;
    // The invalid region is one bounding rectangle: (0, 0, 10, 10) and (90, 90, 100, 100) together
    // give (0, 0, 100, 100).
    FInvalid = UnionRect(FInvalid, r);
    // Once a request has asked for erasing, a later one without it does not take that back.
    FEraseNeeded = FEraseNeeded || erase;
    FPaintPending = true;
    // The root works in the top level's client coordinates, and only the newly added part is sent
    // to it.
    if (TWindowRoot* root = Root()) root->RequestPaint(OffsetRect(r, ClientOrigin()));
}

void TWinControl::Update() {
    // What windows that went uncovered owe is due first.
    if (TWindowRoot* root = Root()) root->InvalidateUncovered();
    // Read only after the root has handed out what uncovered windows owe, since that may have set
    // the flag for this window.
    if (FPaintPending) Perform(WM_PAINT);
}

void TWinControl::PaintWindow(HDC) {}
