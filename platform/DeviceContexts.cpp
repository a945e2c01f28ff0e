/*
 * Lends a control canvas a device context on its window's surface when it draws outside a paint
 * cycle. CreateHandle puts the canvas on a shared list, which is emptied when the outermost
 * delivery ends or, for drawing outside a delivery, by a posted idle callback. FreeHandle takes
 * the canvas off the list and flushes the window's surface.
 */
#include "DeviceContexts.h"

#include <algorithm>
#include <vector>

#include "Backend.h"
#include "TWinControl.h"

// Never destroyed by itself, so that canvases of static objects can still leave it at exit.
static std::vector<TControlCanvas*>& ActiveCanvases() {
    static auto* canvases = new std::vector<TControlCanvas*>;
    return *canvases;
}

static int gDeliveryDepth = 0;
static bool gIdleFreePosted = false;

void EnterDelivery() { ++gDeliveryDepth; }

void LeaveDelivery() {
    if (--gDeliveryDepth == 0) FreeDeviceContexts();
}

bool InDelivery() { return gDeliveryDepth > 0; }

void FreeDeviceContexts() {
    // FreeHandle erases the canvas from this very list, so the loop takes the last one until none
    // is left.
    auto& canvases = ActiveCanvases();
    while (!canvases.empty()) canvases.back()->FreeHandle();
}

void FreeDeviceContextsOn(const TSurface& surface) {
    // A copy, because FreeHandle changes the list during the walk.
    const std::vector<TControlCanvas*> canvases = ActiveCanvases();
    for (TControlCanvas* canvas : canvases)
        if (canvas->WindowSurface() == &surface) canvas->FreeHandle();
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::CreateHandle() {
    TWinControl* window = dynamic_cast<TWinControl*>(FControl);
    int dx = 0, dy = 0;
    TRect clip;
    if (window) {
        if (!window->HandleAllocated()) return;
        clip = window->SurfaceClientRect();
    } else {
        window = FControl->Parent();
        if (!window || !window->HandleAllocated()) return;
        dx = FControl->Left();
        dy = FControl->Top();
        const TPoint o = window->ClientOrigin();
        // A control without a window draws on its parent's surface, cut to its own bounds: at 10,5
        // and 20 by 10 in a client area starting at 2,2, that is 12,7 to 32,17.
        clip = IntersectRect(window->SurfaceClientRect(),
                             Rect(o.x + dx, o.y + dy, o.x + dx + FControl->Width(), o.y + dy + FControl->Height()));
    }
    const TPoint o = window->ClientOrigin();
    FWindowDC = TDeviceContext{};
    FWindowDC.Surface = &window->Surface();
    FWindowDC.OriginX = o.x + dx;
    FWindowDC.OriginY = o.y + dy;
    FWindowDC.Clip = clip;
    FOwnsWindowDC = true;
    SetHandle(&FWindowDC);
    ActiveCanvases().push_back(this);
    // The flag keeps at most one idle callback pending, however many canvases draw.
    if (!InDelivery() && !gIdleFreePosted && BackendInstalled()) {
        gIdleFreePosted = true;
        Backend().PostIdle([] {
            gIdleFreePosted = false;
            FreeDeviceContexts();
        });
    }
}

void TControlCanvas::FreeHandle() {
    if (!FOwnsWindowDC) return;
    FOwnsWindowDC = false;
    SetHandle(nullptr);
    auto& canvases = ActiveCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
    TWinControl* window = dynamic_cast<TWinControl*>(FControl);
    if (!window) window = FControl->Parent();
    if (window) window->FlushSurface();
}

void TControlCanvas::BindPaintContext(HDC dc) {
    FreeHandle();
    SetHandle(dc);
}
