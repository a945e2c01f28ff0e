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

    void PaintOn(HDC dc) override;

protected:
    virtual void HandlePaint() {}

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};

