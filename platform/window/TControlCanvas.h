// Canvases bound to a control. Outside a paint cycle such a canvas obtains a device context on
// its top-level window's pixels when it first draws, clipped to what of its window can be seen,
// and keeps it until the device contexts are freed: after the message being handled, when the
// loop is next idle, or when any window moves. Freeing hands what was drawn to the screen.
#pragma once

#include <memory>

#include "TCanvas.h"

class TControl;
class TWindowRoot;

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

private:
    TControl* FControl;
    // Only while the canvas holds a context of its own: most canvases are idle most of the time.
    std::unique_ptr<TDeviceContext> FWindowDC;
    TWindowRoot* FRoot = nullptr;  // whose drawing session the context belongs to
    bool FOwnsWindowDC = false;
    int16_t FDeliveryDepth = 0;  // of the delivery the context was taken in
    friend void LeaveDelivery();
};

// Frees every context that a control canvas obtained outside a paint cycle.
void FreeDeviceContexts();

// Message delivery is under way; the contexts taken in a delivery are freed when it ends, and
// those taken before when a delivery inside it begins, so that what was drawn is shown even
// while a delivery around it goes on (a modal box's loop inside a handler).
void EnterDelivery();
void LeaveDelivery();
bool InDelivery();
