// Controls and a component that record what the class library does to them, registered so that
// test forms can name them, and the fixture that starts each test with empty records.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TCustomControl.h"
#include "TGraphicControl.h"

inline void PrintTo(const TPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

// What the probes saw, in order: "<name> <event>", e.g. "W down left 10,5 double".
std::vector<std::string>& ProbeLog();

// A windowed control that logs its input, focus and paint handlers.
class TProbeControl : public TCustomControl {
    TAVIK_CLASS(TProbeControl)
public:
    explicit TProbeControl(TComponent* AOwner);

    void SetWantArrows(bool value) { FWantArrows = value; }
    void SetOpaque(bool value);
    void SetDoubleClicks(bool value);
    // The parent draws a sunken frame one pixel outside it while Ctl3D is on (csFramed).
    void SetFramed(bool value);
    // A one-pixel window border (WS_BORDER).
    void SetBorder(bool value);

    // Runs inside the paint cycle, on the canvas bound to the paint context.
    std::function<void(TCanvas&)> PaintHook;

protected:
    void CreateParams(TCreateParams& params) override;
    void HandlePaint() override;
    void HandleEraseBackground(TMessage& message) override;
    void HandleGetDlgCode(TMessage& message) override;
    void HandleKeyDown(uint16_t& Key, TShiftState Shift) override;
    void HandleKeyPress(char& Key) override;
    void HandleKeyUp(uint16_t& Key, TShiftState Shift) override;
    void HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleDblClick() override;

private:
    bool FWantArrows = false;
    bool FBorder = false;
};

// A graphic control that logs its mouse handlers and paints itself in its colour, noting the
// device-context state it was handed.
class TProbeGraphic : public TGraphicControl {
    TAVIK_CLASS(TProbeGraphic)
public:
    explicit TProbeGraphic(TComponent* AOwner);

    void SetDoubleClicks(bool value);
    // The parent draws a sunken frame one pixel outside it while Ctl3D is on (csFramed).
    void SetFramed(bool value);

    uint32_t PaintTextAlign = 0;
    TPoint PaintPenPos;

protected:
    void HandlePaint() override;
    void HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) override;
    void HandleDblClick() override;
};

// A component whose published setters log their calls ("R First=3"); the setter of Raising
// raises ERangeError("Raising is out of range").
class TPropertyRecorder : public TComponent {
    TAVIK_CLASS(TPropertyRecorder)
public:
    explicit TPropertyRecorder(TComponent* AOwner) : TComponent(AOwner) {}

    void SetFirst(int32_t v);
    void SetSecond(int32_t v);
    void SetTitle(const std::string& v);
    void SetRatio(double v);
    void SetFlag(bool v);
    void SetRaising(int32_t v);
    void Loaded() override;
};

// Starts each test with empty logs and reports.
class ProbeTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
