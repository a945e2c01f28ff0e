// Start-up to the first complete paint of the demo window, ours against the same window built
// with Qt widgets, and of a window with N spin edits (on a form, in a TControlHost) or N
// Tavik::SpinBox in a grid layout against one with N QDoubleSpinBoxes: each iteration starts the
// program (beside this one) on the offscreen platform, and takes the time from the start to the
// moment the program reports its first complete paint. On the X server that DISPLAY names, with
// TAVIK_BENCH_PLATFORM=xcb, the end is the moment the server's pixels of the window first equal
// its settled picture (XSettledPicture.h), taken once per program before it is timed.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef TAVIK_BENCH_XDAMAGE
#include "XSettledPicture.h"
#endif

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

struct TStarted {
    pid_t Pid = 0;
    int ReportFd = -1;  // where the program reports its first complete paint
    long long Start = 0;
};

TStarted Start(const std::string& program, const std::string& argument, bool stays) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> env = {"QT_QPA_PLATFORM=" + Platform(), "TAVIK_FIRST_PAINT_FD=" + std::to_string(fds[1])};
    if (stays) env.push_back("TAVIK_FIRST_PAINT_STAY=1");
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("TAVIK_FIRST_PAINT_", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    std::string arg = argument;
    char* argv[] = {path.data(), arg.empty() ? nullptr : arg.data(), nullptr};

    TStarted started;
    started.Start = MonotonicNanoseconds();
    if (posix_spawn(&started.Pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + path);
    close(fds[1]);
    started.ReportFd = fds[0];
    return started;
}

// Seconds from the start of the program to its report of the first complete paint.
double SecondsToReport(const std::string& program, const std::string& argument) {
    const TStarted started = Start(program, argument, false);
    std::string report;
    char buffer[64];
    for (ssize_t n; (n = read(started.ReportFd, buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(started.ReportFd);
    int status = 0;
    waitpid(started.Pid, &status, 0);
    if (report.empty()) throw std::runtime_error(program + " ended without a first paint");
    return double(std::stoll(report) - started.Start) * 1e-9;
}

#ifdef TAVIK_BENCH_XDAMAGE
// Seconds from the start of the program to the moment the X server shows its window settled.
double SecondsToSettledPicture(const std::string& program, const std::string& argument) {
    static std::unique_ptr<TXSettledPicture> watch;
    static std::map<std::string, std::vector<unsigned char>> settled;
    if (!watch) watch = std::make_unique<TXSettledPicture>();
    std::vector<unsigned char>& picture = settled[program + " " + argument];
    const auto run = [&] {
        watch->Arm();
        const TStarted started = Start(program, argument, true);
        long long end = 0;
        try {
            end = watch->WaitFor(started.Pid, started.ReportFd, picture, 250, 60000);
        } catch (...) {
            kill(started.Pid, SIGKILL);
            waitpid(started.Pid, nullptr, 0);
            close(started.ReportFd);
            throw;
        }
        kill(started.Pid, SIGKILL);
        waitpid(started.Pid, nullptr, 0);
        close(started.ReportFd);
        return double(end - started.Start) * 1e-9;
    };
    if (picture.empty()) run();  // the settled picture, once, untimed
    return run();
}

#endif

double SecondsToFirstPaint(const std::string& program, const std::string& argument) {
#ifdef TAVIK_BENCH_XDAMAGE
    if (Platform() == "xcb") return SecondsToSettledPicture(program, argument);
#endif
    return SecondsToReport(program, argument);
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
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(StartupGrid, peer, "startup_grid_peer")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// In a TControlHost; the peer's is the window of N QDoubleSpinBoxes above.
BENCHMARK_CAPTURE(StartupGrid, host_ours, "startup_host_ours")
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(StartupGrid, layout_ours, "startup_layout_ours")
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(StartupGrid, layout_peer, "startup_layout_peer")
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
