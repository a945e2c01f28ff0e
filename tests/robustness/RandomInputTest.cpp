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
    uint64_t conversions = 0, refusals = 0, injected = 0, changes = 0, spinning = 0;
    size_t longestText = 0;

    const auto fail = [&](uint64_t index, const std::string& what) {
        std::string log;
        for (const std::string& e : recent) log += "\n  " + e;
        ADD_FAILURE() << "seed " << seed << ", event " << index << ": " << what << "\nlast events:" << log;
    };
    for (uint64_t i = 0; i < events; ++i) {
        std::vector<double> before;
        for (const TTavikSpinEdit* edit : input.Edits()) before.push_back(edit->Value());
        const TRandomEvent event = input.Next();
        recent.push_back(event.Description);
        if (recent.size() > 80) recent.pop_front();
        std::string broken;
        if (!event.BrokenWrite.empty()) broken = "the write " + event.BrokenWrite;
        int injectedLeft = event.InjectedFaults;
        for (const TReport& report : Reports()) {
            if (std::string why = WhyNotAllowed(event, report, injectedLeft); !why.empty() && broken.empty())
                broken = "report \"" + report.Text + "\": " + why;
            ++(IsConversionReport(report.Text) ? conversions : report.Text == "Injected fault." ? injected : refusals);
        }
        Reports().clear();
        if (broken.empty() && !input.HoldingMouse() && GetCaptureControl())
            broken = "the mouse is captured with no button held";
        for (size_t k = 0; k < input.Edits().size() && broken.empty(); ++k) {
            const TTavikSpinEdit* edit = input.Edits()[k];
            broken = BrokenInvariant(*edit);
            if (broken.empty() && !input.Holding() && edit->Spinning())
                broken = "spinning with no key or button held -- " + DescribeState(*edit);
            if (broken.empty() && !input.HoldingMouse() &&
                (edit->UpButton()->State() != bsUp || edit->DownButton()->State() != bsUp ||
                 edit->UpButton()->Dragging() || edit->DownButton()->Dragging()))
                broken = "a spin button still pressed with no mouse button held -- " + DescribeState(*edit);
            // Outside a spin every change has been reported (a change still owed is held in
            // ChangePending, as when TrackSpin was switched on during the spin).
            if (broken.empty() && !edit->Spinning() && !edit->ChangePending() &&
                std::bit_cast<uint64_t>(input.LastReportedValue(k)) != std::bit_cast<uint64_t>(edit->Value()))
                broken = "a change of value never reported (last reported " + std::to_string(input.LastReportedValue(k)) +
                         ") -- " + DescribeState(*edit);
        }
        if (!broken.empty()) {
            fail(i, broken);
            break;
        }
        bool changed = false, spins = false;
        for (size_t k = 0; k < before.size(); ++k) {
            const TTavikSpinEdit* edit = input.Edits()[k];
            changed |= edit->Value() != before[k];
            spins |= edit->Spinning();
            longestText = std::max(longestText, edit->Text().size());
        }
        changes += changed;
        spinning += spins;
    }
    // What the run reached, so that a run that stopped exercising the control shows.
    std::printf("random input: values changed in %llu events, a spin under way in %llu, longest text %zu; "
                "%llu refused conversions, %llu refused separators, %llu injected faults\n",
                static_cast<unsigned long long>(changes), static_cast<unsigned long long>(spinning), longestText,
                static_cast<unsigned long long>(conversions), static_cast<unsigned long long>(refusals),
                static_cast<unsigned long long>(injected));
    delete form;
    ProcessEvents();
}

}  // namespace
