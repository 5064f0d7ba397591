#pragma once

#include <signal.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Pentimor {

// Lets a tool end its connection in order when it is asked to stop with
// SIGINT or SIGTERM. Construct one first thing in main, before any other
// thread starts: it blocks both signals in the calling thread, whose mask
// every thread started later inherits, and a watcher thread takes them from a
// signalfd. Nothing runs in a signal handler, so the stop action may do any
// work an ordinary thread may.
class StopSignals {
public:
    StopSignals();
    // Ends the watcher and gives the calling thread its signal mask back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first stop signal taken, 0 while none came.
    int caught() const { return caught_.load(); }

    // Runs `action` on the watcher thread when the first stop signal arrives,
    // or at once on the calling thread when one has arrived already. Replaces
    // the action set before. The action must not set or clear an action.
    void setStopAction(std::function<void()> action);
    // Removes the action; waits while it runs.
    void clearStopAction();

    // A descriptor that becomes readable once a stop signal has arrived and
    // stays so, for a tool that waits in poll() for its input or a stop.
    int stopDescriptor() const { return stopped_; }
    // Blocks until a stop signal has arrived.
    void waitForStop() const;

    // The exit status of a tool that ends with `status`: 128 + the signal
    // once a stop signal arrived, as a shell reports a process it ended.
    int exitStatus(int status) const;

    // The one line a stopped tool ends with, "<program>: interrupted by
    // SIGINT" (or SIGTERM) and a line break; empty while no stop signal came.
    std::string interruptionLine(const std::string& program) const;

private:
    void watch();
    void stop(int signal);

    sigset_t previousMask_ {};
    int signals_ = -1;
    int wake_ = -1;
    int stopped_ = -1;
    std::atomic<int> caught_ {0};
    std::mutex actionMutex_;
    std::function<void()> action_;
    std::thread watcher_;
};

// Sets a stop action for as long as it lives, for an object the action uses.
class ScopedStopAction {
public:
    ScopedStopAction(StopSignals& signals, std::function<void()> action)
        : signals_(signals)
    {
        signals_.setStopAction(std::move(action));
    }
    ~ScopedStopAction() { signals_.clearStopAction(); }
    ScopedStopAction(const ScopedStopAction&) = delete;
    ScopedStopAction& operator=(const ScopedStopAction&) = delete;

private:
    StopSignals& signals_;
};

}  // namespace Pentimor
