/*
 * Turns a subject's name into a newly made step subject: whole names are compared first, then each
 * family's prefix, whose trailing number becomes the argument, and a name that fits none gives
 * null.
 */
#include "StepSubject.h"

#include <string_view>

namespace {

// The number after a prefix, or -1 when the name does not start with it.
int NumberAfter(const std::string& name, std::string_view prefix) {
    // A bare prefix counts as no match, so std::stoi gets at least one character; it throws when
    // no number starts there.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    return std::stoi(name.substr(prefix.size()));
}

}  // namespace

const std::vector<std::string>& StepSubjectNames() {
    static const std::vector<std::string> names = {
        "ours",
        "peer",
        "ours-decimals-0",
        "peer-decimals-0",
        "ours-decimals-8",
        "peer-decimals-8",
        "ours-decimals-18",
        "peer-decimals-18",
        "ours-padded-20",
        "ours-padded-60",
        "ours-padded-180",
        "spinbox",
    };
    return names;
}

std::unique_ptr<IStepSubject> MakeStepSubject(const std::string& name) {
    if (name == "ours") return MakeOurDemoStep();
    if (name == "peer") return MakePeerStep(8, 0.001);
    if (name == "spinbox") return MakeSpinBoxStep();
    // Zero is a real argument ("ours-decimals-0"), hence >= 0; a negative result falls through to
    // the next family.
    if (int d = NumberAfter(name, "ours-decimals-"); d >= 0) return MakeOurStep(d);
    if (int d = NumberAfter(name, "peer-decimals-"); d >= 0) return MakePeerStep(d, 1.0);
    if (int e = NumberAfter(name, "ours-padded-"); e >= 0) return MakeOurPaddedStep(e);
    return nullptr;
}
