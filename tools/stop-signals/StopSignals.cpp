/*
 * Turns SIGINT and SIGTERM into ordinary thread events. The constructor blocks both signals and
 * reads them from a signalfd. It opens one eventfd that wakes the watcher at destruction and one
 * that latches once a stop arrives, then starts the watcher thread. The watcher records only the
 * first signal in caught_, raises the latch and runs the stop action under actionMutex_. The
 * destructor wakes and joins the watcher, closes the descriptors and restores the saved mask.
 */
#include "tools/stop-signals/StopSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace Pentimor {

namespace {

sigset_t stopSet()
{
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, SIGINT);
    ::sigaddset(&set, SIGTERM);
    return set;
}

[[noreturn]] void fail(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

void raiseEvent(int fd)
{
    const std::uint64_t one = 1;
    // Retries only on EINTR. Each write adds one to the eventfd counter, and stopped_ is never
    // read, so it stays readable.
    while (::write(fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

// Waits until one of the descriptors is readable; its index, or `count` when
// the wait itself fails.
std::size_t waitReadable(pollfd* fds, std::size_t count)
{
    for (;;) {
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            // In watch this returns 2, not 1, so a failed poll ends the watcher.
            return count;
        }
        // The first ready descriptor wins. Index 0 is wake_, so a pending wake ends watch even
        // with a signal waiting.
        for (std::size_t index = 0; index < count; ++index) {
            if (fds[index].revents != 0)
                return index;
        }
    }
}

void closeIfOpen(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

StopSignals::StopSignals()
{
    const sigset_t set = stopSet();
    const int error = ::pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
    if (error != 0)
        fail(error, "pthread_sigmask");
    try {
        signals_ = ::signalfd(-1, &set, SFD_CLOEXEC);
        if (signals_ < 0)
            fail(errno, "signalfd");
        wake_ = ::eventfd(0, EFD_CLOEXEC);
        stopped_ = ::eventfd(0, EFD_CLOEXEC);
        if (wake_ < 0 || stopped_ < 0)
            fail(errno, "eventfd");
        watcher_ = std::thread(&StopSignals::watch, this);
    } catch (...) {
        // Members start at -1, so only descriptors that were opened are closed.
        closeIfOpen(signals_);
        closeIfOpen(wake_);
        closeIfOpen(stopped_);
        ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
        throw;
    }
}

StopSignals::~StopSignals()
{
    raiseEvent(wake_);
    watcher_.join();
    ::close(signals_);
    ::close(wake_);
    ::close(stopped_);
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void StopSignals::watch()
{
    pollfd fds[] = {{wake_, POLLIN, 0}, {signals_, POLLIN, 0}};
    while (waitReadable(fds, 2) == 1) {
        signalfd_siginfo info {};
        if (::read(signals_, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
            continue;
        // Later signals are read and dropped, so caught_ and the action reflect the first one
        // only.
        if (caught_.load() == 0)
            stop(static_cast<int>(info.ssi_signo));
    }
}

void StopSignals::stop(int signal)
{
    // Holding the mutex while the action runs is what makes clearStopAction wait for it.
    std::lock_guard<std::mutex> lock(actionMutex_);
    caught_.store(signal);
    raiseEvent(stopped_);
    if (action_)
        action_();
}

void StopSignals::setStopAction(std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(actionMutex_);
    action_ = std::move(action);
    // An action set after a signal came runs at once, so a late setter still stops.
    if (caught_.load() != 0 && action_)
        action_();
}

void StopSignals::clearStopAction()
{
    std::lock_guard<std::mutex> lock(actionMutex_);
    action_ = nullptr;
}

void StopSignals::waitForStop() const
{
    pollfd fd {stopped_, POLLIN, 0};
    waitReadable(&fd, 1);
}

int StopSignals::exitStatus(int status) const
{
    const int signal = caught();
    // SIGINT, signal 2, gives 130.
    return signal != 0 ? 128 + signal : status;
}

std::string StopSignals::interruptionLine(const std::string& program) const
{
    const int signal = caught();
    if (signal == 0)
        return {};
    return program + ": interrupted by " + (signal == SIGINT ? "SIGINT" : "SIGTERM") + "\n";
}

}  // namespace Pentimor
