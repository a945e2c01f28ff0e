// A speed button: a graphic control with a glyph that is pressed with the mouse. A left press on
// the enabled button takes the mouse capture and starts dragging: the button looks pressed while
// the pointer is inside and up while it is outside. The release of any mouse button while
// dragging ends it and clicks when the pointer is inside. Speed buttons here are never latched.
#pragma once

#include <memory>

#include "TBitmap.h"
#include "TGraphicControl.h"

enum TButtonState : uint8_t { bsUp, bsDisabled, bsDown };

class TSpeedButton : public TGraphicControl {
    TAVIK_CLASS(TSpeedButton)
public:
    explicit TSpeedButton(TComponent* AOwner);

    // The glyph; the colour of its bottom-left pixel shows the face through.
    TBitmap* Glyph() const { return &FGlyph; }
    TButtonState State() const { return FState; }
    bool Dragging() const { return FDragging; }

protected:
    void HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandlePaint() override;
    void EnabledChanged() override;

private:
    void SetState(TButtonState state);

    mutable TBitmap FGlyph;
    TButtonState FState = bsUp;
    bool FDragging = false;
};
