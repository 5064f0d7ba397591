/*
 * Starts a child with posix_spawn, with its signal state reset, in its own process group and with
 * no inherited descriptors above 2, and wraps it in an object that reaps it at most once. Each
 * operation that signals or reaps takes the object's mutex and first tries a non-blocking reap, so
 * it sees an ended child before it acts. Waits poll a process descriptor when the kernel gives
 * one, and otherwise sleep in 5 ms steps. The destructor stops a child that still runs with
 * escalating signals; release hands the pid to reapWhenEnded instead.
 */
#include "VRPC/ChildProcess.h"

#include "VRPC/ChildReaper.h"
#include "VRPC/ProcessQueries.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace Orvel::VRPC {
namespace {

// Used only without a process descriptor, so an end is noticed up to about 5 ms late.
constexpr std::chrono::milliseconds exitPollInterval {5};
// Applies to each of the destructor's two waits: a child that ignores SIGTERM is killed after
// about 2000 + 2000 = 4000 ms.
constexpr std::chrono::milliseconds defaultStopGrace {2000};

class SpawnAttributes {
public:
    SpawnAttributes()
    {
        ::posix_spawnattr_init(&attributes_);
        // An empty mask, so the child blocks no signal, whatever the spawning thread blocks.
        sigset_t none;
        sigemptyset(&none);
        ::posix_spawnattr_setsigmask(&attributes_, &none);
        // Every signal whose disposition can change is reset to default, so a signal the host
        // ignores is not ignored in the child.
        sigset_t all;
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        ::posix_spawnattr_setsigdefault(&attributes_, &all);
        // A process group of its own: a terminal's Ctrl-C and Ctrl-Z reach
        // the host alone, which ends or keeps its child itself.
        ::posix_spawnattr_setpgroup(&attributes_, 0);
        ::posix_spawnattr_setflags(&attributes_,
                                   POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

// The child inherits no descriptor of the host beyond standard in, out and error.
class SpawnFileActions {
public:
    SpawnFileActions()
    {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    }
    ~SpawnFileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// A process descriptor of the child, taken before anything reaps it; -1
// where the kernel has none.
int openExitDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    // Opened right after spawn, before any reap; any error gives -1, and waits then fall back to
    // sleeping.
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    return fd < 0 ? -1 : static_cast<int>(fd);
#else
    (void)pid;
    return -1;
#endif
}

// Waits until the descriptor is readable (the child ended) or the timeout passes.
void pollExit(int fd, std::chrono::milliseconds timeout)
{
    pollfd watched {fd, POLLIN, 0};
    ::poll(&watched, 1, static_cast<int>(timeout.count()));
}

}  // namespace

std::string describeWaitStatus(int status)
{
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    return "ended";
}

std::unique_ptr<ChildProcess> ChildProcess::spawn(const std::string& path,
                                                  const std::vector<std::string>& arguments, int* error)
{
    // argv points into argumentStrings, which is not resized afterwards and outlives posix_spawn,
    // so the pointers stay valid.
    std::vector<std::string> argumentStrings {path};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argumentStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const SpawnAttributes attributes;
    const SpawnFileActions actions;
    pid_t pid = 0;
    const int result = ::posix_spawn(&pid, path.c_str(), actions.get(), attributes.get(), argv.data(), environ);
    // posix_spawn returns its error number rather than setting errno; ECHILD is reported when it
    // returns 0 without a positive pid.
    if (result != 0 || pid <= 0) {
        if (error)
            *error = result != 0 ? result : ECHILD;
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

ChildProcess::ChildProcess(pid_t pid)
    : pid_(pid)
    , exitDescriptor_(openExitDescriptor(pid))
{
}

ChildProcess::~ChildProcess()
{
    // Can block for both 2 s waits plus the final blocking reap.
    stop(defaultStopGrace);
}

bool ChildProcess::isRunning()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !reapLocked(false);
}

void ChildProcess::terminate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The reap check under the mutex keeps SIGTERM from going to a pid that has already been
    // reaped.
    if (!reapLocked(false))
        ::kill(pid_, SIGTERM);
}

void ChildProcess::stop(std::chrono::milliseconds grace)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A stopped child ends by itself no more than it reads a quit message.
    if (!processIsStopped(pid_) && waitForExitLocked(grace))
        return;
    ::kill(pid_, SIGTERM);
    // A stopped child takes the request only once it is continued.
    ::kill(pid_, SIGCONT);
    if (waitForExitLocked(grace))
        return;
    ::kill(pid_, SIGKILL);
    reapLocked(true);
}

bool ChildProcess::awaitEnd(std::chrono::milliseconds timeout)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return waitForExitLocked(timeout);
}

void ChildProcess::kill()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (reapLocked(false))
        return;
    ::kill(pid_, SIGKILL);
    reapLocked(true);
}

void ChildProcess::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (reapLocked(false))
        return;
    // With ended_ set, reapLocked returns at once, so this object never waits for or reaps the pid
    // again.
    ended_ = true;
    reapWhenEnded(pid_);
}

std::optional<int> ChildProcess::exitStatus()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A reap is tried first, so a child that has just ended reports its status.
    reapLocked(false);
    return status_;
}

std::string ChildProcess::describeEnd(std::chrono::milliseconds wait)
{
    if (!awaitEnd(wait))
        return "is running";
    const std::optional<int> status = exitStatus();
    return status ? describeWaitStatus(*status) : "has ended";
}

int ChildProcess::duplicateExitDescriptor() const
{
    // The copy gets the lowest free number and close-on-exec, so it is not inherited across exec.
    return exitDescriptor_.get() >= 0 ? ::fcntl(exitDescriptor_.get(), F_DUPFD_CLOEXEC, 0) : -1;
}

// True once the child has been reaped. A child reaped by someone else (a host
// that ignores SIGCHLD) counts as ended, without a status.
bool ChildProcess::reapLocked(bool block)
{
    if (ended_)
        return true;
    int status = 0;
    pid_t result;
    do
        result = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    while (result < 0 && errno == EINTR);
    // Only WNOHANG gives 0, while the child still runs.
    if (result == 0)
        return false;
    // For a child reaped elsewhere, waitpid fails (for example with ECHILD) instead of returning
    // the pid, so status_ stays empty.
    ended_ = true;
    if (result == pid_)
        status_ = status;
    return true;
}

bool ChildProcess::waitForExitLocked(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Reaps before it waits, so an ended child returns at once, and a timeout of 0 makes exactly
    // one attempt.
    while (!reapLocked(false)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        if (exitDescriptor_.get() >= 0)
            pollExit(exitDescriptor_.get(), std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        else
            std::this_thread::sleep_for(exitPollInterval);
    }
    return true;
}

}  // namespace Orvel::VRPC
