// A control without a window: its parent paints it, after its own painting, and passes it the
// mouse input over it.
#pragma once

#include <memory>

#include "TControlCanvas.h"
#include "TControl.h"

class TGraphicControl : public TControl {
    TAVIK_CLASS(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    // Made when first asked for. A canvas that only painting needed lasts only while the control
    // paints: most graphic controls draw nothing outside their paint cycles, and there are many.
    TCanvas* Canvas() const;

    void PaintOn(HDC dc) override;

protected:
    virtual void HandlePaint() {}

private:
    mutable std::unique_ptr<TControlCanvas> FCanvas;
    mutable bool FCanvasKept = false;  // asked for outside painting: it stays
    bool FPainting = false;
};
