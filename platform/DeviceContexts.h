// Canvases bound to a control. Outside a paint cycle such a canvas obtains a device context on
// its window's surface when it first draws, and keeps it until the device contexts are freed:
// after the message being handled, or when the loop is next idle. Freeing hands what was drawn
// to the toolkit to show.
#pragma once

#include "TCanvas.h"

class TControl;

class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* control) : FControl(control) {}
    ~TControlCanvas() override;

    // Lets go of a context obtained outside a paint cycle.
    void FreeHandle();
    // Binds the device context of a paint cycle (freeing one of its own first).
    void BindPaintContext(HDC dc);
    // The surface of the context obtained outside a paint cycle, or null.
    const TSurface* WindowSurface() const { return FOwnsWindowDC ? FWindowDC.Surface : nullptr; }

protected:
    void CreateHandle() override;

private:
    TControl* FControl;
    TDeviceContext FWindowDC;
    bool FOwnsWindowDC = false;
};

// Frees every context that a control canvas obtained outside a paint cycle.
void FreeDeviceContexts();
// Frees those on one surface: it is being resized or replaced, and they would keep its old
// bounds. The next drawing obtains a fresh one.
void FreeDeviceContextsOn(const TSurface& surface);

// Message delivery is under way; contexts are freed when the outermost delivery ends.
void EnterDelivery();
void LeaveDelivery();
bool InDelivery();
