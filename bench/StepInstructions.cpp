/*
 * Finds the subject by name, activates it, passes its steps to RunCollectedSteps and prints the
 * final text length; an unknown name stops it first.
 */
#include "StepInstructions.h"

#include <cstdio>

#include "CallgrindSteps.h"
#include "StepSubject.h"

int RunMeasuredSteps(const std::string& name, int count) {
    auto subject = MakeStepSubject(name);
    if (!subject) {
        std::fprintf(stderr, "unknown subject %s\n", name.c_str());
        return 2;
    }
    subject->Activate();
    RunCollectedSteps(count, [&] { subject->Step(); });
    std::printf("%s: %d steps, text length %d\n", name.c_str(), count, subject->TextLength());
    return 0;
}
