// Time per step as a user sees it, ours and the peer's in the same run (ratios, not absolute
// times, are what to compare on a shared machine).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "BenchPlatform.h"
#include "StepSubject.h"

namespace {

std::map<std::string, std::unique_ptr<IStepSubject>>& Subjects() {
    static std::map<std::string, std::unique_ptr<IStepSubject>> subjects;
    return subjects;
}

IStepSubject& SubjectNamed(const std::string& name) {
    auto& slot = Subjects()[name];
    if (!slot) slot = MakeStepSubject(name);
    return *slot;
}

void Step(benchmark::State& state, const std::string& name) {
    IStepSubject& subject = SubjectNamed(name);
    subject.Activate();
    for (auto _ : state) subject.Step();
    state.counters["text_length"] = subject.TextLength();
}

}  // namespace

int main(int argc, char** argv) {
    StartPlatform();
    for (const std::string& name : StepSubjectNames())
        benchmark::RegisterBenchmark(("Step/" + name).c_str(), Step, name);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Subjects().clear();
    StopPlatform();
    return 0;
}
