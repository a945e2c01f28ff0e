/*
 * Keeps, for each watched spin edit, the value and increment last seen, and compares them with the
 * control's present state to tell which changes are still owed a notification. OnChange and
 * OnSetIncrement first bring those debts up to date and then pay theirs; one that finds no debt is
 * an error, save for a change a spin held back. OnEnter and OnExit are checked as a pair through
 * the one control that has entered. The first error is kept until EventEnded, which also looks for
 * debts left unpaid and hands the text out.
 */
#include "EventLedger.h"
#include "TTavikSpinEditProbes.h"

#include <bit>

#include "SpinEditInvariants.h"
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"

namespace {

// Values are compared as bit patterns: a NaN equals itself when unchanged, and a move from 0.0 to
// -0.0 counts as a change.
uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

std::string NameOf(const TWinControl* control) { return control ? control->Name() : std::string("none"); }

// The user holds one of its spin buttons down.
bool SpinButtonHeld(const TTavikSpinEdit& edit) {
    return Probe(edit).UpButton()->Dragging() || Probe(edit).DownButton()->Dragging();
}

}  // namespace

// Watching a control again starts it afresh, with no debts and no marks.
void TEventLedger::Watch(const TTavikSpinEdit& edit) {
    FSeen[&edit] = TSeen{Bits(edit.Value()), Bits(edit.Increment())};
}

// Must come before the control is gone for good, since LookAtAll reads every control in the map.
// The pointers themselves are only compared here, not followed.
void TEventLedger::Forget(const TTavikSpinEdit* edit, const TWinControl* window) {
    FSeen.erase(edit);
    Removed(window);
}

void TEventLedger::LookAtAll() {
    for (auto& [edit, seen] : FSeen) {
        // Exited sets the first mark while the spin still runs; only a later look can tell whether
        // the loss of focus ended it. If it did and the button is still down, the spin counts as
        // cut until the button is up.
        if (seen.ExitedInButtonSpin && !Probe(edit).Spinning() && SpinButtonHeld(*edit)) seen.ButtonSpinCut = true;
        seen.ExitedInButtonSpin = false;
        if (!SpinButtonHeld(*edit)) seen.ButtonSpinCut = false;
        // A look only adds debts. Two changes before one OnChange make a single debt, and a value
        // that returns to its old one after a look still owes its notification.
        if (Bits(edit->Value()) != seen.Value) seen.ValueOwed = true;
        if (Bits(edit->Increment()) != seen.Increment) seen.IncrementOwed = true;
        seen.Value = Bits(edit->Value());
        seen.Increment = Bits(edit->Increment());
    }
}

// Later errors of the same event often follow from the first, so only that one is kept.
void TEventLedger::Break(const std::string& what) {
    if (FBroken.empty()) FBroken = what;
}

// The look comes first, so that the change being told is already owed when it is checked. The debt
// is paid even if the call was wrong, which keeps one error from causing others.
void TEventLedger::Changed(const TTavikSpinEdit& edit) {
    ++FCounts.Changes;
    LookAtAll();
    auto it = FSeen.find(&edit);
    if (it == FSeen.end()) return Break("OnChange of " + edit.Name() + ", which is no longer watched");
    TSeen& seen = it->second;
    // A change a spin held back is paid while ChangePending is still set.
    const bool paysPending = Probe(edit).ChangePending();
    if (!edit.TrackSpin() && Probe(edit).Spinning())
        Break("OnChange in a spin with TrackSpin off -- " + DescribeState(edit));
    else if (!edit.TrackSpin() && seen.ButtonSpinCut && !paysPending)
        Break(
            "OnChange with TrackSpin off while a spin button is still held, its spin ended by the loss of the focus "
            "-- " +
            DescribeState(edit));
    else if (!seen.ValueOwed && !paysPending)
        Break("OnChange with no change of Value to report -- " + DescribeState(edit));
    seen.ValueOwed = false;
}

void TEventLedger::IncrementChanged(const TTavikSpinEdit& edit) {
    ++FCounts.Increments;
    LookAtAll();
    auto it = FSeen.find(&edit);
    if (it == FSeen.end()) return Break("OnSetIncrement of " + edit.Name() + ", which is no longer watched");
    if (!it->second.IncrementOwed) Break("OnSetIncrement with Increment unchanged -- " + DescribeState(edit));
    it->second.IncrementOwed = false;
}

// The control is noted as entered even after an error, so the next OnExit is held against the
// latest OnEnter.
void TEventLedger::Entered(const TWinControl& control) {
    ++FCounts.Enters;
    if (FEntered)
        Break("OnEnter of " + control.Name() + " while " + FEntered->Name() + " has not had its OnExit");
    else if (!control.Focused())
        Break("OnEnter of " + control.Name() + ", which does not have the focus");
    FEntered = &control;
}

void TEventLedger::Exited(const TWinControl& control) {
    ++FCounts.Exits;
    for (auto& [edit, seen] : FSeen)
        if (edit == &control && SpinButtonHeld(*edit) && Probe(edit).Spinning()) seen.ExitedInButtonSpin = true;
    if (FEntered != &control)
        Break("OnExit of " + control.Name() + ", which had not entered (entered: " + NameOf(FEntered) + ")");
    FEntered = nullptr;
}

// A value may stay owed past the event while ChangePending is set: with TrackSpin off, a held key
// changes the value over several events and pays with one OnChange at the end. An increment has no
// such delay.
std::string TEventLedger::EventEnded(const TWinControl* focused, bool focusAway) {
    LookAtAll();
    for (const auto& [edit, seen] : FSeen) {
        if (seen.ValueOwed && !Probe(edit).ChangePending())
            Break("a change of Value with no OnChange and none pending -- " + DescribeState(*edit));
        if (seen.IncrementOwed) Break("a change of Increment with no OnSetIncrement -- " + DescribeState(*edit));
    }
    if (FEntered != focused && !focusAway)
        Break("the focus is on " + NameOf(focused) + ", but OnEnter and OnExit leave " + NameOf(FEntered) + " entered");
    std::string broken;
    broken.swap(FBroken);
    return broken;
}
