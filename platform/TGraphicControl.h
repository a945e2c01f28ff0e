// A control without a window: its parent paints it, after its own painting, and passes it the
// mouse input over it.
#pragma once

#include <memory>

#include "DeviceContexts.h"
#include "TControl.h"

class TGraphicControl : public TControl {
    TAVIK_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }

    // Paints on the parent's paint context, which the parent has moved and clipped to us.
    void PaintOn(HDC dc);

protected:
    virtual void HandlePaint() {}

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

void PaintGraphicControl(TControl& control, HDC dc);
