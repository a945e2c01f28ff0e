// The handlers that the random input installs: each tells the ledger first, then now and then
// acts on its control as a program's handler might (sets a property again, moves the focus,
// moves the control to another parent, destroys it once the loop is idle), and now and then
// raises. A destroyed spin edit is replaced by a new one at the next event.
#include <algorithm>
#include <functional>

#include "Frmdemo.h"
#include "RandomInput.h"
#include "TCustomControl.h"
#include "TTavikSpinEdit.h"

namespace {

// Reports the destruction of the component that owns it; by then the owner is half gone.
class TDestroyWatch : public TComponent {
public:
    TDestroyWatch(TComponent* owner, std::function<void()> gone) : TComponent(owner), FGone(std::move(gone)) {}
    ~TDestroyWatch() override { FGone(); }

private:
    std::function<void()> FGone;
};

// Release (destroy once the loop is next idle) is on its way into the class library; until a
// control has it, the handlers leave their control alive.
template <class T>
constexpr bool CanReleaseLater = requires(T& t) {
    t.Release();
};
constexpr bool kHandlersDestroyTheirControl = CanReleaseLater<TTavikSpinEdit>;

template <class T>
void ReleaseLater(T& control) {
    if constexpr (CanReleaseLater<T>) control.Release();
}

}  // namespace

void TRandomInput::Adopt(TTavikSpinEdit* edit) {
    FEdits.push_back(edit);
    FFocusable.push_back(edit);
    InstallHandlers(edit);
    FLedger.Watch(*edit);
    TWinControl* window = edit;
    new TDestroyWatch(edit, [this, edit, window] { Destroyed(edit, window); });
}

void TRandomInput::InstallHandlers(TTavikSpinEdit* edit) {
    edit->OnChange = [this, edit](TObject*) {
        FLedger.Changed(*edit);
        Handler(edit, "OnChange");
    };
    edit->OnSetIncrement = [this, edit](TObject*) {
        FLedger.IncrementChanged(*edit);
        Handler(edit, "OnSetIncrement");
    };
    edit->OnEnter = [this, edit](TObject*) {
        FLedger.Entered(*edit);
        Handler(edit, "OnEnter");
    };
    edit->OnExit = [this, edit](TObject*) {
        FLedger.Exited(*edit);
        Handler(edit, "OnExit");
    };
}

void TRandomInput::Quieten() { FQuiet = true; }

void TRandomInput::Handler(TTavikSpinEdit* edit, const char* event) {
    if (FQuiet) return;
    // One action at a time: an action's own notifications only raise.
    if (FActing == 0 && Chance(3)) {
        ++FActing;
        try {
            Act(edit, event);
        } catch (...) {
            --FActing;
            throw;
        }
        --FActing;
    }
    MaybeFault(*edit, event);
}

void TRandomInput::MaybeFault(const TComponent& sender, const char* event) {
    if (FQuiet || !Chance(1)) return;
    ++FFaults;
    FActionLog += "; " + std::string(event) + " of " + sender.Name() + " raised";
    throw EInjectedFault("Injected fault");
}

void TRandomInput::Act(TTavikSpinEdit* edit, const char* event) {
    ++FActions;
    const std::string where = "; in " + std::string(event) + " of " + edit->Name() + ": ";
    switch (Below(8)) {
        case 0:
        case 1:
        case 2:
        case 3: return ReEnter(edit, where);
        case 4:
        case 5: return MoveFocus(where);
        case 6: return Reparent(edit, where);
        default: return Destroy(edit, where);
    }
}

void TRandomInput::ReEnter(TTavikSpinEdit* edit, const std::string& where) {
    switch (Below(7)) {
        case 0: {
            const double v = AnyFiniteDouble();
            FActionLog += where + "SetValue(" + NumberText(v) + ")";
            return edit->SetValue(v);
        }
        case 1: FActionLog += where + "StepUp"; return edit->StepUp(edit);
        case 2: FActionLog += where + "StepDown"; return edit->StepDown(edit);
        case 3: {
            const int16_t n = int16_t(int(Below(60)) - 20);
            FActionLog += where + "SetActiveExponent(" + std::to_string(n) + ")";
            return edit->SetActiveExponent(n);
        }
        case 4: {
            const double v = AnyFiniteDouble();
            FActionLog += where + "SetIncrement(" + NumberText(v) + ")";
            return edit->SetIncrement(v);
        }
        case 5: {
            const int16_t d = int16_t(Below(19));
            FActionLog += where + "SetDecimals(" + std::to_string(d) + ")";
            return edit->SetDecimals(d);
        }
        default: FActionLog += where + "ZeroTrailingDigits"; return edit->ZeroTrailingDigits();
    }
}

void TRandomInput::MoveFocus(const std::string& where) {
    std::vector<TWinControl*> focusable;
    for (TWinControl* c : FFocusable)
        if (c->CanFocus()) focusable.push_back(c);
    if (focusable.empty()) return;
    TWinControl* target = focusable[Below(uint32_t(focusable.size()))];
    FActionLog += where + "focus to " + target->Name();
    target->SetFocus();
}

void TRandomInput::Reparent(TTavikSpinEdit* edit, const std::string& where) {
    TWinControl* parent = edit->Parent() == FPanel ? static_cast<TWinControl*>(&FForm) : FPanel;
    FActionLog += where + "moved into " + parent->Name();
    PlaceInside(edit, parent);
}

void TRandomInput::Destroy(TTavikSpinEdit* edit, const std::string& where) {
    if constexpr (!kHandlersDestroyTheirControl) return;
    FActionLog += where + "released";
    ReleaseLater(*edit);
}

void TRandomInput::Destroyed(TTavikSpinEdit* edit, TWinControl* window) {
    FEdits.erase(std::remove(FEdits.begin(), FEdits.end(), edit), FEdits.end());
    FFocusable.erase(std::remove(FFocusable.begin(), FFocusable.end(), window), FFocusable.end());
    FLedger.Forget(edit, window);
    if (FMouseOwner == window) FMouseOwner = &FForm;  // the held buttons go on, elsewhere
    if (FTypedInto == edit) FTypedInto = nullptr;
    ++FDestroyedSinceLastEvent;
}

void TRandomInput::ReplaceDestroyed() {
    for (; FDestroyedSinceLastEvent > 0 && !FQuiet; --FDestroyedSinceLastEvent) {
        auto* edit = new TTavikSpinEdit(&FForm);
        edit->SetName("SpinEdit" + std::to_string(FNextName++));
        static const double kLimits[] = {0, -10000, 10000, 65535, -1e6, 1e15};
        edit->SetDecimals(int16_t(Below(19)));
        edit->SetMinValue(kLimits[Below(std::size(kLimits))]);
        edit->SetMaxValue(kLimits[Below(std::size(kLimits))]);
        static const char kSeparators[] = {'\0', ',', ' ', '.'};
        edit->SetThousandSeparator(kSeparators[Below(std::size(kSeparators))]);
        edit->SetValue(AnyFiniteDouble());
        PlaceInside(edit, Chance(50) ? static_cast<TWinControl*>(&FForm) : FPanel);
        Adopt(edit);
        ++FReplacements;
        FActionLog += "; " + edit->Name() + " created in " + edit->Parent()->Name();
    }
}
