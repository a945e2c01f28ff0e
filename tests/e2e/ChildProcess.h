// A program that a test starts and must see end: started with its own environment, waited for
// with a bound, and never left running behind the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TChildProcess {
public:
    // Starts argv[0] with the test's environment changed by `environment` (an empty value
    // removes the variable). `keepOpenFd` stays open in the child (-1 for none); `outputFd`, when
    // not -1, becomes its standard output.
    TChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                  int keepOpenFd = -1, int outputFd = -1);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit code once the program has ended within the timeout; -signal when a signal ended it.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    bool Running();
    // SIGTERM, then SIGKILL if it does not end soon.
    void Stop();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};
