#include "TForm.h"

#include <cctype>

#include "Backend.h"
#include "Dispatch.h"
#include "FirstException.h"
#include "TApplication.h"
#include "TReader.h"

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

TForm::~TForm() { Fire(OnDestroy, this); }

void TForm::ReadFormResource() {
    std::string name(ClassName());
    for (char& ch : name) ch = char(std::toupper(uint8_t(ch)));
    ReadComponentResource(*this, name);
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
    if (!peer) return;
    TTopLevelStyle style;
    style.Caption = Caption();
    style.Resizable = FBorderStyle == fbsSizeable;
    style.SystemMenu = (FBorderIcons & biSystemMenu) != 0;
    style.MinimizeBox = (FBorderIcons & biMinimize) && FBorderStyle != fbsDialog;
    style.MaximizeBox = (FBorderIcons & biMaximize) && FBorderStyle != fbsDialog;
    peer->SetStyle(style);
}

void TForm::PeerCreated() { ApplyStyle(); }

void TForm::SetActiveControl(TWinControl* control) {
    FActiveControl = control;
    if (control && Visible() && HandleAllocated()) FocusControl(control);
}

void TForm::Show() {
    HandleNeeded();
    if (!FShownOnce && FPosition == poScreenCenter) {
        const TRect screen = Backend().ScreenRect();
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
    TWinControl* target = FActiveControl;
    if (!target || !target->CanFocus()) target = FindNextControl(nullptr, true, true);
    if (target) FocusControl(target);
}

void TForm::Close() {
    TCloseAction action = Application->MainForm() == this ? caFree : caHide;
    const TLiveGuard life(this);
    if (OnClose) OnClose(this, action);
    if (!life.Alive() || action == caNone) return;
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::FocusControl(TWinControl* control) {
    FActiveControl = control;
    if (!HandleAllocated()) return;
    control->FocusWindow();
}

void TForm::ChildFocused(TWinControl* control) {
    if (control == this) {
        // The window itself got the focus: hand it on to the active control.
        if (FActiveControl && FActiveControl != this && FActiveControl->CanFocus()) FocusControl(FActiveControl);
        return;
    }
    if (control == FFocusedControl) return;
    TWinControl* old = FFocusedControl;
    // While the old control exits no control is the focused one: an exit handler that moves the
    // focus on enters its own choice, and the control passed by is neither entered nor exited.
    FFocusedControl = nullptr;
    FActiveControl = control;
    // The window focus has moved already: an exit that raises must not leave the new control
    // focused but never entered.
    const TLiveGuard life(this);
    TFirstException failure;
    if (old) failure.Run([old] { old->Perform(CM_EXIT); });
    if (life.Alive() && !FFocusedControl && FActiveControl == control) {
        FFocusedControl = control;
        failure.Run([control] { control->Perform(CM_ENTER); });
    }
    failure.RaiseKept();
}

void TForm::ChildDefocused(TWinControl* control) {
    const auto inside = [control](const TControl* c) {
        for (; c; c = c->Parent())
            if (c == control) return true;
        return false;
    };
    if (inside(FActiveControl)) FActiveControl = nullptr;
    if (inside(FFocusedControl)) FFocusedControl = nullptr;
}

bool TForm::HandleDialogKey(TWinControl* target, uint16_t key, TShiftState shift) {
    if (key == VK_F4 && (shift & ssAlt) && !(shift & ssCtrl)) {
        // Alt+F4 closes the window, with or without a window manager to ask.
        Close();
        return true;
    }
    const bool tab = key == VK_TAB && !(shift & (ssCtrl | ssAlt));
    const bool arrow = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    if (!tab && !arrow) return false;
    const intptr_t code = target->Perform(WM_GETDLGCODE);
    if (code & DLGC_WANTALLKEYS) return false;
    if (tab && !(code & DLGC_WANTTAB)) {
        SelectNext(target, !(shift & ssShift), true);
        return true;
    }
    if (arrow && !(code & DLGC_WANTARROWS)) {
        SelectNext(target, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    return false;
}

TForm* GetParentForm(const TControl* control) {
    const TControl* top = control;
    while (top && top->Parent()) top = top->Parent();
    return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

void TForm::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FActiveControl) FActiveControl = nullptr;
    if (component == FFocusedControl) FFocusedControl = nullptr;
}

void TForm::HandlePaint() { Fire(OnPaint, this); }

void TForm::Dispatch(TMessage& m) {
    if (m.Msg == WM_CLOSE) {
        Close();
        return;
    }
    TCustomControl::Dispatch(m);
}
