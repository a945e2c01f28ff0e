/*
 * Supplies the recording controls and component that the tests place on forms, and the fixture
 * that resets shared state around each test. Every probe is described by a class descriptor and
 * registered during static initialization, so a form's text can create it by name. When the
 * library calls a probe's handler or setter, the probe appends a line to one process-wide log,
 * which the tests compare in order. Input handlers run the inherited behaviour first and log
 * afterwards, while paint and erase log first, so the position of an entry depends on the handler.
 */
#include "Probes.h"

#include "Exceptions.h"
#include "TApplication.h"
#include "TControl.h"
#include "TMemo.h"
#include "TestSupport.h"

// The function-local static is built on first use, so the log exists whichever translation unit
// asks first. Callers get the log itself, not a copy, and clear it in place.
std::vector<std::string>& ProbeLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {

// The name is read at the moment of the event. A component without a name gives an entry that
// starts with a space.
void Log(const TComponent& c, const std::string& event) { ProbeLog().push_back(c.Name() + " " + event); }

std::string ButtonName(TMouseButton b) { return b == mbLeft ? "left" : b == mbRight ? "right" : "middle"; }

// Each word brings its own leading space, so no modifiers add nothing. The order is fixed whatever
// the order of the bits: ctrl with shift gives " shift ctrl". Other bits in the state are left out
// of the log.
std::string Modifiers(TShiftState s) {
    std::string text;
    if (s & ssShift) text += " shift";
    if (s & ssCtrl) text += " ctrl";
    if (s & ssDouble) text += " double";
    return text;
}

std::string Point(int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); }

}  // namespace

// A program that names TMemo nowhere in its code does not link the memo's own registration.
static const bool memoRegistered = (RegisterClass(TMemo::StaticClassInfo()), true);

// --- TProbeControl ----------------------------------------------------------------------

const TClassInfo& TProbeControl::StaticClassInfo() {
    // Built once, on the first call. The names given here are the ones a form's text uses. Left,
    // Top, Width and Height are not among them and come from the parent descriptor's side.
    static const TClassInfo info =
        MakeClassInfo<TProbeControl>("TProbeControl", &TCustomControl::StaticClassInfo(), [](auto& c) {
            c.Creatable();
            c.Boolean("Border", &TProbeControl::SetBorder);
            c.Color("Color", &TControl::SetColor);
            c.Boolean("Ctl3D", &TControl::SetCtl3D);
            c.Boolean("DoubleClicks", &TProbeControl::SetDoubleClicks);
            c.Boolean("Enabled", &TControl::SetEnabled);
            c.Object("Font", &TControl::Font);
            c.Boolean("Framed", &TProbeControl::SetFramed);
            c.Boolean("Opaque", &TProbeControl::SetOpaque);
            c.Boolean("ParentColor", &TControl::SetParentColor);
            c.Boolean("ParentCtl3D", &TControl::SetParentCtl3D);
            c.Boolean("ParentFont", &TControl::SetParentFont);
            c.Integer("TabOrder", &TWinControl::SetTabOrder);
            c.Boolean("TabStop", &TWinControl::SetTabStop);
            c.Boolean("Visible", &TControl::SetVisible);
            c.Boolean("WantArrows", &TProbeControl::SetWantArrows);
            c.Event("OnClick", &TControl::OnClick);
            c.Event("OnDblClick", &TControl::OnDblClick);
            c.Event("OnEnter", &TWinControl::OnEnter);
            c.Event("OnExit", &TWinControl::OnExit);
        });
    return info;
}

// The comma expression turns the registration into an initializer, so it runs with the static
// initialization of this translation unit. The bool itself carries no information.
static const bool probeControlRegistered = (RegisterClass(TProbeControl::StaticClassInfo()), true);

// The size is written straight to the fields as a default, which a form's Width and Height can
// replace. The tab stop lets Tab reach a probe without the form asking for it.
TProbeControl::TProbeControl(TComponent* AOwner) : TCustomControl(AOwner) {
    SetTabStop(true);
    FWidth = 40;
    FHeight = 30;
}

// Changes the one style bit and keeps the others. With it set, a paint cycle logs "paint" without
// an "erase" before it.
void TProbeControl::SetOpaque(bool value) {
    SetControlStyle(value ? ControlStyle() | csOpaque : ControlStyle() & ~csOpaque);
}

void TProbeControl::SetDoubleClicks(bool value) {
    SetControlStyle(value ? ControlStyle() | csDoubleClicks : ControlStyle() & ~csDoubleClicks);
}

void TProbeControl::SetFramed(bool value) {
    SetControlStyle(value ? ControlStyle() | csFramed : ControlStyle() & ~csFramed);
}

// The border is part of the style the window is created with, so a change needs a new window.
// FBorder must be set before RecreateWnd, because CreateParams reads it; an unchanged value
// returns early and keeps the window.
void TProbeControl::SetBorder(bool value) {
    if (value == FBorder) return;
    FBorder = value;
    RecreateWnd();
}

void TProbeControl::CreateParams(TCreateParams& params) {
    // The inherited call fills in the parameters first; the border bit is then added to its style.
    TCustomControl::CreateParams(params);
    if (FBorder) params.Style |= WS_BORDER;
}

void TProbeControl::HandlePaint() {
    Log(*this, "paint");
    // The entry is already logged, so whatever the hook causes to be logged comes after it. The
    // test guards against an empty std::function, whose call would throw.
    if (PaintHook) PaintHook(*Canvas());
}

void TProbeControl::HandleEraseBackground(TMessage& message) {
    Log(*this, "erase");
    TCustomControl::HandleEraseBackground(message);
}

void TProbeControl::HandleGetDlgCode(TMessage& message) {
    // The inherited handler sets the result first, and the arrow-key flag is added to that answer
    // instead of replacing it.
    TCustomControl::HandleGetDlgCode(message);
    if (FWantArrows) message.Result |= DLGC_WANTARROWS;
}

void TProbeControl::HandleKeyDown(uint16_t& Key, TShiftState Shift) {
    // Key is passed by reference, so the entry below shows the value the inherited handler left in
    // it, which may differ from the one that arrived.
    TCustomControl::HandleKeyDown(Key, Shift);
    Log(*this, "keydown " + std::to_string(Key) + Modifiers(Shift));
}

void TProbeControl::HandleKeyPress(char& Key) {
    TCustomControl::HandleKeyPress(Key);
    Log(*this, "char " + std::string(1, Key));
}

void TProbeControl::HandleKeyUp(uint16_t& Key, TShiftState Shift) {
    TCustomControl::HandleKeyUp(Key, Shift);
    Log(*this, "keyup " + std::to_string(Key) + Modifiers(Shift));
}

void TProbeControl::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    TCustomControl::HandleMouseDown(Button, Shift, X, Y);
    // A plain press gives "A down left 5,6"; the second press of a double click ends in " double".
    // Releases and moves are logged without modifiers.
    Log(*this, "down " + ButtonName(Button) + Point(X, Y) + Modifiers(Shift));
}

void TProbeControl::HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    TCustomControl::HandleMouseUp(Button, Shift, X, Y);
    Log(*this, "up " + ButtonName(Button) + Point(X, Y));
}

void TProbeControl::HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) {
    TCustomControl::HandleMouseMove(Shift, X, Y);
    Log(*this, "move" + Point(X, Y));
}

void TProbeControl::HandleDblClick() {
    TCustomControl::HandleDblClick();
    // In a double click this entry comes before the "down" entry marked double, an order the Qt
    // event tests rely on.
    Log(*this, "dblclick");
}

// --- TProbeGraphic ----------------------------------------------------------------------

const TClassInfo& TProbeGraphic::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TProbeGraphic>("TProbeGraphic", &TGraphicControl::StaticClassInfo(), [](auto& c) {
            c.Creatable();
            c.Color("Color", &TControl::SetColor);
            c.Boolean("DoubleClicks", &TProbeGraphic::SetDoubleClicks);
            c.Boolean("Enabled", &TControl::SetEnabled);
            c.Boolean("Visible", &TControl::SetVisible);
            c.Event("OnClick", &TControl::OnClick);
            c.Event("OnDblClick", &TControl::OnDblClick);
        });
    return info;
}

static const bool probeGraphicRegistered = (RegisterClass(TProbeGraphic::StaticClassInfo()), true);

TProbeGraphic::TProbeGraphic(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 20;
    FHeight = 20;
}

void TProbeGraphic::SetDoubleClicks(bool value) {
    SetControlStyle(value ? ControlStyle() | csDoubleClicks : ControlStyle() & ~csDoubleClicks);
}

void TProbeGraphic::HandlePaint() {
    Log(*this, "paint");
    TCanvas& canvas = *Canvas();
    HDC dc = canvas.Handle();
    // Read before the brush is set and the fill is made, so both values show the context as it was
    // handed over, not as this method leaves it.
    PaintTextAlign = dc->TextAlign;
    PaintPenPos = dc->CurrentPosition;
    canvas.Brush()->SetColor(Color());
    // The rectangle is in the control's own coordinates; the context must already be moved to the
    // control's place on its parent.
    canvas.FillRect(ClientRect());
}

void TProbeGraphic::HandleMouseDown(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    TGraphicControl::HandleMouseDown(Button, Shift, X, Y);
    Log(*this, "down " + ButtonName(Button) + Point(X, Y) + Modifiers(Shift));
}

void TProbeGraphic::HandleMouseUp(TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y) {
    TGraphicControl::HandleMouseUp(Button, Shift, X, Y);
    Log(*this, "up " + ButtonName(Button) + Point(X, Y));
}

void TProbeGraphic::HandleMouseMove(TShiftState Shift, int16_t X, int16_t Y) {
    TGraphicControl::HandleMouseMove(Shift, X, Y);
    Log(*this, "move" + Point(X, Y));
}

void TProbeGraphic::HandleDblClick() {
    TGraphicControl::HandleDblClick();
    Log(*this, "dblclick");
}

// --- TPropertyRecorder ------------------------------------------------------------------

const TClassInfo& TPropertyRecorder::StaticClassInfo() {
    // The setters behind these names keep no value. They only log, so the log shows which
    // properties were assigned, in what order and with what value.
    static const TClassInfo info =
        MakeClassInfo<TPropertyRecorder>("TPropertyRecorder", &TComponent::StaticClassInfo(), [](auto& c) {
            c.Creatable();
            c.Integer("First", &TPropertyRecorder::SetFirst);
            c.Integer("Second", &TPropertyRecorder::SetSecond);
            c.String("Title", &TPropertyRecorder::SetTitle);
            c.Float("Ratio", &TPropertyRecorder::SetRatio);
            c.Boolean("Flag", &TPropertyRecorder::SetFlag);
            c.Integer("Raising", &TPropertyRecorder::SetRaising);
        });
    return info;
}

static const bool recorderRegistered = (RegisterClass(TPropertyRecorder::StaticClassInfo()), true);

void TPropertyRecorder::SetFirst(int32_t v) { Log(*this, "First=" + std::to_string(v)); }
void TPropertyRecorder::SetSecond(int32_t v) { Log(*this, "Second=" + std::to_string(v)); }
void TPropertyRecorder::SetTitle(const std::string& v) { Log(*this, "Title=" + v); }
// std::to_string writes a double with six decimals, so 0.5 is logged as "Ratio=0.500000".
void TPropertyRecorder::SetRatio(double v) { Log(*this, "Ratio=" + std::to_string(v)); }
// The std::string is needed because two character pointers cannot be joined with +.
void TPropertyRecorder::SetFlag(bool v) { Log(*this, std::string("Flag=") + (v ? "True" : "False")); }
// Throws without logging, so a failed assignment leaves no entry of its own.
void TPropertyRecorder::SetRaising(int32_t) { throw ERangeError("Raising is out of range"); }

void TPropertyRecorder::Loaded() {
    TComponent::Loaded();
    Log(*this, "loaded");
}

// --- fixture ----------------------------------------------------------------------------

void ProbeTest::SetUp() {
    // A derived fixture that shows a form in its SetUp clears the log again afterwards, to drop
    // what showing the form recorded.
    ProbeLog().clear();
    Reports().clear();
}

void ProbeTest::TearDown() {
    // The timer flag and the capture outlive a single test. Resetting them here also covers a test
    // that an assertion ended early. A form held by the fixture still exists at this point, as
    // members are destroyed after TearDown.
    Timers().Exhausted = false;
    SetCaptureControl(nullptr);
}
