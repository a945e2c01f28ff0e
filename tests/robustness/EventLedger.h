// The notifications of the controls under random input, each held against the state change
// that must cause it: OnChange against the changes of Value (or the change a spin owes),
// OnSetIncrement against the changes of Increment, OnEnter and OnExit against the moves of the
// focus. A handler that raises has still fired. The handlers call in first thing; what they
// find wrong is kept until the event ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TTavikSpinEdit;
class TWinControl;

class TEventLedger {
public:
    // From the control's present state on: its value and increment count as reported.
    void Watch(const TTavikSpinEdit& edit);
    // A control being destroyed (its two pointers taken while it lived): its notifications end.
    void Forget(const TTavikSpinEdit* edit, const TWinControl* window);
    // A control taken out of its parent (moved to another, or destroyed) leaves without an
    // OnExit, as the focused control of a form does.
    void Removed(const TWinControl* window) {
        if (FEntered == window) FEntered = nullptr;
    }
    // The control that has had its OnEnter when the watching begins.
    void AssumeEntered(const TWinControl* control) { FEntered = control; }

    void Changed(const TTavikSpinEdit& edit);
    void IncrementChanged(const TTavikSpinEdit& edit);
    void Entered(const TWinControl& control);
    void Exited(const TWinControl& control);

    // What is broken once an event is over, with the focus on `focused` (null: on none of the
    // windows that report OnEnter; with focusAway, a popup has it for the while); empty when
    // everything holds.
    std::string EventEnded(const TWinControl* focused, bool focusAway);

    struct TCounts {
        uint64_t Changes = 0, Increments = 0, Enters = 0, Exits = 0;
    };
    const TCounts& Counts() const { return FCounts; }

private:
    // What the ledger last saw of a control, and whether a change since is still unreported.
    struct TSeen {
        uint64_t Value = 0;
        uint64_t Increment = 0;
        bool ValueOwed = false;
        bool IncrementOwed = false;
        // The control lost the focus in a spin while one of its spin buttons was held ...
        bool ExitedInButtonSpin = false;
        // ... and the loss ended the spin, but not the press.
        bool ButtonSpinCut = false;
    };

    // Looks at every watched control: a change since the last look is owed a notification.
    void LookAtAll();
    void Break(const std::string& what);

    std::map<const TTavikSpinEdit*, TSeen> FSeen;
    const TWinControl* FEntered = nullptr;  // has had OnEnter and no OnExit since
    std::string FBroken;
    TCounts FCounts;
};
