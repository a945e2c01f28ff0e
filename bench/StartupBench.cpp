// Start-up to the first complete paint of the demo window, ours against the same window built
// with Qt widgets, and of a window with N spin edits against one with N QDoubleSpinBoxes: each
// iteration starts the program (beside this one) on the offscreen platform, or on the X server
// that DISPLAY names with TAVIK_BENCH_PLATFORM=xcb, and takes the time from the start to the
// moment the program reports its first complete paint.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string BesideThisProgram(const std::string& name) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return name;
    std::string self(path, size_t(length));
    return self.substr(0, self.rfind('/') + 1) + name;
}

// The platform the programs run on: offscreen, or TAVIK_BENCH_PLATFORM (xcb, with the X server
// that DISPLAY names).
std::string Platform() {
    const char* platform = std::getenv("TAVIK_BENCH_PLATFORM");
    return platform && *platform ? platform : "offscreen";
}

// Seconds from the start of the program to its report of the first complete paint.
double SecondsToFirstPaint(const std::string& program, const std::string& argument) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> env = {"QT_QPA_PLATFORM=" + Platform(), "TAVIK_FIRST_PAINT_FD=" + std::to_string(fds[1])};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("TAVIK_FIRST_PAINT_FD=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    std::string arg = argument;
    char* argv[] = {path.data(), arg.empty() ? nullptr : arg.data(), nullptr};

    const long long start = MonotonicNanoseconds();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + path);
    close(fds[1]);
    std::string report;
    char buffer[64];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (report.empty()) throw std::runtime_error(path + " ended without a first paint");
    return double(std::stoll(report) - start) * 1e-9;
}

void Startup(benchmark::State& state, const char* program) {
    const std::string path = BesideThisProgram(program);
    for (auto _ : state) state.SetIterationTime(SecondsToFirstPaint(path, ""));
}

// The window with state.range(0) controls.
void StartupGrid(benchmark::State& state, const char* program) {
    const std::string path = BesideThisProgram(program);
    const std::string count = std::to_string(state.range(0));
    for (auto _ : state) state.SetIterationTime(SecondsToFirstPaint(path, count));
}

BENCHMARK_CAPTURE(Startup, ours, "startup_ours")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Startup, peer, "startup_peer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(StartupGrid, ours, "startup_grid_ours")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(StartupGrid, peer, "startup_grid_peer")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
