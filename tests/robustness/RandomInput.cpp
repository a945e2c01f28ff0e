/*
 * Plays a random user and program against the demo form, one event to each call of Next, drawn
 * from a seeded generator. Next replaces destroyed edits, rolls for a kind of event and lets one
 * method deliver it, as a library message, along the Qt path or as a direct call; the event it
 * returns carries a description and facts for checking the outcome. The held keys and buttons
 * persist between events and supply the flags of each message. Handlers run inside the delivery
 * and may raise, move the focus or release a control, so targets and texts are noted before it.
 */
#include "RandomInput.h"
#include "TTavikSpinEditProbes.h"

#include <algorithm>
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
#include "TColor.h"
#include "TCustomControl.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

// Weight is a key's share in the draw of PressNewKey; the shares in the table below add up to 100.
struct TKeyChoice {
    uint16_t Key;
    const char* Name;
    int Weight;
};

// Alt+F4 would close the window: F4 is never pressed.
const TKeyChoice kKeys[] = {
    {VK_UP, "Up", 20},
    {VK_DOWN, "Down", 20},
    {VK_LEFT, "Left", 12},
    {VK_RIGHT, "Right", 12},
    {'0', "0", 6},
    {VK_NUMPAD0, "Numpad0", 4},
    {VK_CONTROL, "Ctrl", 8},
    {VK_SHIFT, "Shift", 5},
    {VK_MENU, "Alt", 2},
    {VK_TAB, "Tab", 3},
    {'A', "A", 2},
    {VK_RETURN, "Return", 1},
    {VK_ESCAPE, "Escape", 1},
    {VK_SPACE, "Space", 1},
    {VK_HOME, "Home", 1},
    {'5', "5", 2},
};

std::string KeyName(uint16_t key) {
    for (const TKeyChoice& k : kKeys)
        if (k.Key == key) return k.Name;
    return std::to_string(key);
}

// These five tables share an index, 0 left, 1 right and 2 middle, which is also what FHeldButtons
// holds.
const char* const kButtonNames[] = {"left", "right", "middle"};
constexpr uint32_t kDownMessage[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr uint32_t kUpMessage[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr uint32_t kDoubleMessage[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
constexpr uintptr_t kButtonFlag[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};

}  // namespace

std::string NumberText(double v) {
    char buffer[40];
    // Seventeen significant digits bring a finite double back exactly when the text is read; the
    // longest such text has 24 characters and fits.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

TRandomInput::TRandomInput(TDemoForm& form, uint64_t seed) : FForm(form), FRandom(seed), FQt(form) {
    for (int y = 2; y < form.ClientHeight(); y += 9)
        for (int x = 2; x < form.ClientWidth(); x += 9) {
            bool free = true;
            for (int i = 0; i < form.ControlCount(); ++i)
                if (dynamic_cast<TWinControl*>(form.Controls(i)) && form.Controls(i)->BoundsRect().Contains(x, y))
                    free = false;
            if (free) FFreePoints.push_back(TPoint{int16_t(x), int16_t(y)});
        }
    // In the free band above the memo, where the spin edits may be moved and back.
    FPanel = new TCustomControl(&form);
    FPanel->SetName("Panel");
    FPanel->SetParent(&form);
    FPanel->SetBounds(4, 228, 604, 34);
    FPanel->SetColor(clBtnFace);
    // A double click that reaches the form's own surface runs its OnDblClick, which refuses a
    // separator on purpose.
    form.OnDblClick = [this, demo = form.OnDblClick](TObject* sender) {
        // Set before the demo's handler runs, since that may raise and leave the rest undone.
        FFormDoubleClicked = true;
        if (demo) demo(sender);
    };
    // The memo takes part in focus changes, but its handlers only tell the ledger and now and then
    // raise; they do not go on to act as those of the edits do.
    FFocusable.push_back(form.Memo1);
    form.Memo1->OnEnter = [this](TObject*) {
        FLedger.Entered(*FForm.Memo1);
        MaybeFault(*FForm.Memo1, "OnEnter");
    };
    form.Memo1->OnExit = [this](TObject*) {
        FLedger.Exited(*FForm.Memo1);
        MaybeFault(*FForm.Memo1, "OnExit");
    };
    for (TTavikSpinEdit* edit : {form.TavikSpinEdit1, form.TavikSpinEdit2, form.TavikSpinEdit3, form.TavikSpinEdit4,
                                 form.TavikSpinEdit5, form.TavikSpinEdit6})
        Adopt(edit);
    // A control that has the focus by now got it before the ledger was listening, so its entry is
    // told here; the argument is null if none has it.
    FLedger.AssumeEntered(FocusedControl());
}

TRandomEvent TRandomInput::Next() {
    FActionLog.clear();
    // Taken before ReplaceDestroyed, so that a replacement edit also sets HandlersActed.
    const uint64_t actionsBefore = FActions + FReplacements;
    ReplaceDestroyed();
    TRandomEvent event;
    FTypedInto = nullptr;
    FFormDoubleClicked = false;
    const int faultsBefore = FFaults;
    // The bounds are running totals out of 100: a roll of 0 to 11 presses a key, 12 to 21 repeats
    // one, 77 to 92 ticks a timer. Some methods turn to another kind when theirs is impossible, as
    // a repeat with no key to repeat becomes a press.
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
    else if (roll < 93)
        TickTimer(event);
    else if (roll < 99)
        WriteProperty(event);
    else {
        event.Description = "queued events handled";
        ProcessEvents();
    }
    event.InjectedFaults = FFaults - faultsBefore;
    event.MayRefuseSeparator = FFormDoubleClicked;
    event.HandlersActed = FActions + FReplacements != actionsBefore;
    event.Description += FActionLog;
    // The edit typed into may have been destroyed meanwhile; the text then counts as unchanged.
    if (event.TypedDigit) event.TextAfter = HasEdit(FTypedInto) ? FTypedInto->Text() : event.TextBefore;
    return event;
}

std::vector<TWinControl*> TRandomInput::ShownWindows() const {
    std::vector<TWinControl*> windows{&FForm, FPanel};
    windows.insert(windows.end(), FEdits.begin(), FEdits.end());
    return windows;
}

TWinControl* TRandomInput::FocusedControl() const {
    for (TWinControl* c : FFocusable)
        if (c->Focused()) return c;
    return nullptr;
}

// The form stands in when no listed control has the focus, so the result is not null.
TWinControl* TRandomInput::FocusedWindow() const {
    TWinControl* focused = FocusedControl();
    return focused ? focused : &FForm;
}

// Compares addresses without following the pointer, so it may be asked about an edit that is gone.
bool TRandomInput::HasEdit(const TTavikSpinEdit* edit) const {
    return edit && std::find(FEdits.begin(), FEdits.end(), edit) != FEdits.end();
}

// A yes is also counted, so ask only when an event will really go that way; callers with other
// conditions test those first. A mouse gesture is counted at its first press, not again for its
// later buttons and moves.
bool TRandomInput::ThroughQt() {
    if (!Chance(30)) return false;
    ++FQtEvents;
    return true;
}

// Describes the keys held at the moment of the call: KeyDown asks before it adds its key and KeyUp
// after it has removed its own, so a fresh Ctrl press does not carry KF_CTRLDOWN. The 1 is the
// repeat count, as in a Windows key message.
intptr_t TRandomInput::KeyFlags(bool repeat) const {
    intptr_t flags = 1;
    if (FHeldKeys.count(VK_SHIFT)) flags |= KF_SHIFTDOWN;
    if (FHeldKeys.count(VK_CONTROL)) flags |= KF_CTRLDOWN;
    if (FHeldKeys.count(VK_MENU)) flags |= KF_ALTDOWN;
    if (repeat) flags |= KF_REPEAT;
    return flags;
}

// Gives the buttons as they stand after the event, because a press adds its button to FHeldButtons
// and a release removes it before this is read.
uintptr_t TRandomInput::MouseFlags() const {
    uintptr_t flags = 0;
    for (int b : FHeldButtons) flags |= kButtonFlag[b];
    if (FHeldKeys.count(VK_SHIFT)) flags |= MK_SHIFT;
    if (FHeldKeys.count(VK_CONTROL)) flags |= MK_CONTROL;
    if (FHeldKeys.count(VK_MENU)) flags |= MK_ALT;
    return flags;
}

TQtInputState TRandomInput::QtState() const {
    TQtInputState state;
    state.Shift = FHeldKeys.count(VK_SHIFT) > 0;
    state.Ctrl = FHeldKeys.count(VK_CONTROL) > 0;
    state.Alt = FHeldKeys.count(VK_MENU) > 0;
    for (int b : FHeldButtons) state.Buttons[b] = true;
    return state;
}

// A digit typed into a spin edit may be refused (left of a minus sign); what it met is kept.
void TRandomInput::NoteTyping(TRandomEvent& event, TWinControl* target, char ch) {
    auto* edit = dynamic_cast<TTavikSpinEdit*>(target);
    if (!edit || ch < '0' || ch > '9') return;
    event.TypedDigit = true;
    event.TextBeforeKnown = true;
    // Must be read before the delivery, which may change the text.
    event.TextBefore = edit->Text();
    FTypedInto = edit;
}

void TRandomInput::KeyDown(TRandomEvent& event, uint16_t key, bool repeat) {
    // The window focused before the key arrives, since Tab or a handler may move the focus during
    // the delivery.
    TWinControl* target = FocusedWindow();
    const intptr_t flags = KeyFlags(repeat);
    FHeldKeys.insert(key);
    FRepeatingKey = key;
    event.FromUser = true;
    event.Description = "key down " + KeyName(key) + (repeat ? " (repeat)" : "") + " to " + target->Name();
    if (ThroughQt()) {
        event.Description = "Qt " + event.Description;
        // The key types its digit too, unless Ctrl or Alt alone is held; with both, a 0 zeroes
        // digits before it types.
        const bool ctrl = FHeldKeys.count(VK_CONTROL) > 0, alt = FHeldKeys.count(VK_MENU) > 0;
        const bool zero = key == '0' || key == VK_NUMPAD0;
        // Equal means neither or both held. Zeros are passed as '0' because the code of Numpad0 is
        // not that character. Other codes serve as they are: digit codes equal their characters,
        // and the rest, such as VK_UP (38), fall outside 48 to 57.
        if (ctrl == alt) NoteTyping(event, target, zero ? '0' : char(key));
        if (ctrl && zero) event.TextBeforeKnown = false;
        FQt.Key(key, true, repeat, QtState());
        return;
    }
    // While Alt is held, Windows sends the system variety of key messages. No typing is noted on
    // this path: characters come as WM_CHAR from TypeCharacter.
    TMessage m{(flags & KF_ALTDOWN) ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags, 0};
    DeliverWindowInput(&FForm, m);
}

void TRandomInput::KeyUp(TRandomEvent& event, uint16_t key) {
    TWinControl* target = FocusedWindow();
    FHeldKeys.erase(key);
    if (FRepeatingKey == key) FRepeatingKey = 0;
    const intptr_t flags = KeyFlags(false);
    event.FromUser = true;
    event.Description = "key up " + KeyName(key) + " to " + target->Name();
    if (ThroughQt()) {
        event.Description = "Qt " + event.Description;
        FQt.Key(key, false, false, QtState());
        return;
    }
    // Alt has left FHeldKeys by now, so the flags of its own release lack KF_ALTDOWN and the key
    // itself has to be tested.
    TMessage m{(flags & KF_ALTDOWN) || key == VK_MENU ? WM_SYSKEYUP : WM_KEYUP, key, flags, 0};
    DeliverWindowInput(&FForm, m);
}

void TRandomInput::PressNewKey(TRandomEvent& event) {
    int total = 0;
    for (const TKeyChoice& k : kKeys) total += k.Weight;
    // A draw of 45 passes Up (20, leaving 25) and Down (20, leaving 5) and stops at Left, whose
    // weight of 12 is above 5.
    int pick = int(Below(uint32_t(total)));
    for (const TKeyChoice& k : kKeys) {
        if (pick < k.Weight) {
            // A key that is down already can only come again as a repeat.
            KeyDown(event, k.Key, FHeldKeys.count(k.Key) > 0);
            return;
        }
        pick -= k.Weight;
    }
}

void TRandomInput::RepeatKey(TRandomEvent& event) {
    // KeyUp clears FRepeatingKey when that very key is let go. Other keys still held do not take
    // over, so a new press comes instead.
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
    // Passed by value, so KeyUp may erase the entry that the iterator points to.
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
    event.FromUser = true;
    event.Description = "character " + std::to_string(int(uint8_t(ch))) + " to " + target->Name();
    // Printable characters come as the press and release of their key, as from a keyboard.
    if (ch >= ' ' && ch <= '~' && ThroughQt()) {
        event.Description = "Qt " + event.Description;
        const bool ctrl = FHeldKeys.count(VK_CONTROL) > 0, alt = FHeldKeys.count(VK_MENU) > 0;
        if (ctrl == alt) NoteTyping(event, target, ch);
        if (ctrl && ch == '0') event.TextBeforeKnown = false;  // Ctrl+0 zeroes before it types
        FQt.Type(ch, QtState());
        return;
    }
    NoteTyping(event, target, ch);
    // Control characters and bytes above 126 always take this path. The cast to uint8_t keeps such
    // a byte as it is: 200 stays 200, where a signed char would be -56 and widen to a huge number.
    TMessage m{WM_CHAR, uint8_t(ch), 1, 0};
    DeliverWindowInput(&FForm, m);
}

TWinControl* TRandomInput::MouseTarget() {
    // A window with a button held on it keeps getting the mouse until the last button is up.
    if (FMouseOwner) return FMouseOwner;
    std::vector<TTavikSpinEdit*> shown;
    for (TTavikSpinEdit* edit : FEdits)
        if (edit->Showing() && edit->HandleAllocated()) shown.push_back(edit);
    // With no edit to aim at, the form is the target, free points or not; otherwise it is drawn
    // only now and then, and only if it has some.
    if (shown.empty() || (Chance(12) && !FFreePoints.empty())) return &FForm;
    return shown[Below(uint32_t(shown.size()))];
}

TPoint TRandomInput::PointIn(TWinControl* target) {
    const auto at = [](int x, int y) { return TPoint{int16_t(x), int16_t(y)}; };
    const auto inside = [&](const TRect& r) {
        // The minimum of 1 keeps Below from being asked for 0: an empty rectangle yields its own
        // corner.
        return at(r.left + int(Below(uint32_t(std::max(1, r.Width())))),
                  r.top + int(Below(uint32_t(std::max(1, r.Height())))));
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
            // With text from 20 to 100 and cells 8 wide, left is 12 and span 96, so x runs from 12
            // to 107.
            const int left = Probe(edit).TextLeft() - Probe(edit).DigitWidth();
            const int span = Probe(edit).TextRight() - Probe(edit).TextLeft() + 2 * Probe(edit).DigitWidth();
            return at(left + int(Below(uint32_t(std::max(1, span)))),
                      Probe(edit).TextTop() + Probe(edit).DigitHeight() / 2);
        }
        case 4:
        case 5: return inside(Probe(edit).UpButton()->BoundsRect());
        case 6:
        case 7: return inside(Probe(edit).DownButton()->BoundsRect());
        case 8: return inside(Rect(-3, -3, edit->ClientWidth() + 3, edit->ClientHeight() + 3));
        // Off the top left corner or well past the bottom right one, as when a held button is
        // dragged away.
        default: return Chance(50) ? at(-1, -1) : at(edit->ClientWidth() + 20, edit->ClientHeight() + 20);
    }
}

TPoint TRandomInput::OnForm(const TWinControl* target, TPoint at) const {
    const TPoint o = target->ClientOrigin();
    return TPoint{int16_t(at.x + o.x), int16_t(at.y + o.y)};
}

void TRandomInput::SendMouse(TRandomEvent& event, uint32_t msg, TWinControl* target, TPoint at) {
    event.Description += " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ") of " + target->Name();
    // The message goes in by the form's window and needs form coordinates, while the description
    // keeps those of the target.
    const TPoint p = OnForm(target, at);
    TMessage m{msg, MouseFlags(), PointToLParam(p.x, p.y), 0};
    DeliverWindowInput(&FForm, m);
}

void TRandomInput::MouseButton(TRandomEvent& event, bool doubleClick) {
    int button = Chance(70) ? 0 : 1 + int(Below(2));
    // A button that is down cannot be pressed again, so one of those held is released instead.
    if (FHeldButtons.count(button)) return ReleaseButton(event);
    TWinControl* target = MouseTarget();
    TPoint at = PointIn(target);
    const bool first = FHeldButtons.empty();
    // The first button settles the path for the whole gesture, and later presses, moves and
    // releases follow it, so that one path sees both a press and its release. Over the memo's text
    // field it is the message path.
    if (first) FGestureThroughQt = !FQt.OverTextField(*target, at) && ThroughQt();
    FHeldButtons.insert(button);
    event.FromUser = true;
    event.Description =
        std::string(FGestureThroughQt ? "Qt " : "") + kButtonNames[button] + (doubleClick ? " double click" : " press");
    if (FGestureThroughQt) {
        // Set before the press goes out: if the target is destroyed during the delivery, Destroyed
        // points FMouseOwner at the form, and an assignment afterwards would bring the dead window
        // back.
        FMouseOwner = target;
        event.Description += " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ") of " + target->Name();
        FQt.Press(*target, at, button, doubleClick, QtState());
        return;
    }
    FMouseOwner = target;
    SendMouse(event, doubleClick ? kDoubleMessage[button] : kDownMessage[button], target, at);
}

void TRandomInput::ReleaseButton(TRandomEvent& event) {
    // This cannot go back and forth without end: MouseButton turns here only when its button is
    // held, and now none is.
    if (FHeldButtons.empty()) return MouseButton(event, false);
    auto it = FHeldButtons.begin();
    std::advance(it, Below(uint32_t(FHeldButtons.size())));
    // Copied out, since the erase below invalidates the iterator.
    const int button = *it;
    TWinControl* target = MouseTarget();
    // Picked afresh, so the release may fall elsewhere than the press, even outside the target.
    const TPoint at = PointIn(target);
    FHeldButtons.erase(button);
    event.FromUser = true;
    event.Description = std::string(FGestureThroughQt ? "Qt " : "") + kButtonNames[button] + " release";
    if (FGestureThroughQt) {
        event.Description += " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ") of " + target->Name();
        FQt.Release(*target, at, button, QtState());
    } else {
        SendMouse(event, kUpMessage[button], target, at);
    }
    // Only the last release frees the mouse; while another button is held the target stays.
    if (FHeldButtons.empty()) FMouseOwner = nullptr;
}

void TRandomInput::MoveMouse(TRandomEvent& event) {
    TWinControl* target = MouseTarget();
    TPoint at = PointIn(target);
    // With a button held the path is already settled; only a free move or wheel rolls for one.
    const bool qt = HoldingMouse() ? FGestureThroughQt : ThroughQt();
    event.FromUser = true;
    const std::string where = " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ") of " + target->Name();
    if (Chance(15)) {
        // Whole notches and the parts of one that high-resolution wheels send.
        static const int16_t kDeltas[] = {120, -120, 40, -40, 360};
        const int16_t delta = kDeltas[Below(std::size(kDeltas))];
        event.Description = std::string(qt ? "Qt " : "") + "wheel " + std::to_string(delta);
        if (qt) {
            event.Description += where;
            FQt.Wheel(*target, at, delta, QtState());
            return;
        }
        event.Description += where;
        const TPoint p = OnForm(target, at);
        // The delta sits in the high word and the flags in the low one. Through uint16_t, -120
        // becomes 65416, with no sign bits above the word; the mask keeps flags beyond the low
        // word out of the delta.
        TMessage m{WM_MOUSEWHEEL, (MouseFlags() & 0xFFFF) | (uintptr_t(uint16_t(delta)) << 16), PointToLParam(p.x, p.y),
                   0};
        DeliverWindowInput(&FForm, m);
        return;
    }
    if (qt) {
        event.Description = "Qt move" + where;
        FQt.Move(*target, at, QtState());
        return;
    }
    event.Description = "move";
    SendMouse(event, WM_MOUSEMOVE, target, at);
}

void TRandomInput::ChangeFocus(TRandomEvent& event) {
    std::vector<TWinControl*> focusable;
    for (TWinControl* c : FFocusable)
        if (c->CanFocus()) focusable.push_back(c);
    // With nothing able to take the focus, a timer tick is sent instead.
    if (focusable.empty()) return TickTimer(event);
    TWinControl* target = focusable[Below(uint32_t(focusable.size()))];
    event.Description = "focus to " + target->Name();
    target->SetFocus();
}

void TRandomInput::TickTimer(TRandomEvent& event) {
    // Mostly the button held, whose ticks step.
    TTavikSpinEdit* edit = dynamic_cast<TTavikSpinEdit*>(FMouseOwner);
    if (!edit || Chance(20)) edit = FEdits[Below(uint32_t(FEdits.size()))];
    const bool up = Chance(50);
    TTimerSpdBtn* button = up ? Probe(edit).UpButton() : Probe(edit).DownButton();
    event.Description = "tick of " + edit->Name() + (up ? " up" : " down");
    // A button may have no timer, and then the event passes without a tick.
    if (button->RepeatTimer()) Timers().Fire(button->RepeatTimer());
}

double TRandomInput::AnyDouble() {
    // Holds both zeros, the smallest denormal, the infinities, NaN and the two sides of the
    // display limit: the largest magnitude shown, and the next double beyond it, negated.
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
        case 0: return kExtremes[Below(std::size(kExtremes))];
        case 1: return kOrdinary[Below(std::size(kOrdinary))];
        // A draw of 20123 gives 123, or 1.23 when divided by 100.
        case 2: return double(int(Below(40001)) - 20000) / (Chance(50) ? 1 : 100);
        // Reads raw generator bits as a double, so sizes from tiny to huge can come up, and an
        // infinity or NaN too.
        default: return std::bit_cast<double>(uint64_t(FRandom()));
    }
}

double TRandomInput::AnyFiniteDouble() {
    // Draws once and puts 0.5 in place of an infinity or NaN, rather than drawing again.
    const double v = AnyDouble();
    return std::isfinite(v) ? v : 0.5;
}
