// A windowed control: a window that may or may not exist yet, with a persistent pixel surface,
// children, the input focus, the keyboard and the paint cycle. Its window is created after the
// control has been loaded, and re-created when its style changes.
#pragma once

#include <memory>
#include <vector>

#include "Backend.h"
#include "Gdi.h"
#include "Surface.h"
#include "TControl.h"

struct TAccessibleDescription;

struct TCreateParams {
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    int16_t X = 0, Y = 0, Width = 0, Height = 0;
};

class TWinControl : public TControl {
    TAVIK_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int index) const { return FControls[index]; }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // The enabled, visible graphic child under a client point (topmost first), or null.
    TControl* ControlAtPos(int x, int y) const;

    bool HandleAllocated() const { return FPeer != nullptr; }
    // Creates the window, and those of the windowed children, if they do not exist yet.
    void HandleNeeded();
    void RecreateWnd();
    void DestroyHandle();
    IWindowPeer* Peer() const { return FPeer.get(); }

    void SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) override;
    int16_t ClientWidth() const override;
    int16_t ClientHeight() const override;
    bool HasBorder() const { return FHasBorder; }
    TPoint ClientToScreen(int x, int y) const;
    // Lays out the children that have an Align.
    void Realign();

    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();
    int16_t TabOrder() const;
    void SetTabOrder(int16_t order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // The windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    void Invalidate() override;
    // Adds a client rectangle to the invalid region; the paint cycle follows when idle.
    void InvalidateRect(const TRect& rect, bool erase);
    // Runs a pending paint cycle now.
    void Update() override;
    bool PaintPending() const { return FPaintPending; }
    int PaintCycleCount() const { return FPaintCycles; }

    TSurface& Surface() { return FSurface; }
    const TSurface& Surface() const { return FSurface; }
    // Where client pixel (0, 0) lies on the surface.
    TPoint ClientOrigin() const { return TPoint{int16_t(FHasBorder ? 1 : 0), int16_t(FHasBorder ? 1 : 0)}; }
    TRect SurfaceClientRect() const;
    // Hands what was drawn on the surface to the toolkit to show.
    void FlushSurface();

    // What assistive technology is told about the window (Accessibility.h); false when the
    // window has nothing of its own to tell and the toolkit describes it as it sees it.
    virtual bool DescribeAccessible(TAccessibleDescription& description) const;
    // Whether DescribeAccessible tells something, without building the description: the toolkit
    // asks this of every window it shows, with or without a screen reader.
    virtual bool HasAccessibleDescription() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    void WndProc(TMessage& message) override;
    void Loaded() override;

protected:
    void Dispatch(TMessage& message) override;

    virtual TWindowKind WindowKind() const { return TWindowKind::Child; }
    // The window creation parameters: style bits such as WS_BORDER.
    virtual void CreateParams(TCreateParams& params);
    // Creates the window; overrides run the inherited creation first.
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // Called once the window exists, before the children's windows are made.
    virtual void PeerCreated() {}

    // The paint cycle's steps: the control's own painting, then its graphic children and the
    // frames of framed children, on the same device context.
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc);

    virtual void HandleKeyDown(uint16_t& Key, TShiftState Shift);
    virtual void HandleKeyPress(char& Key);
    virtual void HandleKeyUp(uint16_t& Key, TShiftState Shift);
    virtual void HandleEnter();
    virtual void HandleExit();
    virtual void HandleGetDlgCode(TMessage& message);
    virtual void HandleEraseBackground(TMessage& message);
    void HandleFontChanged(TMessage& message) override;
    void ColorChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void Ctl3DChanged() override;

    // Tells every child of a change it may follow (CM_PARENTFONTCHANGED and the like).
    void NotifyControls(uint32_t msg);

private:
    void CreateHandle();
    void PaintCycle();
    void DrawBorder();
    void CancelMode();
    void RouteMouse(TMessage& m, bool& handled);
    void ApplyStreamTabOrders();

    std::unique_ptr<IWindowPeer> FPeer;
    TSurface FSurface;
    std::vector<TControl*> FControls;    // children, bottom to top
    std::vector<TWinControl*> FTabList;  // windowed children in tab order
    TRect FInvalid;
    int FPaintCycles = 0;
    bool FPaintPending = false;
    bool FEraseNeeded = false;
    bool FHasBorder = false;
    bool FTabStop = false;
    int16_t FStreamTabOrder = -1;  // the TabOrder a stream gave, applied once all siblings are read
};

// The form that holds a control, or null.
class TForm;
TForm* GetParentForm(const TControl* control);
