#pragma once

#include "VRPC/FileDescriptor.h"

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
    // shell, in a process group of its own; descriptors above 2 are closed
    // and the signal mask and dispositions are reset in the child. Null when
    // the start fails; then `error`, when given, receives the system's error
    // number.
    static std::unique_ptr<ChildProcess> spawn(const std::string& path, const std::vector<std::string>& arguments,
                                               int* error = nullptr);

    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t processIdentifier() const { return pid_; }

    // True while the child has not ended (waitpid with WNOHANG).
    bool isRunning();

    // The polite termination request (SIGTERM) while it runs.
    void terminate();

    // Ends the child at once (SIGKILL) and reaps it.
    void kill();

    // A descriptor that becomes readable as soon as the child has ended (a
    // process descriptor, watched without any signal handler); -1 where the
    // system has none. It stays open for the object's lifetime.
    int exitDescriptor() const { return exitDescriptor_.get(); }

    // A new descriptor, owned by the caller, on the exit descriptor; -1
    // where the system has none.
    int duplicateExitDescriptor() const;

    // Waits up to `grace` for the child to end by itself (not when it is
    // stopped), then SIGTERM and SIGCONT and up to `grace` again, then
    // SIGKILL; always reaps.
    void stop(std::chrono::milliseconds grace);

    // Lets the child go without ending it: it keeps running, this object no
    // longer signals or waits for it, and the child is reaped in the
    // background once it ends (reapWhenEnded).
    void release();

    // Waits up to `timeout` for the child to end and reaps it; whether it
    // has. For a child already known to have ended, which the system may
    // not let be reaped for a few milliseconds.
    bool awaitEnd(std::chrono::milliseconds timeout);

    // The wait status once reaped (none when another part of the process
    // reaped it).
    std::optional<int> exitStatus();

    // How the child ended: "exited with status N" or "was killed by signal
    // N"; "has ended" when another part of the process reaped it, and "is
    // running" while it still runs after `wait`. For a child already seen to
    // end, which the system may not let be reaped for a few milliseconds.
    std::string describeEnd(std::chrono::milliseconds wait = std::chrono::seconds(1));

private:
    explicit ChildProcess(pid_t pid);
    bool reapLocked(bool block);
    bool waitForExitLocked(std::chrono::milliseconds timeout);

    const pid_t pid_;
    const FileDescriptor exitDescriptor_;
    std::mutex mutex_;
    bool ended_ = false;
    std::optional<int> status_;
};

// How a child ended, from its wait status: "exited with status N" or "was
// killed by signal N".
std::string describeWaitStatus(int status);

}  // namespace Orvel::VRPC
