/*
 * Lends the control's canvas the device context handed to PaintOn for one HandlePaint call, then
 * unbinds it, because that context belongs to the caller's paint cycle.
 */
#include "TGraphicControl.h"

const TClassInfo& TGraphicControl::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TGraphicControl>("TGraphicControl", &TControl::StaticClassInfo(), [](auto&) {});
    return info;
}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() { FCanvas->FreeHandle(); }

void TGraphicControl::PaintOn(HDC dc) {
    FCanvas->BindPaintContext(dc);
    HandlePaint();
    FCanvas->BindPaintContext(nullptr);
}

