#include "DeviceContexts.h"

#include <algorithm>
#include <vector>

#include "Backend.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

// Never destroyed by itself, so that canvases of static objects can still leave it at exit.
static std::vector<TControlCanvas*>& ActiveCanvases() {
    static auto* canvases = new std::vector<TControlCanvas*>;
    return *canvases;
}

static int gDeliveryDepth = 0;
static bool gIdleFreePosted = false;

void EnterDelivery() {
    // A delivery inside another (routed on, or from a modal box's loop under a handler): what the
    // outer one drew goes to the screen first.
    if (gDeliveryDepth++ > 0) FreeDeviceContexts();
}

void LeaveDelivery() {
    --gDeliveryDepth;
    auto& canvases = ActiveCanvases();
    for (size_t i = canvases.size(); i-- > 0;)
        if (i < canvases.size() && canvases[i]->FDeliveryDepth > gDeliveryDepth) canvases[i]->FreeHandle();
}

bool InDelivery() { return gDeliveryDepth > 0; }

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
    if (!root->BeginDraw()) {
        root->EndDraw();
        return;
    }
    TRegion clip = window->VisibleRegion(true);
    TPoint origin = window->ClientOrigin();
    if (graphic) {
        origin.x = int16_t(origin.x + FControl->Left());
        origin.y = int16_t(origin.y + FControl->Top());
        clip.Intersect(Rect(origin.x, origin.y, origin.x + FControl->Width(), origin.y + FControl->Height()));
    }
    clip.Intersect(root->Drawable());
    FWindowDC = std::make_unique<TDeviceContext>();
    FWindowDC->Surface = &root->Surface();
    FWindowDC->OriginX = origin.x;
    FWindowDC->OriginY = origin.y;
    FWindowDC->SetClipRegion(clip);
    FRoot = root;
    FOwnsWindowDC = true;
    FDeliveryDepth = int16_t(gDeliveryDepth);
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

void TControlCanvas::FreeHandle() {
    if (!FOwnsWindowDC) return;
    FOwnsWindowDC = false;
    SetHandle(nullptr);
    FWindowDC.reset();
    auto& canvases = ActiveCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
    TWindowRoot* root = FRoot;
    FRoot = nullptr;
    if (root) root->EndDraw();
}

void TControlCanvas::BindPaintContext(HDC dc) {
    FreeHandle();
    SetHandle(dc);
}
