/*
 * Lends a windowless control a canvas bound to the given device context while HandlePaint runs,
 * and drops it afterwards unless Canvas was called outside painting, which marks it as kept.
 */
#include "TGraphicControl.h"

const TClassInfo& TGraphicControl::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TGraphicControl>("TGraphicControl", &TControl::StaticClassInfo(), [](auto&) {});
    return info;
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::~TGraphicControl() {
    if (FCanvas) FCanvas->FreeHandle();
}

TCanvas* TGraphicControl::Canvas() const {
    if (!FCanvas) FCanvas = std::make_unique<TControlCanvas>(const_cast<TGraphicControl*>(this));
    if (!FPainting) FCanvasKept = true;
    return FCanvas.get();
}

void TGraphicControl::PaintOn(HDC dc) {
    const bool made = !FCanvas;
    if (made) FCanvas = std::make_unique<TControlCanvas>(this);
    FCanvas->BindPaintContext(dc);
    // Canvas calls made from HandlePaint find this set and so do not mark the canvas as kept.
    FPainting = true;
    // Let go of the context, and of a canvas made only for painting, even if a handler raises.
    struct TUnbind {
        TGraphicControl& control;
        bool made;
        ~TUnbind() {
            control.FPainting = false;
            // A canvas that stays must not hold on to a context lent for this paint.
            control.FCanvas->BindPaintContext(nullptr);
            if (made && !control.FCanvasKept) control.FCanvas.reset();
        }
    } unbind{*this, made};
    HandlePaint();
}
