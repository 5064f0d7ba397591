#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Orvel::VRPC {

// A counting semaphore that is one 32-bit counter inside a shared mapping, so
// that the two processes of a connection share it without any kernel object.
// Taking and posting are atomic operations on the counter; a waiter sleeps on
// the counter's futex (a shared one, as the two processes map the same file),
// so an idle wait costs no processor time.
class ChannelSemaphore {
public:
    enum class WaitResult { Taken, TimedOut, Cancelled };
    using Clock = std::chrono::steady_clock;

    // How long one sleep lasts at most before the waiter checks its deadline
    // and its cancel condition again.
    static constexpr std::chrono::milliseconds kWaitSlice {250};

    // How long a waiter spins before it sleeps.
    static constexpr std::chrono::microseconds kSpinBeforeSleep {50};

    explicit ChannelSemaphore(std::uint32_t* counter)
        : counter_(counter)
    {
    }

    // Sets the counter; only the creator of a channel does this.
    void reset(std::uint32_t value);

    // Takes the semaphore when the counter is positive.
    bool tryTake();

    // Takes the semaphore as soon as the counter is positive. When it is not
    // free at once, returns Cancelled as soon as `cancelled` is true (checked
    // after every wake-up and at least once per slice) and TimedOut when the
    // deadline passes first.
    WaitResult wait(Clock::time_point deadline, const std::function<bool()>& cancelled);

    // The counter as it stands (for a look at a channel whose peer has ended).
    std::uint32_t count() const;

    // Takes the whole count at once; returns what it was.
    std::uint32_t takeAll();

    // Gives the semaphore back and wakes one waiter.
    void post();

    // Wakes every waiter, so that it checks its cancel condition at once.
    void wakeAll();

private:
    static constexpr int kAttemptsPerClockRead = 16;

    bool spinUntilTaken();

    std::uint32_t* counter_;
};

}  // namespace Orvel::VRPC
