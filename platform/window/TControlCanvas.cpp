#include "TControlCanvas.h"

#include <algorithm>
#include <vector>

#include "Backend.h"
#include "Delivery.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

// Never destroyed by itself, so that canvases of static objects can still leave it at exit.
static std::vector<TControlCanvas*>& ActiveCanvases() {
    static auto* canvases = new std::vector<TControlCanvas*>;
    return *canvases;
}

static bool gIdleFreePosted = false;

// A delivery inside another (routed on, or from a modal box's loop under a handler): what the
// outer one drew goes to the screen first. As a delivery ends, so do the contexts taken in it.
struct TDeliveryEdgesOfCanvases {
    TDeliveryEdgesOfCanvases() { SetDeliveryEdges(FreeDeviceContexts, TControlCanvas::DeliveryEnded); }
};
static const TDeliveryEdgesOfCanvases gDeliveryEdges;

void TControlCanvas::DeliveryEnded(int depthLeft) {
    auto& canvases = ActiveCanvases();
    for (size_t i = canvases.size(); i-- > 0;)
        if (i < canvases.size() && canvases[i]->FDeliveryDepth > depthLeft) canvases[i]->FreeHandle();
}

void FreeDeviceContexts() {
    auto& canvases = ActiveCanvases();
    while (!canvases.empty()) canvases.back()->FreeHandle();
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::CreateHandle() {
    TWinControl* window = FControl->AsWindow();
    const bool graphic = window == nullptr;
    if (graphic) window = FControl->Parent();
    if (!window || !window->HandleAllocated()) return;
    TWindowRoot* root = window->Root();
    if (!root) return;
    TTopLevelPixels& pixels = root->Pixels();
    TTopLevelPixels::THeld held = pixels.Hold();
    if (held.expired()) return;
    TRegion clip = root->VisibleRegion(*window, true);
    TPoint origin = window->ClientOrigin();
    if (graphic) {
        origin.x = int16_t(origin.x + FControl->Left());
        origin.y = int16_t(origin.y + FControl->Top());
        clip.Intersect(Rect(origin.x, origin.y, origin.x + FControl->Width(), origin.y + FControl->Height()));
    }
    clip.Intersect(pixels.Drawable());
    FWindowDC = std::make_unique<TDeviceContext>();
    FWindowDC->Surface = &pixels.Surface();
    FWindowDC->OriginX = origin.x;
    FWindowDC->OriginY = origin.y;
    FWindowDC->SetClipRegion(clip);
    FPixels = &pixels;
    FHeld = std::move(held);
    FOwnsWindowDC = true;
    FDeliveryDepth = int16_t(DeliveryDepth());
    SetHandle(FWindowDC.get());
    ActiveCanvases().push_back(this);
    if (!InDelivery() && !gIdleFreePosted && BackendInstalled()) {
        gIdleFreePosted = true;
        Backend().PostIdle([] {
            gIdleFreePosted = false;
            FreeDeviceContexts();
        });
    }
}

void TControlCanvas::CheckHandle() {
    if (FOwnsWindowDC && FHeld.expired()) DropHandle();
}

void TControlCanvas::DropHandle() {
    if (!FOwnsWindowDC) return;
    FOwnsWindowDC = false;
    SetHandle(nullptr);
    FWindowDC.reset();
    auto& canvases = ActiveCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
    FPixels = nullptr;
}

void TControlCanvas::FreeHandle() {
    if (!FOwnsWindowDC) return;
    // The pixels outlive the session only while it lasts.
    TTopLevelPixels* pixels = FHeld.expired() ? nullptr : FPixels;
    const TTopLevelPixels::THeld held = std::move(FHeld);
    DropHandle();
    if (pixels) pixels->Release(held);
}

void TControlCanvas::BindPaintContext(HDC dc) {
    FreeHandle();
    SetHandle(dc);
}
