// Random input to the demo window, as a user and a program together might give it: keys held,
// repeated and released, typed characters, mouse presses, releases, moves and double clicks on
// the digits, the spin buttons and elsewhere, focus changes, ticks of the spin buttons' repeat
// timers and writes of every property with extreme values. The handlers of OnChange,
// OnSetIncrement, OnEnter and OnExit now and then raise, set properties of their control again,
// move the focus, move their control to another parent or destroy it (deferred). Part of the
// input goes in where the toolkit hands its input to the library (the form's window input, which
// the library routes to its windows), part as real Qt events to the form's top-level window;
// either way the mouse stays with the window it was pressed on until every button is up, and keys
// go to the focused control, as on a real screen.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "EventLedger.h"
#include "Exceptions.h"
#include "QtEventPath.h"
#include "Types.h"

class TComponent;
class TCustomControl;
class TDemoForm;
class TTavikSpinEdit;
class TWinControl;

// A number in full, for the descriptions of events.
std::string NumberText(double v);

// What the handlers that the random input installs raise now and then.
class EInjectedFault : public Exception {
public:
    using Exception::Exception;
};

// What one event was, and which reports it may legitimately cause.
struct TRandomEvent {
    std::string Description;
    // A double click reached the window's own surface (its OnDblClick ran): the demo's refused
    // separator.
    bool MayRefuseSeparator = false;
    // A digit typed into a spin edit, with the text it met and left: a digit typed left of a
    // minus sign cannot convert, and must change nothing. The text it met is not known when the
    // same key first zeroed digits (Ctrl+0 with AltGr, through Qt).
    bool TypedDigit = false;
    bool TextBeforeKnown = false;
    std::string TextBefore;
    std::string TextAfter;
    // How many times a handler raised EInjectedFault during the event.
    int InjectedFaults = 0;
    // A property write that raised what it should not, or did not raise what it should.
    std::string BrokenWrite;
    // Input from the user (keys, characters, the mouse), which a disabled control never takes.
    bool FromUser = false;
    // A handler set properties, moved the focus, reparented or destroyed during the event.
    bool HandlersActed = false;
};

class TRandomInput {
public:
    TRandomInput(TDemoForm& form, uint64_t seed);

    TRandomEvent Next();
    // The handlers stop acting and raising (before the form is destroyed).
    void Quieten();

    // A key or a mouse button is down.
    bool Holding() const { return !FHeldKeys.empty() || HoldingMouse(); }
    bool HoldingMouse() const { return !FHeldButtons.empty(); }
    // The spin edits alive now (a destroyed one is replaced by a new one at the next event).
    const std::vector<TTavikSpinEdit*>& Edits() const { return FEdits; }
    // The windows whose pixels the user sees: the form, the panel that controls move to, the
    // spin edits.
    std::vector<TWinControl*> ShownWindows() const;
    // The window with the focus among those that report OnEnter and OnExit, or null.
    TWinControl* FocusedControl() const;
    // While a popup menu is open it has the focus, and no control has lost it for good.
    bool FocusWithPopup() const { return FQt.PopupOpen(); }
    TEventLedger& Ledger() { return FLedger; }
    const TEventLedger& Ledger() const { return FLedger; }
    // How many handlers set properties, moved the focus, reparented or destroyed.
    uint64_t HandlerActions() const { return FActions; }
    uint64_t Replacements() const { return FReplacements; }
    uint64_t QtEvents() const { return FQtEvents; }

private:
    uint32_t Below(uint32_t n) { return uint32_t(FRandom() % n); }
    bool Chance(int percent) { return Below(100) < uint32_t(percent); }

    // Handlers (RandomHandlers.cpp)
    void Adopt(TTavikSpinEdit* edit);
    void InstallHandlers(TTavikSpinEdit* edit);
    void Handler(TTavikSpinEdit* edit, const char* event);
    void Act(TTavikSpinEdit* edit, const char* event);
    void ReEnter(TTavikSpinEdit* edit, const std::string& where);
    void MoveFocus(const std::string& where);
    void Reparent(TTavikSpinEdit* edit, const std::string& where);
    void Destroy(TTavikSpinEdit* edit, const std::string& where);
    // Called while the control is being destroyed: only the two pointers, taken while it
    // lived, may be used.
    void Destroyed(TTavikSpinEdit* edit, TWinControl* window);
    void ReplaceDestroyed();
    void MaybeFault(const TComponent& sender, const char* event);

    TWinControl* FocusedWindow() const;
    intptr_t KeyFlags(bool repeat) const;
    uintptr_t MouseFlags() const;
    TQtInputState QtState() const;
    bool ThroughQt();

    void KeyDown(TRandomEvent& event, uint16_t key, bool repeat);
    void KeyUp(TRandomEvent& event, uint16_t key);
    void PressNewKey(TRandomEvent& event);
    void RepeatKey(TRandomEvent& event);
    void ReleaseKey(TRandomEvent& event);
    void TypeCharacter(TRandomEvent& event);
    void MouseButton(TRandomEvent& event, bool doubleClick);
    void ReleaseButton(TRandomEvent& event);
    void MoveMouse(TRandomEvent& event);
    void ChangeFocus(TRandomEvent& event);
    void TickTimer(TRandomEvent& event);
    void NoteTyping(TRandomEvent& event, TWinControl* target, char ch);

    // Property writes (RandomWrites.cpp)
    void WriteProperty(TRandomEvent& event);
    void WriteFont(TTavikSpinEdit* edit, std::string& write, bool& mustRefuse);
    void WriteBounds(TTavikSpinEdit* edit, std::string& write);
    void WriteColor(TTavikSpinEdit* edit, std::string& write);
    void WriteText(TTavikSpinEdit* edit, std::string& write);
    // Moves the control into parent, somewhere it can at least partly be seen.
    void PlaceInside(TTavikSpinEdit* edit, TWinControl* parent);

    TWinControl* MouseTarget();
    TPoint PointIn(TWinControl* target);
    double AnyDouble();
    double AnyFiniteDouble();
    void SendMouse(TRandomEvent& event, uint32_t msg, TWinControl* target, TPoint at);
    // A client point of a window of the form in the form's client coordinates, where the
    // toolkit's input arrives and the library routes it on.
    TPoint OnForm(const TWinControl* target, TPoint at) const;
    bool HasEdit(const TTavikSpinEdit* edit) const;

    TDemoForm& FForm;
    TCustomControl* FPanel = nullptr;  // a second parent for the spin edits
    std::mt19937_64 FRandom;
    TEventLedger FLedger;
    TQtEventPath FQt;
    std::vector<TTavikSpinEdit*> FEdits;
    std::vector<TWinControl*> FFocusable;
    std::vector<TPoint> FFreePoints;  // on the window, over no windowed control at the start
    std::set<uint16_t> FHeldKeys;
    uint16_t FRepeatingKey = 0;          // only the key pressed last repeats
    std::set<int> FHeldButtons;          // 0 left, 1 right, 2 middle
    TWinControl* FMouseOwner = nullptr;  // the window a held button was pressed on
    bool FGestureThroughQt = false;      // the held buttons were pressed through Qt
    TTavikSpinEdit* FTypedInto = nullptr;
    bool FFormDoubleClicked = false;
    int FFaults = 0;
    int FActing = 0;  // a handler's action is under way
    bool FQuiet = false;
    std::string FActionLog;  // what the handlers did during the event
    int FDestroyedSinceLastEvent = 0;
    int FNextName = 7;
    uint64_t FActions = 0, FReplacements = 0, FQtEvents = 0;
};
