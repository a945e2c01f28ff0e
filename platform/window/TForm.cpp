/*
 * Carries a streamed window from construction through loading, showing and closing. The
 * constructor leaves the form hidden, ReadFormResource applies the streamed properties and fires
 * OnCreate, and Show creates the handle, places the form and makes it visible. The style and an
 * early active control may be set before the peer exists: fields hold them until PeerCreated
 * passes them on. From then on the window root's keyboard object holds the focus, so ActiveControl
 * reads it there. Handlers may destroy the form, hence the life guards around calls that can run
 * them.
 */
#include "TForm.h"

#include <cctype>
#include <utility>

#include "Backend.h"
#include "TApplication.h"
#include "TReader.h"
#include "TWindowRoot.h"
#include "TabOrder.h"

static const TNameList& FormBorderStyleNames() {
    static const TNameList names = {"bsNone", "bsSingle", "bsSizeable", "bsDialog"};
    return names;
}

static const TNameList& BorderIconNames() {
    static const TNameList names = {"biSystemMenu", "biMinimize", "biMaximize"};
    return names;
}

static const TNameList& PositionNames() {
    static const TNameList names = {"poDesigned", "poDefault", "poScreenCenter"};
    return names;
}

const TClassInfo& TForm::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TForm>("TForm", &TCustomControl::StaticClassInfo(), [](auto& c) {
        c.Reference("ActiveControl", &TForm::SetActiveControl);
        c.Set("BorderIcons", &TForm::SetBorderIcons, BorderIconNames());
        c.Enum("BorderStyle", &TForm::SetBorderStyle, FormBorderStyleNames(), fbsSizeable);
        c.String("Caption", &TControl::SetCaption);
        c.Integer("ClientHeight", &TForm::SetClientHeightProperty);
        c.Integer("ClientWidth", &TForm::SetClientWidthProperty);
        c.Color("Color", &TControl::SetColor, clBtnFace);
        c.Boolean("Ctl3D", &TControl::SetCtl3D, true);
        c.Boolean("Enabled", &TControl::SetEnabled, true);
        c.Object("Font", &TControl::Font);
        c.Boolean("ParentFont", &TControl::SetParentFont, false);
        c.Integer("PixelsPerInch", &TForm::SetPixelsPerInch);
        c.Enum("Position", &TForm::SetPosition, PositionNames(), poDesigned);
        c.Boolean("Scaled", &TForm::SetScaled, true);
        c.Integer("TextHeight", &TForm::SetDesignTextHeight);
        c.Boolean("Visible", &TControl::SetVisible, false);
        c.Event("OnClick", &TControl::OnClick);
        c.Event("OnCreate", &TForm::OnCreate);
        c.Event("OnDblClick", &TControl::OnDblClick);
        c.Event("OnDestroy", &TForm::OnDestroy);
        c.Event("OnPaint", &TForm::OnPaint);
        c.Event("OnShow", &TForm::OnShow);
    });
    return info;
}

TForm::TForm(TComponent* AOwner) : TCustomControl(AOwner) {
    SetVisible(false);
    SetParentFont(false);
    SetParentColor(false);
    SetColor(clBtnFace);
    FWidth = 320;
    FHeight = 240;
}

// OnDestroy runs at the start of this destructor, while the form's own fields and base classes are
// still intact; the parts a derived class added are already gone.
TForm::~TForm() { Fire(OnDestroy, this); }

void TForm::ReadFormResource() {
    std::string name(ClassName());
    // toupper is undefined for negative values other than EOF, so a char above 127 has to pass
    // through uint8_t.
    for (char& ch : name) ch = char(std::toupper(uint8_t(ch)));
    ReadComponentResource(*this, name);
    // OnCreate is itself among the streamed properties, so firing it before the read would miss a
    // handler bound there.
    Fire(OnCreate, this);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    FBorderStyle = style;
    ApplyStyle();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    FBorderIcons = icons;
    ApplyStyle();
}

void TForm::ApplyStyle() {
    auto peer = static_cast<ITopLevelPeer*>(Peer());
    // Before the peer exists the fields alone hold the style; PeerCreated calls this again.
    if (!peer) return;
    TTopLevelStyle style;
    style.Caption = Caption();
    style.Resizable = FBorderStyle == fbsSizeable;
    style.SystemMenu = (FBorderIcons & biSystemMenu) != 0;
    style.MinimizeBox = (FBorderIcons & biMinimize) && FBorderStyle != fbsDialog;
    style.MaximizeBox = (FBorderIcons & biMaximize) && FBorderStyle != fbsDialog;
    peer->SetStyle(style);
}

void TForm::PeerCreated() {
    ApplyStyle();
    // The window root keeps the focus from now on, the control asked for before too.
    TWinControl* asked = std::exchange(FActiveControl, nullptr);
    // A control that no longer lies within the form by now is dropped.
    if (asked && asked->LiesWithin(this)) Root()->Keyboard().Choose(asked);
}

TWinControl* TForm::ActiveControl() const {
    const TWindowRoot* root = Root();
    if (!root) return FActiveControl;
    TWinControl* focus = root->Keyboard().Window();
    // The root names the form itself when no control inside it has the focus; callers get null for
    // that.
    return focus == this ? nullptr : focus;
}

void TForm::SetActiveControl(TWinControl* control) {
    TWindowRoot* root = Root();
    if (!root) {
        FActiveControl = control;
        return;
    }
    root->Keyboard().Choose(control);
    // Choose only names the window. On a visible form the focus also moves at once; on a hidden
    // one VisibleChanged gives it later.
    if (control && Visible()) control->FocusWindow();
}

void TForm::Show() {
    HandleNeeded();
    // Centring is for the first show alone, so a form hidden and shown again is not moved back.
    if (!FShownOnce && FPosition == poScreenCenter) {
        const TRect screen = Backend().ScreenRect();
        // On a screen from 0 to 1920, a form 320 wide gets left = 0 + (1920 - 320) / 2 = 800.
        SetBounds(int16_t(screen.left + (screen.Width() - Width()) / 2),
                  int16_t(screen.top + (screen.Height() - Height()) / 2), Width(), Height());
    }
    FShownOnce = true;
    const TLiveGuard life(this);
    SetVisible(true);
    if (life.Alive()) Fire(OnShow, this);
}

void TForm::VisibleChanged() {
    TCustomControl::VisibleChanged();
    if (!HandleAllocated() || Parent()) return;
    const TLiveGuard life(this);
    Peer()->SetVisible(Visible());  // focus handlers may run here
    if (!life.Alive() || !Visible() || !HandleAllocated()) return;
    static_cast<ITopLevelPeer*>(Peer())->Activate();
    if (!life.Alive() || !HandleAllocated()) return;
    TWinControl* target = ActiveControl();
    // If the active control is missing or cannot take the focus, the search for another starts
    // afresh, with no current control.
    if (!target || !target->CanFocus()) target = FindNextControl(*this, nullptr, true, true);
    if (target) target->FocusWindow();
}

void TForm::Close() {
    TCloseAction action = Application->MainForm() == this ? caFree : caHide;
    const TLiveGuard life(this);
    if (OnClose) OnClose(this, action);
    // The handler gets the action by reference and can set caNone to keep the form open; it may
    // also have destroyed the form.
    if (!life.Alive() || action == caNone) return;
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

TWinControl* TForm::FirstControl(TFocusReason, TWinControl* last) { return last; }

bool TForm::TakeDialogKey(TWinControl& target, uint16_t key, TShiftState shift, intptr_t dialogCode) {
    if (key == VK_F4 && (shift & ssAlt) && !(shift & ssCtrl)) {
        // Alt+F4 closes the window, with or without a window manager to ask.
        Close();
        return true;
    }
    const bool tab = key == VK_TAB && !(shift & (ssCtrl | ssAlt));
    const bool arrow = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    if (!tab && !arrow) return false;
    if (dialogCode & DLGC_WANTALLKEYS) return false;
    if (tab && !(dialogCode & DLGC_WANTTAB)) {
        // The key counts as taken whether or not the focus moved, so the target's window procedure
        // does not see this Tab.
        SelectNext(*this, &target, !(shift & ssShift), true);
        return true;
    }
    if (arrow && !(dialogCode & DLGC_WANTARROWS)) {
        SelectNext(*this, &target, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    return false;
}

bool TForm::ExitsWhenFocusLeaves(TFocusReason) const { return false; }

bool TForm::KeepsEarlyFocus(TWinControl& control) {
    FActiveControl = &control;
    return true;
}

TForm* GetParentForm(const TControl* control) {
    const TControl* top = control;
    while (top && top->Parent()) top = top->Parent();
    // The cast gives null for a null control and for a topmost parent that is not a form, such as
    // a THostRoot.
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

void TForm::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Without this, PeerCreated could hand the root a destroyed control.
    if (component == FActiveControl) FActiveControl = nullptr;
}

void TForm::HandlePaint() { Fire(OnPaint, this); }

void TForm::Dispatch(TMessage& m) {
    if (m.Msg == WM_CLOSE) {
        Close();
        return;
    }
    TCustomControl::Dispatch(m);
}
