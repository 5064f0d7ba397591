#include "VRPC/ChannelSemaphore.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>

namespace Orvel::VRPC {
namespace {

// The futex calls are deliberately not the private ones: the counter lives in
// a mapping shared with another process.
void futexWait(std::uint32_t* word, std::uint32_t expected, std::chrono::nanoseconds timeout)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    timespec relative {};
    relative.tv_sec = static_cast<time_t>(seconds.count());
    relative.tv_nsec = static_cast<long>((timeout - seconds).count());
    // A relative FUTEX_WAIT time-out runs on the monotonic clock. EINTR, EAGAIN
    // (the counter changed) and ETIMEDOUT all send the caller round its loop.
    ::syscall(SYS_futex, word, FUTEX_WAIT, expected, &relative, nullptr, 0);
}

void futexWake(std::uint32_t* word, int count)
{
    ::syscall(SYS_futex, word, FUTEX_WAKE, count, nullptr, nullptr, 0);
}

// Tells the processor that this thread is spinning, so that it yields its
// pipeline to the other hardware thread of the core while it waits.
inline void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    __asm__ __volatile__("yield");
#endif
}

}  // namespace

void ChannelSemaphore::reset(std::uint32_t value)
{
    __atomic_exchange_n(counter_, value, __ATOMIC_SEQ_CST);
}

bool ChannelSemaphore::tryTake()
{
    std::uint32_t value = __atomic_load_n(counter_, __ATOMIC_RELAXED);
    while (value > 0) {
        if (__atomic_compare_exchange_n(counter_, &value, value - 1, true, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED))
            return true;
    }
    return false;
}

ChannelSemaphore::WaitResult ChannelSemaphore::wait(Clock::time_point deadline,
                                                    const std::function<bool()>& cancelled)
{
    if (spinUntilTaken())
        return WaitResult::Taken;
    for (;;) {
        if (cancelled())
            return WaitResult::Cancelled;
        if (tryTake())
            return WaitResult::Taken;
        const auto now = Clock::now();
        if (now >= deadline)
            return WaitResult::TimedOut;
        const std::chrono::nanoseconds sleep = std::min<Clock::duration>(deadline - now, kWaitSlice);
        futexWait(counter_, 0, sleep);
    }
}

bool ChannelSemaphore::spinUntilTaken()
{
    // A busy connection answers within microseconds; a short spin saves the
    // sleep and wake-up of the futex for it and costs nothing while idle.
    const auto end = Clock::now() + kSpinBeforeSleep;
    for (;;) {
        for (int attempt = 0; attempt < kAttemptsPerClockRead; ++attempt) {
            if (tryTake())
                return true;
            spinPause();
        }
        if (Clock::now() >= end)
            return false;
    }
}

std::uint32_t ChannelSemaphore::count() const
{
    return __atomic_load_n(counter_, __ATOMIC_ACQUIRE);
}

std::uint32_t ChannelSemaphore::takeAll()
{
    return __atomic_exchange_n(counter_, 0, __ATOMIC_ACQUIRE);
}

void ChannelSemaphore::post()
{
    __atomic_fetch_add(counter_, 1, __ATOMIC_RELEASE);
    futexWake(counter_, 1);
}

void ChannelSemaphore::wakeAll()
{
    futexWake(counter_, INT_MAX);
}

}  // namespace Orvel::VRPC
