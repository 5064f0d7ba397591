#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Orvel::VRPC {

// A started child process. The object owns the child: it is always reaped, and
// a child that still runs when the object goes away is stopped (stop()).
// A reaped pid is never signalled again. Thread-safe.
class ChildProcess {
public:
    // Starts the executable with these arguments (argv[0] is the path), no
    // shell; descriptors above 2 are closed and the signal mask and
    // dispositions are reset in the child. Null when the start fails.
    static std::unique_ptr<ChildProcess> spawn(const std::string& path, const std::vector<std::string>& arguments);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t processIdentifier() const { return pid_; }

    // True while the child has not ended (waitpid with WNOHANG).
    bool isRunning();

    // The polite termination request (SIGTERM) while it runs.
    void terminate();

    // Waits up to `grace` for the child to end by itself, then SIGTERM and up
    // to `grace` again, then SIGKILL; always reaps.
    void stop(std::chrono::milliseconds grace);

    // Lets the child go without ending it: it keeps running, this object no
    // longer signals or waits for it, and the child is reaped in the
    // background once it ends (reapWhenEnded).
    void release();

    // The wait status once reaped (none when another part of the process
    // reaped it).
    std::optional<int> exitStatus();

private:
    explicit ChildProcess(pid_t pid);
    bool reapLocked(bool block);
    bool waitForExitLocked(std::chrono::milliseconds timeout);

    const pid_t pid_;
    std::mutex mutex_;
    bool ended_ = false;
    std::optional<int> status_;
};

}  // namespace Orvel::VRPC
