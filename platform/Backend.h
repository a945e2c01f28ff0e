// The narrow interface through which the class library reaches the toolkit: windows that show
// surfaces, glyphs, timers, the message box and the message loop. No toolkit type appears here;
// platform/qt implements it and calls back into the library only through message delivery
// (Dispatch.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FontFace.h"
#include "TColor.h"
#include "Types.h"

class TWinControl;
class TTimer;
enum class TAccessibleChange : uint8_t;

enum class TWindowKind { Child, TopLevel, Memo };

struct TWindowRequest {
    TWindowKind Kind = TWindowKind::Child;
    TWinControl* Control = nullptr;
    class IWindowPeer* Parent = nullptr;  // null for a top-level window
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class IWindowPeer {
public:
    virtual ~IWindowPeer() = default;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // Pixels of the control's surface changed inside r (surface coordinates): show them.
    virtual void SurfaceChanged(const TRect& r) = 0;
    // The control has an invalid region: deliver WM_PAINT once the loop is idle.
    virtual void RequestPaint() = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    // A point of the window's surface in screen coordinates.
    virtual TPoint SurfaceToScreen(int x, int y) const = 0;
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

class ITopLevelPeer : public IWindowPeer {
public:
    virtual void SetStyle(const TTopLevelStyle& style) = 0;
    virtual void Activate() = 0;
};

struct TMemoStyle {
    TFontRequest Font;
    TColorRef TextColor = 0;
    TColorRef BackColor = 0xFFFFFF;
    bool ReadOnly = false;
    bool WordWrap = true;
    bool Border = true;  // a one-pixel frame
    bool Sunken = false;  // three-dimensional frame instead of a plain one
    bool HorizontalScrollBar = false;
    bool VerticalScrollBar = false;
};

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

class IBackend : public ITimerService {
public:
    virtual std::unique_ptr<IWindowPeer> CreateWindow(const TWindowRequest& request) = 0;
    virtual std::unique_ptr<IFontPeer> CreateFont(const TFontRequest& request, TFontMetrics& metrics) = 0;
    virtual void ShowMessageBox(const std::string& caption, const std::string& text,
                                TMessageBoxIcon icon) = 0;
    virtual void RunMessageLoop() = 0;   // until QuitMessageLoop
    virtual void QuitMessageLoop() = 0;
    virtual void ProcessMessages() = 0;  // handles what is queued, then returns
    virtual void PostIdle(std::function<void()> callback) = 0;  // once, when the loop is next idle
    virtual TRect ScreenRect() const = 0;
    // Shows a popup menu at a screen point until the user chooses; the item's index or -1.
    virtual int TrackPopupMenu(const std::vector<std::string>& items, int screenX, int screenY) = 0;
    virtual unsigned DoubleClickTime() const = 0;
    // A window's description for assistive technology changed (Accessibility.h).
    virtual void AccessibleChanged(const TWinControl&, TAccessibleChange) {}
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
