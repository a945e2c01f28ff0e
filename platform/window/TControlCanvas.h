// Canvases bound to a control. Outside a paint cycle such a canvas obtains a device context on
// its top-level window's pixels when it first draws, clipped to what of its window can be seen,
// and keeps it, a drawing session held, until the device contexts are freed: after the message
// being handled, when the loop is next idle, or when the window root ends its held sessions (a
// window moved, the toolkit exposes). Freeing hands what was drawn to the screen.
#pragma once

#include <memory>

#include "TCanvas.h"
#include "TTopLevelPixels.h"

class TControl;

class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control) : FControl(control) {}
    ~TControlCanvas() override;

    // Lets go of a context obtained outside a paint cycle.
    void FreeHandle();
    // Binds the device context of a paint cycle (freeing one of its own first).
    void BindPaintContext(HDC dc);

protected:
    void CreateHandle() override;
    void CheckHandle() override;

private:
    // Drops the context without ending its session (the root ended it, or is about to).
    void DropHandle();
    // A delivery ended: the contexts taken inside it are freed.
    static void DeliveryEnded(int depthLeft);

    TControl* FControl;
    // Only while the canvas holds a context of its own: most canvases are idle most of the time.
    std::unique_ptr<TDeviceContext> FWindowDC;
    TTopLevelPixels* FPixels = nullptr;  // whose drawing session the context belongs to
    TTopLevelPixels::THeld FHeld;        // that session, while it lasts
    bool FOwnsWindowDC = false;
    int16_t FDeliveryDepth = 0;  // of the delivery the context was taken in
    friend struct TDeliveryEdgesOfCanvases;
};

// Frees every context that a control canvas obtained outside a paint cycle: the drawing sessions
// held outside paint cycles end, and what was drawn goes to the screen.
void FreeDeviceContexts();
