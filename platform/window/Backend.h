// The narrow interface through which the class library reaches the toolkit: top-level windows
// and their pixels, the one native child window (a text field), glyphs, timers, the message box
// and the message loop. No toolkit type appears here. The toolkit layer (platform/qt) implements
// it and calls into the library only through the deliveries of Dispatch.h, whose answers say
// what became of each message.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FontFace.h"
#include "Region.h"
#include "Surface.h"
#include "TColor.h"
#include "Types.h"

class TWinControl;
class TTimer;
enum class TAccessibleChange : uint8_t;

// What every toolkit window can be asked.
class IWindowPeer {
public:
    virtual ~IWindowPeer() = default;
    // A top-level window: its position on the screen and its client size. A native window: its
    // bounds in the client coordinates of its top-level window.
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Takes the toolkit's keyboard focus.
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    // The toolkit's own object for this window; only the toolkit layer looks inside.
    virtual void* NativeHandle() const = 0;
};

struct TTopLevelStyle {
    std::string Caption;
    bool Resizable = true;
    bool SystemMenu = true;
    bool MinimizeBox = true;
    bool MaximizeBox = true;
};

// The size a hosting window asks of the toolkit's layout: what its controls take, and whether it
// can use more room in either direction (controls aligned to fill it).
struct TLayoutHints {
    int Width = 0;
    int Height = 0;
    bool GrowsWidth = false;
    bool GrowsHeight = false;
    bool operator==(const TLayoutHints&) const = default;
};

// A top-level window: a form's window, or the widget that hosts the library's controls inside a
// program of the toolkit. Its pixels are the toolkit's own (its backing store): the library
// draws every window inside it straight into them, during a drawing session.
class ITopLevelPeer : public IWindowPeer {
public:
    virtual void SetStyle(const TTopLevelStyle& style) = 0;
    virtual void Activate() = 0;
    // A client point on the screen.
    virtual TPoint ClientToScreen(int x, int y) const = 0;

    // Starts drawing: points `surface` at the window's pixels, in client coordinates, and gives
    // the part of the client area that may be drawn. False when the window has no pixels (it has
    // never been shown); the surface is then empty.
    virtual bool BeginDraw(TSurface& surface, TRegion& drawable) = 0;
    // Ends drawing: the pixels inside `drawn` go to the screen.
    virtual void EndDraw(const TRect& drawn) = 0;
    // The pixels as they are now, for reading.
    virtual void ReadPixels(TSurface& surface) const = 0;
    // Asks for an exposure of these client rectangles (DeliverExpose) soon.
    virtual void RequestPaint(const TRect& rect) = 0;
    // The system colours of this window, from the toolkit's palette; false to keep the classic
    // scheme.
    virtual bool ReadColorScheme(TColorScheme& /*scheme*/) const { return false; }

    // What a layout of the toolkit should give a hosting window.
    virtual void SetSizeHints(const TLayoutHints& /*hints*/) {}
    // The hints may have changed: the toolkit asks for them (CM_SIZEHINTS) when its layout
    // needs them, so that a window of many controls works them out once per layout, not once
    // per control that moves.
    virtual void SizeHintsChanged() {}
    // A hosting window hands the focus on to the toolkit's next (or previous) widget; false when
    // there is none.
    virtual bool PassFocusOn(bool /*forward*/) { return false; }
};

struct TMemoStyle {
    TFontRequest Font;
    TColorRef TextColor = 0;
    TColorRef BackColor = 0xFFFFFF;
    bool ReadOnly = false;
    bool WordWrap = true;
    bool Border = true;   // a one-pixel frame
    bool Sunken = false;  // three-dimensional frame instead of a plain one
    bool HorizontalScrollBar = false;
    bool VerticalScrollBar = false;
};

// The toolkit's own text field, the one native window inside a top-level window.
class IMemoPeer : public IWindowPeer {
public:
    virtual void SetStyle(const TMemoStyle& style) = 0;
    virtual void SetText(const std::string& text) = 0;  // lines joined with "\n", ANSI code page
    virtual std::string Text() const = 0;
};

enum class TMessageBoxIcon { None, Information, Warning, Stop };

class ITimerService {
public:
    virtual ~ITimerService() = default;
    // Starts a periodic timer that delivers ticks through DeliverTimer; 0 when none is left.
    virtual uintptr_t StartTimer(TTimer* timer, unsigned intervalMs) = 0;
    virtual void StopTimer(uintptr_t id) = 0;
};

// The user's keyboard auto-repeat: the delay before the first repeat and the time between
// repeats.
struct TKeyboardRepeatRate {
    unsigned DelayMs = 0;
    unsigned IntervalMs = 0;
};

class IBackend : public ITimerService, public IFontService {
public:
    // The window of a root (a form), at the given screen bounds and client size.
    virtual std::unique_ptr<ITopLevelPeer> CreateTopLevel(TWinControl* root, const TRect& bounds) = 0;
    virtual std::unique_ptr<IMemoPeer> CreateMemo(TWinControl* memo, ITopLevelPeer& topLevel) = 0;
    virtual void ShowMessageBox(const std::string& caption, const std::string& text, TMessageBoxIcon icon) = 0;
    virtual void RunMessageLoop() = 0;  // until QuitMessageLoop
    virtual void QuitMessageLoop() = 0;
    virtual void ProcessMessages() = 0;                         // handles what is queued, then returns
    virtual void PostIdle(std::function<void()> callback) = 0;  // once, when the loop is next idle
    virtual TRect ScreenRect() const = 0;
    // Shows a popup menu at a screen point until the user chooses; the item's index or -1.
    virtual int TrackPopupMenu(const std::vector<std::string>& items, int screenX, int screenY) = 0;
    virtual unsigned DoubleClickTime() const = 0;
    // False when the system does not say.
    virtual bool ReadKeyboardRepeat(TKeyboardRepeatRate&) const { return false; }
    // A window's description for assistive technology changed (Accessibility.h).
    virtual void AccessibleChanged(const TWinControl&, TAccessibleChange) {}
    // The system clipboard's text, in the ANSI code page; empty when it holds no text.
    virtual std::string ClipboardText() const { return {}; }
    virtual void SetClipboardText(const std::string&) {}
    // The system's alert sound, for an input that is refused without a message.
    virtual void Beep() {}
};

// The installed backend; the toolkit's own is made at the platform's start-up.
IBackend& Backend();
bool BackendInstalled();
void InstallBackend(std::unique_ptr<IBackend> backend);
void ShutdownBackend();

// The toolkit backend (platform/qt).
std::unique_ptr<IBackend> CreateToolkitBackend();

// Timers go to the backend unless a test installs a service of its own (null restores).
ITimerService& TimerService();
void SetTimerService(ITimerService* service);
