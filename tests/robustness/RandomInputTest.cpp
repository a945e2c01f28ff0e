// Random input on the real demo window, checked after every event: nothing escapes but the
// reports the demo documents (and the faults injected into its handlers), every spin edit stays
// consistent, every notification answers a change that must cause it and no such change goes
// without one, a disabled control takes no input, and every few events each window shows what
// a full repaint of its state draws. Several seeds run, each a test of its own;
// TAVIK_RANDOM_EVENTS sets the number of events, TAVIK_RANDOM_SEED replays a run (the seed is
// printed).
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Frmdemo.h"
#include "RandomInput.h"
#include "RowName.h"
#include "ShownPixels.h"
#include "SpinEditInvariants.h"
#include "TApplication.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

// The pixels of the spin edits are compared after every this many events, those of the form
// and the panel (some 270,000 pixels) more rarely: a stale pixel stays until a repaint covers
// it, and a comparison after each event would take most of the run's time.
constexpr uint64_t kEditPixelsEvery = 4;
constexpr uint64_t kFormPixelsEvery = 256;

uint64_t EnvironmentNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

bool IsConversionReport(const std::string& text) {
    const std::string tail = "' is not a valid floating point value.";
    return text.size() > tail.size() && text.front() == '\'' &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A digit typed left of a minus sign: the edited text that the report quotes has digits before
// the sign, and the typing changed nothing.
std::string WhyNotAllowedConversion(const TRandomEvent& event, const std::string& report) {
    if (!event.TypedDigit) return "not after a typed digit";
    const std::string edited = report.substr(1, report.rfind('\'') - 1);
    const size_t minus = edited.find('-');
    if (minus == std::string::npos || minus == 0 || edited.find_first_not_of("0123456789") != minus)
        return "the edited text has no digit left of a minus sign";
    // A handler that acted in the same event (an owed change of a spin, fired when the key's
    // release or the report's cancelled press ended it) may have changed the text itself.
    if (event.TextBeforeKnown && event.TextAfter != event.TextBefore && !event.HandlersActed)
        return "the refused digit changed the text";
    return {};
}

std::string WhyNotAllowed(const TRandomEvent& event, const TReport& report, int& injectedLeft) {
    if (report.Text == "Injected fault.") return injectedLeft-- > 0 ? "" : "reported more often than raised";
    if (report.Text == "Invalid thousand separator.")
        return event.MayRefuseSeparator ? "" : "not after a double click on the free surface";
    if (IsConversionReport(report.Text)) return WhyNotAllowedConversion(event, report.Text);
    return "not a report the demo makes";
}

// What a run reached, printed so that a run that stopped exercising the controls shows.
struct TRunFigures {
    uint64_t conversions = 0, refusals = 0, injected = 0, changes = 0, spinning = 0, pixelChecks = 0;
    size_t longestText = 0;

    void Print(const TRandomInput& input) {
        const TEventLedger::TCounts& n = input.Ledger().Counts();
        std::printf(
            "random input: values changed in %llu events, a spin under way in %llu, longest text %zu; "
            "%llu refused conversions, %llu refused separators, %llu injected faults\n",
            static_cast<unsigned long long>(changes), static_cast<unsigned long long>(spinning), longestText,
            static_cast<unsigned long long>(conversions), static_cast<unsigned long long>(refusals),
            static_cast<unsigned long long>(injected));
        std::printf(
            "random input: %llu OnChange, %llu OnSetIncrement, %llu OnEnter, %llu OnExit; %llu handler actions, "
            "%llu controls destroyed and replaced; %llu events through Qt; %llu windows compared with a full repaint\n",
            static_cast<unsigned long long>(n.Changes), static_cast<unsigned long long>(n.Increments),
            static_cast<unsigned long long>(n.Enters), static_cast<unsigned long long>(n.Exits),
            static_cast<unsigned long long>(input.HandlerActions()),
            static_cast<unsigned long long>(input.Replacements()), static_cast<unsigned long long>(input.QtEvents()),
            static_cast<unsigned long long>(pixelChecks));
    }
};

// The reports of one event, each of which must be one the event may cause.
std::string BrokenReports(const TRandomEvent& event, TRunFigures& figures) {
    std::string broken;
    int injectedLeft = event.InjectedFaults;
    for (const TReport& report : Reports()) {
        if (std::string why = WhyNotAllowed(event, report, injectedLeft); !why.empty() && broken.empty())
            broken = "report \"" + report.Text + "\": " + why;
        ++(IsConversionReport(report.Text)    ? figures.conversions
           : report.Text == "Injected fault." ? figures.injected
                                              : figures.refusals);
    }
    Reports().clear();
    return broken;
}

// What must hold of spin edit k beyond its own consistency, given what is held.
std::string BrokenBetweenEvents(const TRandomInput& input, size_t k) {
    const TTavikSpinEdit& edit = *input.Edits()[k];
    if (!input.Holding() && Probe(edit).Spinning())
        return "spinning with no key or button held -- " + DescribeState(edit);
    if (!input.HoldingMouse()) {
        for (const TTimerSpdBtn* button : {Probe(edit).UpButton(), Probe(edit).DownButton()})
            if (button->State() != bsUp || button->Dragging())
                return "a spin button still pressed with no mouse button held -- " + DescribeState(edit);
    }
    // Only the button's release (or a cancellation, which ends the press too) ends its spin.
    if ((Probe(edit).UpButton()->Dragging() || Probe(edit).DownButton()->Dragging()) && !Probe(edit).Spinning())
        return "a spin button held, its spin ended before the release -- " + DescribeState(edit);
    return {};
}

// What a disabled control shows of the user's input: nothing of it may change.
struct TDisabledState {
    uint64_t Value;
    int16_t ActiveExponent;
    bool Focused;
    bool operator==(const TDisabledState&) const = default;
};

std::map<const TTavikSpinEdit*, TDisabledState> DisabledStates(const TRandomInput& input) {
    std::map<const TTavikSpinEdit*, TDisabledState> states;
    for (const TTavikSpinEdit* edit : input.Edits())
        if (!edit->Enabled())
            states[edit] =
                TDisabledState{std::bit_cast<uint64_t>(edit->Value()), edit->ActiveExponent(), edit->Focused()};
    return states;
}

std::string BrokenDisabled(const TRandomInput& input, const std::map<const TTavikSpinEdit*, TDisabledState>& before) {
    for (const auto& [now, state] : DisabledStates(input)) {
        auto it = before.find(now);
        if (it != before.end() && !(it->second == state))
            return "a disabled control took the user's input -- " + DescribeState(*now);
    }
    return {};
}

// Where every spin edit is and what it shows, for failure messages.
std::string DescribeEdits(const TRandomInput& input) {
    std::string all;
    for (const TTavikSpinEdit* edit : input.Edits()) {
        const TRect b = edit->BoundsRect();
        all += "\n  " + edit->Parent()->Name() + " (" + std::to_string(b.left) + "," + std::to_string(b.top) + ")-(" +
               std::to_string(b.right) + "," + std::to_string(b.bottom) + ")" + (edit->Visible() ? "" : " hidden") +
               (edit->Enabled() ? "" : " disabled") + (edit->Focused() ? " focused" : "") + " " + DescribeState(*edit);
    }
    return all;
}

// every: with TAVIK_RANDOM_PIXEL_EVERY set, every window after every that many events, to find
// the event that left a stale pixel (the comparisons change nothing of the run).
std::string BrokenPixels(const TRandomInput& input, uint64_t event, uint64_t every, uint64_t& comparisons) {
    for (TWinControl* window : input.ShownWindows()) {
        const bool container = !dynamic_cast<TTavikSpinEdit*>(window);
        if (event % (every ? every : container ? kFormPixelsEvery : kEditPixelsEvery) != 0) continue;
        ++comparisons;
        if (std::string stale = StalePixels(*window); !stale.empty()) return stale;
    }
    return {};
}

// Each seed a run of its own, so that ctest runs them side by side: the first, and those that
// found faults (or faults of the checks) before.
struct Seed {
    const char* name;
    uint64_t seed;
};

TAVIK_PRINTS_ITS_NAME(Seed)

const Seed kSeeds[] = {
    {"first", 20261222},      {"found_777001", 777001}, {"found_777002", 777002}, {"found_500011", 500011},
    {"found_500043", 500043}, {"more_900017", 900017},  {"more_900042", 900042},  {"more_900059", 900059},
};

class RandomInput : public testing::TestWithParam<Seed> {};

TEST_P(RandomInput, EveryEventLeavesTheDemoConsistentAndReportsOnlyWhatItDocuments) {
    // A replay runs in the first row alone.
    if (std::getenv("TAVIK_RANDOM_SEED") && GetParam().seed != kSeeds[0].seed)
        GTEST_SKIP() << "TAVIK_RANDOM_SEED replays one run, in the first row";
    const uint64_t seed = EnvironmentNumber("TAVIK_RANDOM_SEED", GetParam().seed);
    const uint64_t events = EnvironmentNumber("TAVIK_RANDOM_EVENTS", 100000);
    const uint64_t pixelEvery = EnvironmentNumber("TAVIK_RANDOM_PIXEL_EVERY", 0);
    std::printf("random input: seed %llu, %llu events (TAVIK_RANDOM_SEED replays a run)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(events));
    testing::Test::RecordProperty("seed", std::to_string(seed));

    Reports().clear();
    auto* form = new TDemoForm(Application);
    form->HandleNeeded();
    ShowAndActivate(*form);
    TRandomInput input(*form, seed);
    std::deque<std::string> recent;
    TRunFigures figures;
    for (uint64_t i = 0; i < events; ++i) {
        std::map<const TTavikSpinEdit*, double> before;
        for (const TTavikSpinEdit* edit : input.Edits()) before[edit] = edit->Value();
        const auto disabledBefore = DisabledStates(input);
        const TRandomEvent event = input.Next();
        recent.push_back(event.Description);
        if (recent.size() > 80) recent.pop_front();

        std::string broken = event.BrokenWrite.empty() ? "" : "the write " + event.BrokenWrite;
        if (std::string reports = BrokenReports(event, figures); broken.empty()) broken = reports;
        if (broken.empty() && !input.HoldingMouse() && GetCaptureControl())
            broken = "the mouse is captured with no button held";
        for (size_t k = 0; k < input.Edits().size() && broken.empty(); ++k) {
            broken = BrokenInvariant(*input.Edits()[k]);
            if (broken.empty()) broken = BrokenBetweenEvents(input, k);
        }
        if (std::string notifications = input.Ledger().EventEnded(input.FocusedControl(), input.FocusWithPopup());
            broken.empty())
            broken = notifications;
        if (broken.empty() && event.FromUser && !event.HandlersActed) broken = BrokenDisabled(input, disabledBefore);
        if (broken.empty()) broken = BrokenPixels(input, i, pixelEvery, figures.pixelChecks);
        if (!broken.empty()) {
            std::string log;
            for (const std::string& e : recent) log += "\n  " + e;
            ADD_FAILURE() << "seed " << seed << ", event " << i << ": " << broken << "\nlast events:" << log
                          << "\nthe spin edits:" << DescribeEdits(input);
            break;
        }

        bool changed = false, spins = false;
        for (const TTavikSpinEdit* edit : input.Edits()) {
            auto it = before.find(edit);
            changed |= it != before.end() && edit->Value() != it->second;
            spins |= Probe(edit).Spinning();
            figures.longestText = std::max(figures.longestText, edit->Text().size());
        }
        figures.changes += changed;
        figures.spinning += spins;
    }
    figures.Print(input);
    input.Quieten();
    delete form;
    ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::ValuesIn(kSeeds), RowName());

}  // namespace
