// Random input on the real demo window, checked after every event: nothing escapes but the
// reports the demo documents (and the faults injected into its change handlers), every spin
// edit stays consistent, and no change of value goes unreported. TAVIK_RANDOM_EVENTS sets the
// number of events, TAVIK_RANDOM_SEED replays a run (the seed is printed).
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "Frmdemo.h"
#include "RandomInput.h"
#include "SpinEditInvariants.h"
#include "TApplication.h"
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

uint64_t EnvironmentNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

bool IsConversionReport(const std::string& text) {
    const std::string tail = "' is not a valid floating point value.";
    return text.size() > tail.size() && text.front() == '\'' && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A digit typed left of a minus sign: the edited text has a digit before the sign, and the
// typing changed nothing.
std::string WhyNotAllowedConversion(const TRandomEvent& event) {
    if (!event.TypedInto) return "not after a typed digit";
    const size_t minus = event.TextBefore.find('-');
    if (minus == std::string::npos || int(minus) + 1 <= event.ActiveIndexBefore)
        return "the digit was not typed left of a minus sign";
    if (event.TypedInto->Text() != event.TextBefore) return "the refused digit changed the text";
    return {};
}

std::string WhyNotAllowed(const TRandomEvent& event, const TReport& report, int& injectedLeft) {
    if (report.Text == "Injected fault.") return injectedLeft-- > 0 ? "" : "reported more often than raised";
    if (report.Text == "Invalid thousand separator.")
        return event.MayRefuseSeparator ? "" : "not after a double click on the free surface";
    if (IsConversionReport(report.Text)) return WhyNotAllowedConversion(event);
    return "not a report the demo makes";
}

// What a run reached, printed so that a run that stopped exercising the controls shows.
struct TRunFigures {
    uint64_t conversions = 0, refusals = 0, injected = 0, changes = 0, spinning = 0;
    size_t longestText = 0;

    void Print() const {
        std::printf("random input: values changed in %llu events, a spin under way in %llu, longest text %zu; "
                    "%llu refused conversions, %llu refused separators, %llu injected faults\n",
                    static_cast<unsigned long long>(changes), static_cast<unsigned long long>(spinning), longestText,
                    static_cast<unsigned long long>(conversions), static_cast<unsigned long long>(refusals),
                    static_cast<unsigned long long>(injected));
    }
};

// The reports of one event, each of which must be one the event may cause.
std::string BrokenReports(const TRandomEvent& event, TRunFigures& figures) {
    std::string broken;
    int injectedLeft = event.InjectedFaults;
    for (const TReport& report : Reports()) {
        if (std::string why = WhyNotAllowed(event, report, injectedLeft); !why.empty() && broken.empty())
            broken = "report \"" + report.Text + "\": " + why;
        ++(IsConversionReport(report.Text) ? figures.conversions
           : report.Text == "Injected fault." ? figures.injected
                                               : figures.refusals);
    }
    Reports().clear();
    return broken;
}

// What must hold of spin edit k beyond its own consistency, given what is held.
std::string BrokenBetweenEvents(const TRandomInput& input, size_t k) {
    const TTavikSpinEdit& edit = *input.Edits()[k];
    if (!input.Holding() && edit.Spinning()) return "spinning with no key or button held -- " + DescribeState(edit);
    if (!input.HoldingMouse()) {
        for (const TTimerSpdBtn* button : {edit.UpButton(), edit.DownButton()})
            if (button->State() != bsUp || button->Dragging())
                return "a spin button still pressed with no mouse button held -- " + DescribeState(edit);
    }
    // Outside a spin every change has been reported (a change still owed is held in
    // ChangePending, as when TrackSpin was switched on during the spin).
    if (!edit.Spinning() && !edit.ChangePending() &&
        std::bit_cast<uint64_t>(input.LastReportedValue(k)) != std::bit_cast<uint64_t>(edit.Value()))
        return "a change of value never reported (last reported " + std::to_string(input.LastReportedValue(k)) + ") -- " +
               DescribeState(edit);
    return {};
}

TEST(RandomInput, EveryEventLeavesTheDemoConsistentAndReportsOnlyWhatItDocuments) {
    const uint64_t seed = EnvironmentNumber("TAVIK_RANDOM_SEED", 20261222);
    const uint64_t events = EnvironmentNumber("TAVIK_RANDOM_EVENTS", 100000);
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
        std::vector<double> before;
        for (const TTavikSpinEdit* edit : input.Edits()) before.push_back(edit->Value());
        const TRandomEvent event = input.Next();
        recent.push_back(event.Description);
        if (recent.size() > 80) recent.pop_front();

        std::string broken = event.BrokenWrite.empty() ? "" : "the write " + event.BrokenWrite;
        if (std::string reports = BrokenReports(event, figures); broken.empty()) broken = reports;
        if (broken.empty() && !input.HoldingMouse() && GetCaptureControl()) broken = "the mouse is captured with no button held";
        for (size_t k = 0; k < input.Edits().size() && broken.empty(); ++k) {
            broken = BrokenInvariant(*input.Edits()[k]);
            if (broken.empty()) broken = BrokenBetweenEvents(input, k);
        }
        if (!broken.empty()) {
            std::string log;
            for (const std::string& e : recent) log += "\n  " + e;
            ADD_FAILURE() << "seed " << seed << ", event " << i << ": " << broken << "\nlast events:" << log;
            break;
        }

        bool changed = false, spins = false;
        for (size_t k = 0; k < before.size(); ++k) {
            const TTavikSpinEdit* edit = input.Edits()[k];
            changed |= edit->Value() != before[k];
            spins |= edit->Spinning();
            figures.longestText = std::max(figures.longestText, edit->Text().size());
        }
        figures.changes += changed;
        figures.spinning += spins;
    }
    figures.Print();
    delete form;
    ProcessEvents();
}

}  // namespace
