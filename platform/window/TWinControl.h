// A windowed control: a window that may or may not exist yet, with children, the input focus,
// the keyboard and the paint cycle. Its window is created after the control has been loaded,
// and re-created when its style changes.
//
// Only a window without a parent (a form, or the root that hosts controls in a program of the
// toolkit) is a window of the toolkit. Every window inside it is the library's own: it has
// bounds and a clip in z-order, takes the mouse input routed to it and the focus handed to it,
// and draws straight into its top-level window's pixels (TWindowRoot). A window may instead be
// one of the toolkit's own native windows (the memo's text field), behind the same interface.
#pragma once

#include <memory>
#include <vector>

#include "Backend.h"
#include "Gdi.h"
#include "Region.h"
#include "TControl.h"
#include "TabOrderList.h"

struct TAccessibleDescription;
class TWindowRoot;

struct TCreateParams {
    uint32_t Style = 0;
    uint32_t ExStyle = 0;
    int16_t X = 0, Y = 0, Width = 0, Height = 0;
};

// Why the toolkit gave a top-level window the focus.
enum class TFocusReason : uint8_t { Other, Tab, Backtab, Deactivated };

class TWinControl : public TControl {
    TAVIK_CLASS(TWinControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    TWinControl* AsWindow() override { return this; }
    const TWinControl* AsWindow() const override { return this; }

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int index) const { return FControls[index]; }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // The enabled, visible graphic child under a client point (topmost first), or null.
    TControl* ControlAtPos(int x, int y) const;
    // The visible windowed child under a client point (topmost first), or null.
    TWinControl* WindowAtPos(int x, int y) const;

    bool HandleAllocated() const { return FHandleAllocated; }
    // Creates the window, and those of the windowed children, if they do not exist yet.
    void HandleNeeded();
    void RecreateWnd();
    void DestroyHandle();
    // The toolkit's window of a top-level or native window; null for a window of the library.
    IWindowPeer* Peer() const { return FPeer.get(); }

    // The window without a parent that this one lies in (itself, for a top-level window).
    TWinControl* TopWindow();
    const TWinControl* TopWindow() const;
    // The composition of a top-level window; null before its window exists.
    TWindowRoot* Root() const;

    void SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight) override;
    int16_t ClientWidth() const override;
    int16_t ClientHeight() const override;
    bool HasBorder() const { return FHasBorder; }
    // Where the window's top-left corner, and its client pixel (0, 0), lie in the client area of
    // its top-level window.
    TPoint WindowOrigin() const;
    TPoint ClientOrigin() const;
    // The client area in the top-level window's client coordinates.
    TRect SurfaceClientRect() const;
    // The window's bounds in the top-level window's client coordinates.
    TRect SurfaceWindowRect() const;
    TPoint ClientToScreen(int x, int y) const;
    // Lays out the children that have an Align.
    void Realign();

    // The pixels of the top-level window as they are shown (the client area of the top-level
    // window; this window lies at WindowOrigin()).
    TSurface& Surface() const;

    // What of the window can be seen and drawn: its client area (or, with the border, its
    // whole window) in top-level client coordinates, less what its parents cut off and the
    // windows above it cover, and less its own windowed children.
    TRegion VisibleRegion(bool clientOnly = true) const;
    // The same, of what lies within a rectangle of the top level's client area.
    TRegion VisibleRegion(bool clientOnly, const TRect& within) const;

    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();
    int16_t TabOrder() const;
    void SetTabOrder(int16_t order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // The windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // The windowed descendant after (or before) one of them in that order; null past the end.
    TWinControl* NextInTabOrder(const TWinControl* current, bool forward) const;
    // The first (or last) windowed descendant in that order; null when there is none.
    TWinControl* FirstInTabOrder(bool forward) const;
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    // Gives the window the keyboard focus now, as the toolkit would: the old focused window of
    // the same top-level window gets WM_KILLFOCUS, this one WM_SETFOCUS.
    void FocusWindow();
    // A top-level window gives one of its windows the focus (SetFocus comes here); forms keep
    // it as their active control.
    virtual void FocusControl(TWinControl* control);

    void Invalidate() override;
    // Adds a client rectangle to the invalid region; the paint cycle follows when idle.
    void InvalidateRect(const TRect& rect, bool erase);
    // Runs a pending paint cycle now.
    void Update() override;
    bool PaintPending() const { return FPaintPending; }
    int PaintCycleCount() const { return FPaintCycles; }
    // Runs the paint cycle of every window of this top-level window that has one pending,
    // parents before children. The toolkit's exposures end here.
    void PaintPendingWindows();

    // What assistive technology is told about the window (Accessibility.h); false when the
    // window has nothing of its own to tell and the toolkit describes it as it sees it.
    virtual bool DescribeAccessible(TAccessibleDescription& description) const;
    // Whether DescribeAccessible tells something, without building the description: the toolkit
    // asks this of every window it shows, with or without a screen reader.
    virtual bool HasAccessibleDescription() const;
    // What assistive technology may do with the window: give it a value (taken as the window's
    // own input takes a typed one), step it once, up or down, and put the caret at a character of
    // its text (a braille display's routing key does). False where it cannot.
    virtual bool SetAccessibleValue(double value);
    virtual bool StepAccessible(bool up);
    virtual bool SetAccessibleCaret(int index);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    void WndProc(TMessage& message) override;
    void Loaded() override;

    // A key on its way to `target`, a window of this top-level window: true when it was taken
    // for moving the focus or closing the window. Only top-level windows take keys so.
    virtual bool HandleDialogKey(TWinControl* target, uint16_t key, TShiftState shift);
    // The toolkit gave this top-level window the focus: the window of it that takes it.
    virtual TWinControl* FocusTarget(TFocusReason reason);
    // A window of this top-level window received the focus (WM_SETFOCUS): the focus
    // bookkeeping of forms hangs here.
    virtual void ChildFocused(TWinControl* control) { (void)control; }
    // A window of this top-level window is going away or can no longer take the focus.
    virtual void ChildDefocused(TWinControl* control) { (void)control; }
    // A window of this top-level window was hidden or disabled: the focus leaves it, and the
    // entered control, when it lies inside, exits: it has stopped being the active one.
    void ChildCannotFocus(TWinControl* control);
    // The control of this top-level window that entered last and has not exited: forms and
    // hosts keep it; other windows keep none.
    virtual TWinControl* EnteredControl() const { return nullptr; }
    // The toolkit took the focus away from this top-level window.
    virtual void ToolkitFocusLost(TFocusReason reason) { (void)reason; }
    // A window of this top-level window moved, appeared or went.
    virtual void TopLevelGeometryChanged() {}

protected:
    void Dispatch(TMessage& message) override;

    // The window creation parameters: style bits such as WS_BORDER.
    virtual void CreateParams(TCreateParams& params);
    // Creates the window; overrides run the inherited creation first.
    virtual void CreateWnd();
    virtual void DestroyWnd();
    // A top-level window's toolkit window. Hosting roots supply their own.
    virtual std::unique_ptr<ITopLevelPeer> CreateTopLevelPeer();
    // Called once the window exists, before the children's windows are made.
    virtual void PeerCreated() {}
    // A window that is one of the toolkit's own inside the top-level window (the toolkit then
    // paints it, and gives it its input itself); null for a window of the library.
    virtual std::unique_ptr<IWindowPeer> CreateNativePeer(ITopLevelPeer& topLevel) {
        (void)topLevel;
        return nullptr;
    }

    // The paint cycle's steps: the control's own painting, then its graphic children and the
    // frames of framed children, on the same device context.
    virtual void PaintWindow(HDC dc);
    void PaintControls(HDC dc);

    virtual void HandleKeyDown(uint16_t& Key, TShiftState Shift);
    virtual void HandleKeyPress(char& Key);
    virtual void HandleKeyUp(uint16_t& Key, TShiftState Shift);
    virtual void HandleEnter();
    virtual void HandleExit();
    // The control's input focus came or went while it stayed entered (CM_FOCUSSTATECHANGED): a
    // control that shows the focus shows it as Focused() now tells.
    virtual void HandleFocusStateChanged() {}
    virtual void HandleGetDlgCode(TMessage& message);
    virtual void HandleEraseBackground(TMessage& message);
    void HandleFontChanged(TMessage& message) override;
    void ColorChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void Ctl3DChanged() override;

    // The system colours changed (CM_SYSCOLORCHANGE): a window that hands colours to the toolkit
    // hands them again.
    virtual void SystemColorsChanged() {}

    // Tells every child of a change it may follow (CM_PARENTFONTCHANGED and the like).
    void NotifyControls(uint32_t msg);

private:
    friend class TWindowRoot;
    friend class TTabOrderList;
    // Where the window and its frame lie in the top level's client area while it is shown (or,
    // evenIfHidden, would be): empty otherwise.
    TRect WhereSeen(bool evenIfHidden = false) const;
    // The window went from there: the windows beneath it paint what it covered.
    void Uncover(const TRect& was);
    void CreateHandle();
    void PaintCycle();
    void DrawBorder(TWindowRoot& root);
    void CancelMode();
    void RouteMouse(TMessage& m, bool& handled);
    void ApplyStreamTabOrders();
    // The window, its windowed descendants, and native windows among them, moved or changed
    // visibility.
    void GeometryChanged();
    // A native window takes the place, visibility and enabled state its window has in the tree.
    void PlacementChanged();
    void PlaceDescendants();

    // Whether any two of the windowed children overlap, worked out once per geometry of the top
    // level: where none do, a child's clip needs no look at its siblings.
    bool ChildrenOverlap() const;

    std::unique_ptr<IWindowPeer> FPeer;
    std::unique_ptr<TWindowRoot> FRoot;  // a top-level window's composition
    std::vector<TControl*> FControls;    // children, bottom to top
    TTabOrderList FTabList;              // windowed children in tab order
    TTabOrderList::TLink FTabLink;       // this window's place in its parent's
    TRect FInvalid;
    int FPaintCycles = 0;
    bool FHandleAllocated = false;
    bool FPaintPending = false;
    bool FEraseNeeded = false;
    bool FHasBorder = false;
    bool FTabStop = false;
    int16_t FStreamTabOrder = -1;  // the TabOrder a stream gave, applied once all siblings are read
    mutable bool FOverlapKnown = false;
    mutable bool FChildrenOverlap = false;
    mutable unsigned FOverlapGeneration = 0;
};
