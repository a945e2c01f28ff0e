// Cost per call of building a display text and of reading a text back, for a few typical values.
#include "DisplayText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Sample {
    double value;
    int decimals;
    char separator;
};

// Each benchmark's argument is an index into this table.
const Sample Samples[] = {
    {0.0, 2, '\0'}, {-1234.5, 8, ','}, {9999.12345678, 8, ','}, {1234.5678, 3, ' '}, {0.1, 18, '\0'}, {1e36, 0, ','},
};

void FormatDisplayTextPerCall(benchmark::State& state) {
    const Sample& sample = Samples[state.range(0)];
    // Declared outside the timed loop, so that later iterations can reuse the string's storage.
    std::string text;
    double value = sample.value;
    for (auto _ : state) {
        // Makes the compiler take the value as changed, so it can't work out the text once and
        // move the call out of the loop. That needs a copy that is not const.
        benchmark::DoNotOptimize(value);
        FormatDisplayText(value, sample.decimals, sample.separator, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(text);
}
// DenseRange includes both ends, hence the minus 1: six samples give the arguments 0 to 5.
BENCHMARK(FormatDisplayTextPerCall)->DenseRange(0, std::size(Samples) - 1);

void FormatZeroedTextPerCall(benchmark::State& state) {
    const Sample& sample = Samples[state.range(0)];
    std::string text;
    double value = sample.value;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        FormatZeroedText(value, sample.decimals, 0, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(text);
}
BENCHMARK(FormatZeroedTextPerCall)->DenseRange(0, std::size(Samples) - 1);

const char* const Texts[] = {
    "0.00", "-1234.50000000", "9999.12345678", "0.100000000000000006", "1000000000000000040000000000000000000",
};

void TextToNumberPerCall(benchmark::State& state) {
    // The string is built before the loop, so its construction is not timed.
    const std::string text = Texts[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(TextToNumber(text));
    // The label puts the input text beside its timing in the report.
    state.SetLabel(text);
}
BENCHMARK(TextToNumberPerCall)->DenseRange(0, std::size(Texts) - 1);

}  // namespace
