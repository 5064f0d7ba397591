#pragma once

#include <chrono>
#include <functional>

namespace Orvel::VRPC {

// The longest bound a wait can have: what the monotonic clock can count.
constexpr std::chrono::seconds kLongestWaitBound =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::duration::max());

// Counts the time a wait spends against its bound, one slice at a time, so
// that only time in which the waiting process ran counts: a slice that ended
// far later than planned (the process was stopped: a job suspended at the
// terminal, SIGSTOP, a suspended machine) counts as planned, and the bound is
// never found passed at the end of such a slice before one more slice, in
// which the resumed process takes in what arrived meanwhile. A slice counts
// only when the condition given says so at its start (always without one):
// a wait whose turn has not come yet does not spend its bound.
//
// The waiter sleeps until sliceEnd() (or until what it waits for comes) and
// then asks passed(), which counts the slice just ended and starts the next.
class CountedWait {
public:
    using Clock = std::chrono::steady_clock;

    // A slice lasts this long at most.
    static constexpr std::chrono::milliseconds kSlice {1000};
    // A slice that ended later than planned by more than this was a stop.
    static constexpr std::chrono::milliseconds kStopMargin {1000};

    // A bound of 0 or below never passes. Bounds above kLongestWaitBound
    // count as kLongestWaitBound.
    explicit CountedWait(std::chrono::milliseconds bound, std::function<bool()> counts = {});

    // When the current slice ends.
    Clock::time_point sliceEnd() const { return sliceStart_ + planned_; }

    // Counts the slice that has just ended and starts the next one; true when
    // the bound has passed.
    bool passed();

    // The time counted so far.
    std::chrono::milliseconds counted() const { return counted_; }

    // Whether passed() has found the bound passed.
    bool over() const { return over_; }

private:
    void startSlice(Clock::time_point now);

    const std::chrono::milliseconds bound_;
    const std::function<bool()> counts_;
    std::chrono::milliseconds counted_ {0};
    Clock::time_point sliceStart_;
    std::chrono::milliseconds planned_ {0};
    bool counting_ = true;
    // The bound was reached at the end of a slice that overran: one more slice.
    bool graceAfterStop_ = false;
    bool over_ = false;
};

}  // namespace Orvel::VRPC
