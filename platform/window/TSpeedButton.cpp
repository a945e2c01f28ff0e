#include "TSpeedButton.h"

#include <vector>

const TClassInfo& TSpeedButton::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TSpeedButton>("TSpeedButton", &TGraphicControl::StaticClassInfo(), [](auto& c) {
            c.Creatable();
            c.String("Caption", &TControl::SetCaption);
            c.Boolean("Enabled", &TControl::SetEnabled, true);
            c.Object("Font", &TControl::Font);
            c.Boolean("ParentFont", &TControl::SetParentFont, true);
            c.Boolean("ParentShowHint", &TControl::SetParentShowHint, true);
            c.Boolean("ShowHint", &TControl::SetShowHint);
            c.Boolean("Visible", &TControl::SetVisible, true);
            c.Event("OnClick", &TControl::OnClick);
            c.Event("OnDblClick", &TControl::OnDblClick);
            c.UnbindableEvent("OnMouseDown");
            c.UnbindableEvent("OnMouseMove");
            c.UnbindableEvent("OnMouseUp");
        });
    return info;
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(csCaptureMouse | csDoubleClicks);
    FWidth = 25;
    FHeight = 25;
    FGlyph.OnChange = [this] { Invalidate(); };
}

void TSpeedButton::SetState(TButtonState state) {
    if (state == FState) return;
    FState = state;
    Invalidate();
}

void TSpeedButton::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    TGraphicControl::HandleMouseDown(Button, Shift, X, Y);
    if (life.Alive() && Button == mbLeft && Enabled()) {
        SetState(bsDown);
        FDragging = true;
    }
}

void TSpeedButton::HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    TGraphicControl::HandleMouseMove(Shift, X, Y);
    // Only a held button drags: a move with none comes after a release that went elsewhere.
    if (life.Alive() && FDragging && (Shift & ssLeft)) SetState(ClientRect().Contains(X, Y) ? bsDown : bsUp);
}

void TSpeedButton::HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    const TLiveGuard life(this);
    const auto endDrag = [this, &life] {
        if (!life.Alive() || !FDragging) return false;
        FDragging = false;
        SetState(Enabled() ? bsUp : bsDisabled);
        return true;
    };
    try {
        TGraphicControl::HandleMouseUp(Button, Shift, X, Y);
    } catch (...) {
        // An OnMouseUp that raises still ends the press, without the click: otherwise the button
        // would stay drawn down and follow the pointer with no mouse button held.
        endDrag();
        throw;
    }
    if (endDrag() && ClientRect().Contains(X, Y)) Click();
}

void TSpeedButton::EnabledChanged() {
    if (!Enabled()) FDragging = false;
    FState = Enabled() ? bsUp : bsDisabled;
    TGraphicControl::EnabledChanged();
}

void TSpeedButton::HandlePaint() {
    TCanvas& canvas = *Canvas();
    const int w = Width(), h = Height();
    const bool down = FState == bsDown;
    const auto line = [&canvas](TColor color, int x0, int y0, int x1, int y1) {
        canvas.Pen()->SetColor(color);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    };
    // A black frame around a raised (or, pressed, sunken) silver face.
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, w, h));
    canvas.Brush()->SetStyle(bsClear);
    canvas.Pen()->SetColor(clWindowFrame);
    canvas.Rectangle(0, 0, w, h);
    if (down) {
        line(clBtnShadow, 1, h - 2, 1, 1);
        line(clBtnShadow, 1, 1, w - 1, 1);
    } else {
        line(clBtnHighlight, 1, h - 2, 1, 1);
        line(clBtnHighlight, 1, 1, w - 1, 1);
        line(clBtnShadow, w - 2, 1, w - 2, h - 1);
        line(clBtnShadow, 1, h - 2, w - 1, h - 2);
    }
    canvas.Pen()->SetColor(clBlack);
    if (FGlyph.Empty()) return;
    const int gx = (w - FGlyph.Width()) / 2 + (down ? 1 : 0);
    const int gy = (h - FGlyph.Height()) / 2 + (down ? 1 : 0);
    // The glyph stays inside the face's edges: on a button too narrow (or low) for it and them,
    // its widest rows would merge with the frame into bars.
    const TClipToRect inside(canvas.Handle(), down ? Rect(2, 2, w - 1, h - 1) : Rect(2, 2, w - 2, h - 2));
    if (FState != bsDisabled) {
        // The glyph's black is the button's text colour, which only a scheme other than the
        // classic one makes anything but black (light arrows on a dark face, say).
        const TColorRef text = ColorToRGB(clBtnText);
        if (text == 0) {
            canvas.Draw(gx, gy, FGlyph);
            return;
        }
        std::vector<TColorRef> pixels(FGlyph.Pixels(), FGlyph.Pixels() + size_t(FGlyph.Width()) * FGlyph.Height());
        for (TColorRef& p : pixels)
            if (p == 0) p = text;
        DrawPixels(canvas.Handle(), gx, gy, FGlyph.Width(), FGlyph.Height(), pixels.data(),
                   int64_t(FGlyph.TransparentColor()));
        return;
    }
    // Disabled: the glyph's shape embossed, white under grey.
    const TColorRef ground = FGlyph.TransparentColor();
    HDC dc = canvas.Handle();
    for (int y = 0; y < FGlyph.Height(); ++y)
        for (int x = 0; x < FGlyph.Width(); ++x)
            if (FGlyph.Pixel(x, y) != ground) SetPixel(dc, gx + x + 1, gy + y + 1, ColorToRGB(clBtnHighlight));
    for (int y = 0; y < FGlyph.Height(); ++y)
        for (int x = 0; x < FGlyph.Width(); ++x)
            if (FGlyph.Pixel(x, y) != ground) SetPixel(dc, gx + x, gy + y, ColorToRGB(clBtnShadow));
}
