// Random input to the demo window, as a user and a program together might give it: keys held,
// repeated and released, typed characters, mouse presses, releases, moves and double clicks on
// the digits, the spin buttons and elsewhere, focus changes, ticks of the spin buttons' repeat
// timers and property writes with extreme values; now and then an OnChange or OnSetIncrement
// handler raises. Every event is delivered through the same
// dispatch as the toolkit's; the mouse stays with the window it was pressed on until every
// button is up, and keys go to the focused control, as on a real screen.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "Types.h"

class TDemoForm;
class TTavikSpinEdit;
class TWinControl;

// What the change handlers that the random input installs raise now and then.
class EInjectedFault : public Exception {
public:
    using Exception::Exception;
};

// What one event was, and which reports it may legitimately cause.
struct TRandomEvent {
    std::string Description;
    // A double click on the window's free surface: the demo's refused separator.
    bool MayRefuseSeparator = false;
    // A digit typed into a spin edit, with the state it met: a digit typed left of a minus sign
    // cannot convert.
    const TTavikSpinEdit* TypedInto = nullptr;
    std::string TextBefore;
    int ActiveIndexBefore = 0;
    // How many times a handler raised EInjectedFault during the event.
    int InjectedFaults = 0;
    // A property write that raised what it should not, or did not raise what it should.
    std::string BrokenWrite;
};

class TRandomInput {
public:
    TRandomInput(TDemoForm& form, uint64_t seed);

    TRandomEvent Next();

    // A key or a mouse button is down.
    bool Holding() const { return !FHeldKeys.empty() || HoldingMouse(); }
    bool HoldingMouse() const { return !FHeldButtons.empty(); }
    const std::vector<TTavikSpinEdit*>& Edits() const { return FEdits; }
    // The value that edit i last reported through OnChange.
    double LastReportedValue(size_t i) const { return FReported[i]; }

private:
    uint32_t Below(uint32_t n) { return uint32_t(FRandom() % n); }
    bool Chance(int percent) { return Below(100) < uint32_t(percent); }

    void InstallHandlers();
    void MaybeFault();
    TWinControl* FocusedWindow() const;
    intptr_t KeyFlags(bool repeat) const;
    uintptr_t MouseFlags() const;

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
    void WriteProperty(TRandomEvent& event);

    TWinControl* MouseTarget();
    TPoint PointIn(TWinControl* target);
    double AnyDouble();
    void SendMouse(TRandomEvent& event, uint32_t msg, TWinControl* target, TPoint at);

    TDemoForm& FForm;
    std::mt19937_64 FRandom;
    std::vector<TTavikSpinEdit*> FEdits;
    std::vector<TWinControl*> FFocusable;
    std::vector<TPoint> FFreePoints;  // on the window, over no windowed control
    std::set<uint16_t> FHeldKeys;
    uint16_t FRepeatingKey = 0;        // only the key pressed last repeats
    std::set<int> FHeldButtons;        // 0 left, 1 right, 2 middle
    TWinControl* FMouseOwner = nullptr;  // the window a held button was pressed on
    std::vector<double> FReported;
    int FFaults = 0;
};
