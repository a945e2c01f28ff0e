// A control: a component with bounds inside a parent window, a font, a colour, a text, a
// control style and the mouse handling that every control shares. Graphic controls have no
// window of their own; their parent paints them and passes them the mouse input over them.
#pragma once

#include <memory>
#include <string>

#include "Events.h"
#include "GraphicsObjects.h"
#include "Messages.h"
#include "TComponent.h"

struct TDeviceContext;
using HDC = TDeviceContext*;

class TWinControl;
class TPopupMenu;

using TControlStyle = uint16_t;
inline constexpr TControlStyle csCaptureMouse = 1;   // capture the mouse while a button is down
inline constexpr TControlStyle csClickEvents = 2;    // press and release inside fire OnClick
inline constexpr TControlStyle csFramed = 4;         // the parent draws a sunken frame under Ctl3D
inline constexpr TControlStyle csSetCaption = 8;     // the text follows the component name
inline constexpr TControlStyle csOpaque = 16;        // paints all its area: no background erase
inline constexpr TControlStyle csDoubleClicks = 32;  // double clicks arrive as double clicks

using TControlState = uint8_t;
inline constexpr TControlState csLButtonDown = 1;
inline constexpr TControlState csClicked = 2;

class TControl : public TComponent {
    TAVIK_CLASS(TControl)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    // A caption that names the control below it (a label's), for assistive technology.
    virtual bool IsCaption() const { return false; }
    // The control as a windowed control, or null for a control without a window of its own.
    virtual TWinControl* AsWindow() { return nullptr; }
    virtual const TWinControl* AsWindow() const { return nullptr; }

    int16_t Left() const { return FLeft; }
    int16_t Top() const { return FTop; }
    int16_t Width() const { return FWidth; }
    int16_t Height() const { return FHeight; }
    void SetLeft(int16_t v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int16_t v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int16_t v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int16_t v) { SetBounds(FLeft, FTop, FWidth, v); }
    // Every change of bounds comes here; windowed controls move their window.
    virtual void SetBounds(int16_t ALeft, int16_t ATop, int16_t AWidth, int16_t AHeight);
    TRect BoundsRect() const { return SaturatedRect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
    // The bounds and the ring one pixel outside them, where the parent draws the frame of a
    // framed window: what the parent repaints when the control comes or goes.
    TRect FrameRect() const { return SaturatedRect(FLeft - 1, FTop - 1, FLeft + FWidth + 1, FTop + FHeight + 1); }
    virtual int16_t ClientWidth() const { return FWidth; }
    virtual int16_t ClientHeight() const { return FHeight; }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    void SetClientWidth(int16_t w) { SetBounds(FLeft, FTop, int16_t(FWidth - ClientWidth() + w), FHeight); }
    void SetClientHeight(int16_t h) { SetBounds(FLeft, FTop, FWidth, int16_t(FHeight - ClientHeight() + h)); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    // Visible, and so are all its parents.
    bool Showing() const;
    // The control is `ancestor` or lies inside it.
    bool LiesWithin(const TControl* ancestor) const;
    // Enabled, and so are all its parents: only then does it take mouse input.
    bool EnabledInTree() const;

    TFont* Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value);

    const std::string& Text() const { return FText; }
    // Virtual, so that a control whose text shows its state can take a text as a new state.
    virtual void SetText(const std::string& text);
    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    void SetName(const std::string& name) override;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle style) { FControlStyle = style; }
    TControlState ControlState() const { return FControlState; }

    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode mode) { FDragMode = mode; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value) { FParentShowHint = value; }
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TMouseWheelEvent OnMouseWheel;

    // The one dispatch entry for messages.
    intptr_t Perform(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0);
    virtual void WndProc(TMessage& message);

    virtual void Invalidate();
    virtual void Update();
    void Repaint();

    // The click operation: fires OnClick.
    virtual void Click();

    // Paints a control without a window on its parent's paint context, which the parent has
    // moved and clipped to it.
    virtual void PaintOn(HDC dc) { (void)dc; }

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    virtual void Dispatch(TMessage& message);
    virtual void HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y);
    virtual void HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y);
    virtual void HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y);
    // The wheel turned by Delta (120 a notch, positive away from the user) over the control.
    // Returns whether the turn was used; an unused one goes on to the windows beneath.
    virtual bool HandleMouseWheel(TShiftState Shift, int Delta, int16_t X, int16_t Y);
    virtual void HandleDblClick();
    // The control's font changed (CM_FONTCHANGED): repaint, and windows tell their children.
    virtual void HandleFontChanged(TMessage& message);
    virtual void ColorChanged();
    // A window's text is not drawn by the platform; controls that show it repaint themselves.
    virtual void TextChanged() {}
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    virtual void Ctl3DChanged();

    // Parent notifications: take the parent's font, colour or 3D setting where asked.
    void ParentFontChanged();
    void ParentColorChanged();
    void ParentCtl3DChanged();

    void SetControlState(TControlState state) { FControlState = state; }

    int16_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;

private:
    friend class TWinControl;
    void MouseButtonMessage(TMessage& m);
    // A press held by this control or one inside it ends: it can no longer reach its holder.
    void CancelCaptureWithin();
    void FontChanged();
    bool OpensPopupMenu(int16_t x, int16_t y);

    TWinControl* FParent = nullptr;
    std::unique_ptr<TFont> FFont;
    std::string FText;
    TColor FColor = clWindow;
    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    TControlState FControlState = 0;
    TAlign FAlign = alNone;
    TDragMode FDragMode = dmManual;
    TCursor FDragCursor = crDrag;
    TPopupMenu* FPopupMenu = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    bool FParentFont = true;
    bool FParentColor = true;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    bool FApplyingParentFont = false;
};

// The control that holds the mouse capture: every mouse message goes to it until released.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// Ends the capture holder's press as WM_CANCELMODE does: the capture goes, and a held left
// button is released outside the holder, which clicks nothing.
void CancelCapture();
// The control is the capture holder or lies inside it.
bool HoldsCaptureWithin(const TControl* control);
// The window that holds the capture: the capture control, or its parent for a graphic one.
TWinControl* GetCaptureWindow();

// The names of published enumerations, shared by the classes that publish them.
const TNameList& AlignNames();
const TNameList& AlignmentNames();
const TNameList& DragModeNames();
