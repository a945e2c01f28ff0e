/*
 * Lends one canvas to HandlePaint for each paint cycle and frees its context before the window
 * goes.
 */
#include "TCustomControl.h"

const TClassInfo& TCustomControl::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TCustomControl>("TCustomControl", &TWinControl::StaticClassInfo(), [](auto&) {});
    return info;
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TCustomControl::~TCustomControl() { FCanvas->FreeHandle(); }

void TCustomControl::PaintWindow(HDC dc) {
    FCanvas->BindPaintContext(dc);
    HandlePaint();
    // Unbound here, so later drawing obtains its own context instead of using the finished
    // cycle's.
    FCanvas->BindPaintContext(nullptr);
}

void TCustomControl::DestroyWnd() {
    FCanvas->FreeHandle();
    TWinControl::DestroyWnd();
}
