// A windowed control that paints itself on its own canvas.
#pragma once

#include <memory>

#include "TControlCanvas.h"
#include "TWinControl.h"

class TCustomControl : public TWinControl {
    TAVIK_CLASS(TCustomControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;

    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    // The control paints itself: called in the paint cycle with the canvas on the paint context.
    virtual void HandlePaint() {}
    void PaintWindow(HDC dc) override;
    void DestroyWnd() override;

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};
