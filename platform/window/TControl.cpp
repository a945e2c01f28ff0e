/*
 * Turns messages into events for controls and keeps the bounds, font, colour and visibility they
 * share. A message enters by Perform, passes WndProc and Dispatch, and ends in a virtual Handle
 * method that fires the event. Setters store the new value before calling a Changed hook, so the
 * hook reads the new state. One pointer names the capture holder. Hiding, disabling, moving to
 * another parent and destruction clear it when the holder is affected.
 */
#include "TControl.h"

#include "TPopupMenu.h"
#include "TWinControl.h"

static TControl* gCaptureControl = nullptr;

TControl* GetCaptureControl() { return gCaptureControl; }
void SetCaptureControl(TControl* control) { gCaptureControl = control; }

bool HoldsCaptureWithin(const TControl* control) { return gCaptureControl && gCaptureControl->LiesWithin(control); }

// The pointer is cleared before the release is sent, so handlers run by WM_LBUTTONUP already find
// no capture. The point (-1, -1) lies outside the client area, so the pending click is dropped,
// though OnMouseUp still fires.
void CancelCapture() {
    TControl* c = gCaptureControl;
    if (!c) return;
    gCaptureControl = nullptr;
    if (c->ControlState() & csLButtonDown) c->Perform(WM_LBUTTONUP, 0, PointToLParam(-1, -1));
}

TWinControl* GetCaptureWindow() {
    if (!gCaptureControl) return nullptr;
    if (TWinControl* w = gCaptureControl->AsWindow()) return w;
    return gCaptureControl->Parent();
}

const TNameList& AlignNames() {
    static const TNameList names = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
    return names;
}

const TNameList& AlignmentNames() {
    static const TNameList names = {"taLeftJustify", "taRightJustify", "taCenter"};
    return names;
}

const TNameList& DragModeNames() {
    static const TNameList names = {"dmManual", "dmAutomatic"};
    return names;
}

const TClassInfo& TControl::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TControl>("TControl", &TComponent::StaticClassInfo(), [](auto& c) {
        c.Integer("Left", &TControl::SetLeft);
        c.Integer("Top", &TControl::SetTop);
        c.Integer("Width", &TControl::SetWidth);
        c.Integer("Height", &TControl::SetHeight);
    });
    return info;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    // Edits to the font and the copy made by ParentFontChanged both arrive here; FontChanged tells
    // them apart by FApplyingParentFont.
    FFont->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    // No release message is sent: the derived parts are already destroyed, so their overrides can
    // no longer run.
    if (gCaptureControl == this) gCaptureControl = nullptr;
    if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Checked before leaving the old parent, so a throw leaves the control where it was.
    if (parent == this) throw EInvalidOperation("A control cannot be its own parent");
    if (FParent) FParent->RemoveControl(this);
    if (parent) {
        parent->InsertControl(this);
        // During loading the parent's settings are left alone; Loaded takes them at the end.
        if (!IsLoading()) {
            ParentFontChanged();
            ParentColorChanged();
            ParentCtl3DChanged();
        }
    }
    // The release would go to the old window, or to none.
    CancelCaptureWithin();
}

void TControl::SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // Taken before the fields change, since BoundsRect reads them. Moving a control 50 wide from
    // Left 10 to 30 repaints 10 to 60, then 30 to 80.
    const TRect old = BoundsRect();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (FParent && FVisible) {
        // A graphic control is part of its parent's picture: repaint where it was and is.
        FParent->InvalidateRect(old, true);
        Invalidate();
    }
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible) return false;
    return true;
}

// A null ancestor gives false, because the walk stops at null before comparing it.
bool TControl::LiesWithin(const TControl* ancestor) const {
    for (const TControl* c = this; c; c = c->FParent)
        if (c == ancestor) return true;
    return false;
}

bool TControl::EnabledInTree() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FEnabled) return false;
    return true;
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    // VisibleChanged is virtual and may run code that destroys this control, so the guard is asked
    // before members are used again.
    const TLiveGuard life(this);
    VisibleChanged();
    // A hidden control gets no more mouse input, its release included.
    if (!visible && life.Alive()) CancelCaptureWithin();
}

// Goes to the parent directly, because Invalidate does nothing once FVisible is false and a hidden
// control would stay on the screen.
void TControl::VisibleChanged() {
    if (FParent) FParent->InvalidateRect(FrameRect(), true);
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    const TLiveGuard life(this);
    EnabledChanged();
    // Nor does a disabled one.
    if (!enabled && life.Alive()) CancelCaptureWithin();
}

void TControl::EnabledChanged() { Invalidate(); }

void TControl::SetParentFont(bool value) {
    if (value == FParentFont) return;
    FParentFont = value;
    if (value && !IsLoading()) ParentFontChanged();
}

// A change made to the font itself ends the following of the parent; one copied from the parent
// does not. Either way CM_FONTCHANGED passes through WndProc, where derived classes can see it.
void TControl::FontChanged() {
    if (!FApplyingParentFont) FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    // Without the flag, the copy would count as the control's own change and clear FParentFont, so
    // later parent fonts would be ignored.
    FApplyingParentFont = true;
    FFont->Assign(*FParent->Font());
    FApplyingParentFont = false;
}

// Setting the colour the control already has returns early and leaves FParentColor as it was.
void TControl::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    FParentColor = false;
    ColorChanged();
}

void TControl::ColorChanged() { Invalidate(); }

void TControl::SetParentColor(bool value) {
    if (value == FParentColor) return;
    FParentColor = value;
    if (value && !IsLoading()) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent) return;
    if (FColor != FParent->Color()) {
        // Written directly, because SetColor would clear FParentColor and end the following.
        FColor = FParent->Color();
        ColorChanged();
    }
}

void TControl::SetCtl3D(bool value) {
    if (value == FCtl3D) return;
    FCtl3D = value;
    FParentCtl3D = false;
    Ctl3DChanged();
}

void TControl::Ctl3DChanged() {
    // The frame of a framed control lies just outside it, on the parent.
    if (FParent) FParent->InvalidateRect(FrameRect(), true);
    Invalidate();
}

void TControl::SetParentCtl3D(bool value) {
    if (value == FParentCtl3D) return;
    FParentCtl3D = value;
    if (value && !IsLoading()) ParentCtl3DChanged();
}

void TControl::ParentCtl3DChanged() {
    if (!FParentCtl3D || !FParent) return;
    if (FCtl3D != FParent->Ctl3D()) {
        FCtl3D = FParent->Ctl3D();
        Ctl3DChanged();
    }
}

void TControl::SetText(const std::string& text) {
    if (text == FText) return;
    FText = text;
    TextChanged();
}

void TControl::SetName(const std::string& name) {
    // Compared before the base call, which changes Name(). With name and text both "Button1",
    // renaming to "OkButton" changes the text too; a text of "Save" stays.
    const bool follow = (FControlStyle & csSetCaption) && FText == Name() && !IsLoading();
    TComponent::SetName(name);
    if (follow) SetText(name);
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    if (FParent) FParent->Realign();
}

// Ends the following of the parent even when the value is unchanged, unlike SetColor and SetCtl3D.
void TControl::SetShowHint(bool value) {
    FShowHint = value;
    FParentShowHint = false;
}

// Catches up on the parent settings that SetParent and the SetParent... setters skipped during
// loading. Each call does nothing without a parent or with its flag off.
void TControl::Loaded() {
    TComponent::Loaded();
    ParentFontChanged();
    ParentColorChanged();
    ParentCtl3DChanged();
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // The menu is held by a plain pointer; OpensPopupMenu would follow it after the menu's removal
    // if it stayed set.
    if (operation == TOperation::opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

// Runs the handling at once, without a queue. Result starts at 0 and stays so unless a handler
// sets it.
intptr_t TControl::Perform(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& message) { Dispatch(message); }

void TControl::Dispatch(TMessage& m) {
    if (IsMouseButtonMessage(m.Msg)) return MouseButtonMessage(m);
    switch (m.Msg) {
        case WM_MOUSEMOVE: {
            const TPoint p = LParamToPoint(m.LParam);
            HandleMouseMove(MouseKeysToShiftState(m.WParam), p.x, p.y);
            break;
        }
        case WM_MOUSEWHEEL: {
            const TPoint p = LParamToPoint(m.LParam);
            // The low word holds the keys, the high word a signed turn. The step through int16_t
            // keeps the sign: 0xFF88 becomes -120, not 65416.
            m.Result = HandleMouseWheel(MouseKeysToShiftState(m.WParam & 0xFFFF),
                                        int(int16_t(uint16_t(m.WParam >> 16))), p.x, p.y);
            break;
        }
        case CM_FONTCHANGED: HandleFontChanged(m); break;
        case CM_PARENTFONTCHANGED: ParentFontChanged(); break;
        case CM_PARENTCOLORCHANGED: ParentColorChanged(); break;
        case CM_PARENTCTL3DCHANGED: ParentCtl3DChanged(); break;
        default: break;
    }
}

void TControl::MouseButtonMessage(TMessage& m) {
    const TPoint p = LParamToPoint(m.LParam);
    const TShiftState shift = MouseKeysToShiftState(m.WParam);
    switch (m.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const bool dbl = m.Msg == WM_LBUTTONDBLCLK;
            if (FControlStyle & csCaptureMouse) SetMouseCapture(true);
            FControlState |= csLButtonDown;
            // A double click leaves csClicked unset, so the release that follows it fires no
            // second OnClick.
            if (!dbl && (FControlStyle & csClickEvents)) FControlState |= csClicked;
            const TLiveGuard life(this);
            if (dbl && (FControlStyle & csClickEvents)) HandleDblClick();
            if (life.Alive()) HandleMouseDown(mbLeft, shift | (dbl ? ssDouble : 0), p.x, p.y);
            break;
        }
        case WM_LBUTTONUP: {
            // Capture and button state are cleared before any handler runs, so a handler that
            // opens a modal box or destroys the control finds the press ended.
            if (FControlStyle & csCaptureMouse) SetMouseCapture(false);
            FControlState &= ~csLButtonDown;
            const TLiveGuard life(this);
            if (FControlState & csClicked) {
                FControlState &= ~csClicked;
                // Only a release inside the client area clicks, and OnClick comes before
                // OnMouseUp.
                if (ClientRect().Contains(p.x, p.y)) Click();
            }
            if (life.Alive()) HandleMouseUp(mbLeft, shift, p.x, p.y);
            break;
        }
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            // A press that opens a menu fires no OnMouseDown. Nothing of the control is touched
            // afterwards, as the menu's handlers may have destroyed it.
            if (OpensPopupMenu(p.x, p.y)) break;
            HandleMouseDown(mbRight, shift | (m.Msg == WM_RBUTTONDBLCLK ? ssDouble : 0), p.x, p.y);
            break;
        case WM_RBUTTONUP: HandleMouseUp(mbRight, shift, p.x, p.y); break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            HandleMouseDown(mbMiddle, shift | (m.Msg == WM_MBUTTONDBLCLK ? ssDouble : 0), p.x, p.y);
            break;
        case WM_MBUTTONUP: HandleMouseUp(mbMiddle, shift, p.x, p.y); break;
    }
}

// Searches from the pressed control outwards. A menu without AutoPopup does not end the search,
// and PopupComponent is the pressed control even when an ancestor supplies the menu.
bool TControl::OpensPopupMenu(int16_t x, int16_t y) {
    for (TControl* c = this; c; c = c->FParent) {
        if (c->FPopupMenu && c->FPopupMenu->AutoPopup()) {
            c->FPopupMenu->PopupComponent = this;
            // The point on the screen, where the window the control draws in exists.
            const TWinControl* window = AsWindow() ? AsWindow() : FParent;
            // A control without a window converts to its parent's coordinates first: at Left 20,
            // Top 30, a press at (5, 5) becomes (25, 35).
            const TPoint at = AsWindow() ? TPoint{x, y} : TPoint{int16_t(x + FLeft), int16_t(y + FTop)};
            // Stays empty when no window handle exists yet, and PopupAt then gets no point.
            std::optional<TPoint> screen;
            if (window && window->HandleAllocated()) screen = window->ClientToScreen(at.x, at.y);
            c->FPopupMenu->PopupAt(this, screen);
            return true;
        }
    }
    return false;
}

void TControl::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    Fire(OnMouseDown, this, Button, Shift, X, Y);
}

void TControl::HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    Fire(OnMouseUp, this, Button, Shift, X, Y);
}

void TControl::HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) { Fire(OnMouseMove, this, Shift, X, Y); }

void TControl::HandleDblClick() { Fire(OnDblClick, this); }

bool TControl::HandleMouseWheel(TShiftState Shift, int Delta, int16_t X, int16_t Y) {
    // Starts false, so a turn that no handler claims counts as unused.
    bool handled = false;
    Fire(OnMouseWheel, this, Shift, Delta, X, Y, handled);
    return handled;
}

void TControl::HandleFontChanged(TMessage&) { Invalidate(); }

void TControl::Click() { Fire(OnClick, this); }

void TControl::CancelCaptureWithin() {
    if (HoldsCaptureWithin(this)) CancelCapture();
}

bool TControl::MouseCapture() const { return gCaptureControl == this; }

// Releasing affects only the control's own capture, so a late release cannot take it from a
// control that captured meanwhile. Capturing replaces the previous holder without sending it a
// release.
void TControl::SetMouseCapture(bool capture) {
    if (capture)
        gCaptureControl = this;
    else if (gCaptureControl == this)
        gCaptureControl = nullptr;
}

void TControl::Invalidate() {
    // An opaque control covers its whole area, so the parent's background erase is left out.
    if (FParent && FVisible) FParent->InvalidateRect(BoundsRect(), !(FControlStyle & csOpaque));
}

void TControl::Update() {
    if (FParent) FParent->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}
