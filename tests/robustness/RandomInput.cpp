#include "RandomInput.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "Dispatch.h"
#include "DisplayText.h"
#include "Exceptions.h"
#include "Frmdemo.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

struct TKeyChoice {
    uint16_t Key;
    const char* Name;
    int Weight;
};

// Alt+F4 would close the window: F4 is never pressed.
const TKeyChoice kKeys[] = {
    {VK_UP, "Up", 20},       {VK_DOWN, "Down", 20},       {VK_LEFT, "Left", 12},   {VK_RIGHT, "Right", 12},
    {'0', "0", 6},           {VK_NUMPAD0, "Numpad0", 4},  {VK_CONTROL, "Ctrl", 8}, {VK_SHIFT, "Shift", 5},
    {VK_MENU, "Alt", 2},     {VK_TAB, "Tab", 3},          {'A', "A", 2},           {VK_RETURN, "Return", 1},
    {VK_ESCAPE, "Escape", 1}, {VK_SPACE, "Space", 1},     {VK_HOME, "Home", 1},    {'5', "5", 2},
};

std::string KeyName(uint16_t key) {
    for (const TKeyChoice& k : kKeys)
        if (k.Key == key) return k.Name;
    return std::to_string(key);
}

const char* const kButtonNames[] = {"left", "right", "middle"};
constexpr uint32_t kDownMessage[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr uint32_t kUpMessage[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr uint32_t kDoubleMessage[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
constexpr uintptr_t kButtonFlag[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};

std::string Number(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

}  // namespace

TRandomInput::TRandomInput(TDemoForm& form, uint64_t seed) : FForm(form), FRandom(seed) {
    FEdits = {form.TavikSpinEdit1, form.TavikSpinEdit2, form.TavikSpinEdit3,
              form.TavikSpinEdit4, form.TavikSpinEdit5, form.TavikSpinEdit6};
    InstallHandlers();
    FFocusable.assign(FEdits.begin(), FEdits.end());
    FFocusable.push_back(form.Memo1);
    for (int y = 2; y < form.ClientHeight(); y += 9)
        for (int x = 2; x < form.ClientWidth(); x += 9) {
            bool free = true;
            for (int i = 0; i < form.ControlCount(); ++i)
                if (dynamic_cast<TWinControl*>(form.Controls(i)) && form.Controls(i)->BoundsRect().Contains(x, y))
                    free = false;
            if (free) FFreePoints.push_back(TPoint{int16_t(x), int16_t(y)});
        }
}

void TRandomInput::InstallHandlers() {
    for (size_t i = 0; i < FEdits.size(); ++i) {
        TTavikSpinEdit* edit = FEdits[i];
        FReported.push_back(edit->Value());
        edit->OnChange = [this, edit, i](TObject*) {
            FReported[i] = edit->Value();
            MaybeFault();
        };
        edit->OnSetIncrement = [this](TObject*) { MaybeFault(); };
    }
}

void TRandomInput::MaybeFault() {
    if (!Chance(1)) return;
    ++FFaults;
    throw EInjectedFault("Injected fault");
}

TRandomEvent TRandomInput::Next() {
    TRandomEvent event;
    const int faultsBefore = FFaults;
    const uint32_t roll = Below(100);
    if (roll < 12)
        PressNewKey(event);
    else if (roll < 22)
        RepeatKey(event);
    else if (roll < 33)
        ReleaseKey(event);
    else if (roll < 43)
        TypeCharacter(event);
    else if (roll < 53)
        MouseButton(event, false);
    else if (roll < 57)
        MouseButton(event, true);
    else if (roll < 66)
        ReleaseButton(event);
    else if (roll < 74)
        MoveMouse(event);
    else if (roll < 77)
        ChangeFocus(event);
    else if (roll < 94)
        TickTimer(event);
    else if (roll < 99)
        WriteProperty(event);
    else {
        event.Description = "queued events handled";
        ProcessEvents();
    }
    event.InjectedFaults = FFaults - faultsBefore;
    return event;
}

TWinControl* TRandomInput::FocusedWindow() const {
    for (TWinControl* c : FFocusable)
        if (c->Focused()) return c;
    return &FForm;
}

intptr_t TRandomInput::KeyFlags(bool repeat) const {
    intptr_t flags = 1;
    if (FHeldKeys.count(VK_SHIFT)) flags |= KF_SHIFTDOWN;
    if (FHeldKeys.count(VK_CONTROL)) flags |= KF_CTRLDOWN;
    if (FHeldKeys.count(VK_MENU)) flags |= KF_ALTDOWN;
    if (repeat) flags |= KF_REPEAT;
    return flags;
}

uintptr_t TRandomInput::MouseFlags() const {
    uintptr_t flags = 0;
    for (int b : FHeldButtons) flags |= kButtonFlag[b];
    if (FHeldKeys.count(VK_SHIFT)) flags |= MK_SHIFT;
    if (FHeldKeys.count(VK_CONTROL)) flags |= MK_CONTROL;
    if (FHeldKeys.count(VK_MENU)) flags |= MK_ALT;
    return flags;
}

void TRandomInput::KeyDown(TRandomEvent& event, uint16_t key, bool repeat) {
    TWinControl* target = FocusedWindow();
    const intptr_t flags = KeyFlags(repeat);
    FHeldKeys.insert(key);
    FRepeatingKey = key;
    event.Description = "key down " + KeyName(key) + (repeat ? " (repeat)" : "") + " to " + target->Name();
    TMessage m{(flags & KF_ALTDOWN) ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags, 0};
    DeliverMessage(target, m);
}

void TRandomInput::KeyUp(TRandomEvent& event, uint16_t key) {
    TWinControl* target = FocusedWindow();
    FHeldKeys.erase(key);
    if (FRepeatingKey == key) FRepeatingKey = 0;
    const intptr_t flags = KeyFlags(false);
    event.Description = "key up " + KeyName(key) + " to " + target->Name();
    TMessage m{(flags & KF_ALTDOWN) || key == VK_MENU ? WM_SYSKEYUP : WM_KEYUP, key, flags, 0};
    DeliverMessage(target, m);
}

void TRandomInput::PressNewKey(TRandomEvent& event) {
    int total = 0;
    for (const TKeyChoice& k : kKeys) total += k.Weight;
    int pick = int(Below(uint32_t(total)));
    for (const TKeyChoice& k : kKeys) {
        if (pick < k.Weight) {
            KeyDown(event, k.Key, FHeldKeys.count(k.Key) > 0);
            return;
        }
        pick -= k.Weight;
    }
}

void TRandomInput::RepeatKey(TRandomEvent& event) {
    if (FRepeatingKey == 0) return PressNewKey(event);
    KeyDown(event, FRepeatingKey, true);
}

void TRandomInput::ReleaseKey(TRandomEvent& event) {
    if (FHeldKeys.empty() || Chance(5)) {
        // A release whose press went elsewhere (another window had the focus then).
        return KeyUp(event, kKeys[Below(std::size(kKeys))].Key);
    }
    auto it = FHeldKeys.begin();
    std::advance(it, Below(uint32_t(FHeldKeys.size())));
    KeyUp(event, *it);
}

void TRandomInput::TypeCharacter(TRandomEvent& event) {
    static const char kOthers[] = {'-', '.', ',', 'e', ' ', '+', PlaceholderDigit, 'a', '\0'};
    char ch;
    if (Chance(75))
        ch = char('0' + Below(10));
    else if (Chance(70))
        ch = kOthers[Below(std::size(kOthers))];
    else
        ch = char(Below(256));
    TWinControl* target = FocusedWindow();
    if (auto* edit = dynamic_cast<TTavikSpinEdit*>(target); edit && ch >= '0' && ch <= '9') {
        event.TypedInto = edit;
        event.TextBefore = edit->Text();
        event.ActiveIndexBefore = edit->ActiveIndex();
    }
    event.Description = "character " + std::to_string(int(uint8_t(ch))) + " to " + target->Name();
    TMessage m{WM_CHAR, uint8_t(ch), 1, 0};
    DeliverMessage(target, m);
}

TWinControl* TRandomInput::MouseTarget() {
    if (FMouseOwner) return FMouseOwner;
    if (Chance(12) && !FFreePoints.empty()) return &FForm;
    return FEdits[Below(uint32_t(FEdits.size()))];
}

TPoint TRandomInput::PointIn(TWinControl* target) {
    const auto at = [](int x, int y) { return TPoint{int16_t(x), int16_t(y)}; };
    const auto inside = [&](const TRect& r) {
        return at(r.left + int(Below(uint32_t(std::max(1, r.Width())))), r.top + int(Below(uint32_t(std::max(1, r.Height())))));
    };
    auto* edit = dynamic_cast<TTavikSpinEdit*>(target);
    if (!edit) {
        if (target == &FForm && !FFreePoints.empty()) return FFreePoints[Below(uint32_t(FFreePoints.size()))];
        return inside(Rect(0, 0, target->ClientWidth(), target->ClientHeight()));
    }
    switch (Below(10)) {
        case 0:
        case 1:
        case 2:
        case 3: {  // on the digits, a cell beyond them on either side
            const int left = edit->TextLeft() - edit->DigitWidth();
            const int span = edit->TextRight() - edit->TextLeft() + 2 * edit->DigitWidth();
            return at(left + int(Below(uint32_t(std::max(1, span)))), edit->TextTop() + edit->DigitHeight() / 2);
        }
        case 4:
        case 5:
            return inside(edit->UpButton()->BoundsRect());
        case 6:
        case 7:
            return inside(edit->DownButton()->BoundsRect());
        case 8:
            return inside(Rect(-3, -3, edit->ClientWidth() + 3, edit->ClientHeight() + 3));
        default:
            return Chance(50) ? at(-1, -1) : at(edit->ClientWidth() + 20, edit->ClientHeight() + 20);
    }
}

void TRandomInput::SendMouse(TRandomEvent& event, uint32_t msg, TWinControl* target, TPoint at) {
    event.Description += " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ") of " + target->Name();
    TMessage m{msg, MouseFlags(), PointToLParam(at.x, at.y), 0};
    DeliverMessage(target, m);
}

void TRandomInput::MouseButton(TRandomEvent& event, bool doubleClick) {
    int button = Chance(70) ? 0 : 1 + int(Below(2));
    if (FHeldButtons.count(button)) return ReleaseButton(event);
    TWinControl* target = MouseTarget();
    const TPoint at = PointIn(target);
    FHeldButtons.insert(button);
    FMouseOwner = target;
    event.Description = std::string(kButtonNames[button]) + (doubleClick ? " double click" : " press");
    event.MayRefuseSeparator = doubleClick && button == 0 && target == &FForm;
    SendMouse(event, doubleClick ? kDoubleMessage[button] : kDownMessage[button], target, at);
}

void TRandomInput::ReleaseButton(TRandomEvent& event) {
    if (FHeldButtons.empty()) return MouseButton(event, false);
    auto it = FHeldButtons.begin();
    std::advance(it, Below(uint32_t(FHeldButtons.size())));
    const int button = *it;
    TWinControl* target = MouseTarget();
    const TPoint at = PointIn(target);
    FHeldButtons.erase(button);
    event.Description = std::string(kButtonNames[button]) + " release";
    SendMouse(event, kUpMessage[button], target, at);
    if (FHeldButtons.empty()) FMouseOwner = nullptr;
}

void TRandomInput::MoveMouse(TRandomEvent& event) {
    TWinControl* target = MouseTarget();
    if (Chance(15)) {
        // Whole notches and the parts of one that high-resolution wheels send.
        static const int16_t kDeltas[] = {120, -120, 40, -40, 360};
        const int16_t delta = kDeltas[Below(std::size(kDeltas))];
        event.Description = "wheel " + std::to_string(delta);
        const TPoint at = PointIn(target);
        event.Description += " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ") of " + target->Name();
        TMessage m{WM_MOUSEWHEEL, (MouseFlags() & 0xFFFF) | (uintptr_t(uint16_t(delta)) << 16), PointToLParam(at.x, at.y), 0};
        DeliverMessage(target, m);
        return;
    }
    event.Description = "move";
    SendMouse(event, WM_MOUSEMOVE, target, PointIn(target));
}

void TRandomInput::ChangeFocus(TRandomEvent& event) {
    TWinControl* target = FFocusable[Below(uint32_t(FFocusable.size()))];
    event.Description = "focus to " + target->Name();
    target->SetFocus();
}

void TRandomInput::TickTimer(TRandomEvent& event) {
    // Mostly the button held, whose ticks step.
    TTavikSpinEdit* edit = dynamic_cast<TTavikSpinEdit*>(FMouseOwner);
    if (!edit || Chance(20)) edit = FEdits[Below(uint32_t(FEdits.size()))];
    const bool up = Chance(50);
    TTimerSpdBtn* button = up ? edit->UpButton() : edit->DownButton();
    event.Description = "tick of " + edit->Name() + (up ? " up" : " down");
    if (button->RepeatTimer()) Timers().Fire(button->RepeatTimer());
}

double TRandomInput::AnyDouble() {
    static const double kExtremes[] = {0.0,
                                       -0.0,
                                       1e-20,
                                       1e-21,
                                       -1e-300,
                                       5e-324,
                                       1e15,
                                       -1e17,
                                       1e36,
                                       1e100,
                                       -1e173,
                                       MaxDisplayMagnitude(),
                                       -std::nextafter(MaxDisplayMagnitude(), INFINITY),
                                       1e300,
                                       DBL_MAX,
                                       -DBL_MAX,
                                       INFINITY,
                                       -INFINITY,
                                       std::numeric_limits<double>::quiet_NaN()};
    static const double kOrdinary[] = {1, -1, 0.5, 2.5, 0.001, 0.05, 1234.5678, -10000, 10000, 65535, 100, -0.004};
    switch (Below(4)) {
        case 0:
            return kExtremes[Below(std::size(kExtremes))];
        case 1:
            return kOrdinary[Below(std::size(kOrdinary))];
        case 2:
            return double(int(Below(40001)) - 20000) / (Chance(50) ? 1 : 100);
        default:
            return std::bit_cast<double>(uint64_t(FRandom()));
    }
}

void TRandomInput::WriteProperty(TRandomEvent& event) {
    TTavikSpinEdit* edit = FEdits[Below(uint32_t(FEdits.size()))];
    if (auto* held = dynamic_cast<TTavikSpinEdit*>(FMouseOwner); held && Chance(50)) edit = held;
    const double valueBefore = edit->Value();
    const std::string textBefore = edit->Text();
    std::string write;
    bool mustRefuse = false;
    const auto setDouble = [&](const char* name, void (TTavikSpinEdit::*setter)(double)) {
        const double v = AnyDouble();
        write = std::string(name) + " = " + Number(v);
        mustRefuse = !std::isfinite(v);
        (edit->*setter)(v);
    };
    try {
        switch (Below(11)) {
            case 0:
                setDouble("Value", &TTavikSpinEdit::SetValue);
                break;
            case 1:
                setDouble("MinValue", &TTavikSpinEdit::SetMinValue);
                break;
            case 2:
                setDouble("MaxValue", &TTavikSpinEdit::SetMaxValue);
                break;
            case 3:
                setDouble("Increment", &TTavikSpinEdit::SetIncrement);
                break;
            case 4: {
                static const int16_t kDecimals[] = {-32768, -1, 19, 25, 32767};
                const int16_t d = Chance(80) ? int16_t(Below(19)) : kDecimals[Below(std::size(kDecimals))];
                write = "Decimals = " + std::to_string(d);
                edit->SetDecimals(d);
                break;
            }
            case 5: {
                static const char kSeparators[] = {'\0', ',', ' ', '.', '\'', 'e', '0', '-', '+', PlaceholderDigit};
                const char c = Chance(70) ? kSeparators[Below(std::size(kSeparators))] : char(Below(256));
                write = "ThousandSeparator = " + std::to_string(int(uint8_t(c)));
                mustRefuse = c != edit->ThousandSeparator() && (c == '+' || c == '-' || (c >= '0' && c <= '9') || c == PlaceholderDigit);
                edit->SetThousandSeparator(c);
                break;
            }
            case 6: {
                const int16_t n = Chance(90) ? int16_t(int(Below(281)) - 25) : int16_t(FRandom());
                write = "SetActiveExponent(" + std::to_string(n) + ")";
                edit->SetActiveExponent(n);
                break;
            }
            case 7:
                write = "TrackSpin flipped";
                edit->SetTrackSpin(!edit->TrackSpin());
                break;
            case 8:
                write = "EditorEnabled flipped";
                edit->SetEditorEnabled(!edit->EditorEnabled());
                break;
            case 9:
                if (Chance(20)) {
                    write = "BorderStyle flipped";
                    edit->SetBorderStyle(edit->BorderStyle() == bsSingle ? bsNone : bsSingle);
                } else {
                    write = "AutoSize flipped";
                    edit->SetAutoSize(!edit->AutoSize());
                }
                break;
            default:
                setDouble("Value", &TTavikSpinEdit::SetValue);
                break;
        }
        if (mustRefuse) event.BrokenWrite = "was not refused";
    } catch (const EInjectedFault&) {
        // A handler's fault, after the write was taken.
    } catch (const ERangeError& e) {
        if (!mustRefuse) event.BrokenWrite = "raised ERangeError: " + e.Message;
        if (edit->Value() != valueBefore || edit->Text() != textBefore) event.BrokenWrite += " and changed the control";
    } catch (const std::exception& e) {
        event.BrokenWrite = std::string("raised ") + e.what();
    }
    event.Description = edit->Name() + "." + write;
}
