// A windowed control: a window that may or may not exist yet, with children, its keys and focus
// messages, its invalid region and its painting. Its window is created after the control has
// been loaded, and re-created when its style changes.
//
// Only a window without a parent (a form, or the root that hosts controls in a program of the
// toolkit) is a window of the toolkit. Every window inside it is the library's own: it has
// bounds and a clip in z-order, takes the mouse input routed to it and the focus handed to it,
// and draws straight into its top-level window's pixels. Its top level's window root
// (TWindowRoot) composes them: what of each can be seen, their paint cycles, and where the input
// and the focus go. A window may instead be one of the toolkit's own native windows (the memo's
// text field), behind the same interface.
#pragma once

#include <memory>
#include <vector>

#include "Backend.h"
#include "Gdi.h"
#include "Region.h"
#include "TControl.h"
#include "TTabOrderList.h"

struct TAccessibleDescription;
enum class TAccessibleChange : uint8_t;
class ITopLevelPolicy;
class TWindowRoot;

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
    // One of the toolkit's own windows inside a top-level window (the memo's text field).
    bool IsNativeWindow() const { return FPeer && Parent(); }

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

    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();
    int16_t TabOrder() const;
    void SetTabOrder(int16_t order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // The windowed children in tab order (TabOrder.h walks them depth first).
    const TTabOrderList& TabList() const { return FTabList; }
    // Gives the window the keyboard focus now, as the toolkit would: the old focused window of
    // the same top-level window gets WM_KILLFOCUS, this one WM_SETFOCUS.
    void FocusWindow();
    // What a top-level window decides for itself about its input and focus (TopLevelPolicy.h);
    // forms and hosts supply their own.
    virtual ITopLevelPolicy& TopLevelPolicy();

    void Invalidate() override;
    // Adds a client rectangle to the invalid region; the paint cycle follows when idle.
    void InvalidateRect(const TRect& rect, bool erase);
    // Runs a pending paint cycle now.
    void Update() override;
    bool PaintPending() const { return FPaintPending; }
    int PaintCycleCount() const { return FPaintCycles; }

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
    // Tells assistive technology that part of the window's description changed; nothing while
    // the window does not exist.
    void NotifyAccessible(TAccessibleChange change) const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    void WndProc(TMessage& message) override;
    void Loaded() override;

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

    // The control's own painting in its paint cycle (TWindowRoot::PaintCycle), before its graphic
    // children and the frames of its framed children on the same device context.
    virtual void PaintWindow(HDC dc);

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
    void CancelMode();
    // A mouse message over the window goes on to the graphic child under the pointer (or the one
    // that holds the capture): false when there is none, and the window has it itself.
    bool RouteToGraphicChild(TMessage& m);
    void ApplyStreamTabOrders();
    // The window, its windowed descendants, and native windows among them, moved or changed
    // visibility.
    void GeometryChanged();
    // A native window takes the place, visibility and enabled state its window has in the tree.
    void PlacementChanged();
    void PlaceDescendants();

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
    // Whether any two windowed children overlap, as the root worked it out for a geometry.
    mutable bool FOverlapKnown = false;
    mutable bool FChildrenOverlap = false;
    mutable unsigned FOverlapGeneration = 0;
};
