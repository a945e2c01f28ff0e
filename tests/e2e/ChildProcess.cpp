/*
 * Starts a program with posix_spawnp and follows it until it has been reaped. The constructor
 * builds the argument and environment arrays, and the destructor calls Stop. Running and Stop both
 * rely on WaitForExit, which polls waitpid and stores the result in status_; once that is set, the
 * pid is neither waited for nor signalled again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        // Changed names are left out here and added below, so no name is passed twice: with
        // HOME=/a inherited and HOME set to /b, only HOME=/b remains.
        if (!changes.contains(name)) merged.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) merged.push_back(name + "=" + value);
    return merged;
}

// The pointers refer into `strings`, which must stay alive and unmodified until the spawn; the
// closing nullptr marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& argv,
                             const std::map<std::string, std::string>& environment, int keepOpenFd, int outputFd) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = MergedEnvironment(environment);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    // A descriptor marked close-on-exec would be closed in the child. The flag is set again after
    // the spawn, so that programs started later do not inherit it.
    if (keepOpenFd >= 0) fcntl(keepOpenFd, F_SETFD, 0);
    const int rc = posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (keepOpenFd >= 0) fcntl(keepOpenFd, F_SETFD, FD_CLOEXEC);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
}

TChildProcess::~TChildProcess() { Stop(); }

std::optional<int> TChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int status = 0;
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            // Exit code 3 is stored as 3, an end by SIGKILL as -9.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            break;
        }
        if (r < 0 && errno != EINTR) {
            status_ = -1;
            break;
        }
        // Checked after waitpid, so a timeout of 0 still polls once, as Running needs.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

bool TChildProcess::Running() { return !WaitForExit(std::chrono::milliseconds(0)); }

void TChildProcess::Stop() {
    // A reaped pid may be reused by another process, and kill with -1 would signal every process
    // it may reach.
    if (pid_ <= 0 || status_) return;
    kill(pid_, SIGTERM);
    if (WaitForExit(std::chrono::seconds(3))) return;
    kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(3));
}
