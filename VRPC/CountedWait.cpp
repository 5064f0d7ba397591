#include "VRPC/CountedWait.h"

#include <algorithm>
#include <utility>

namespace Orvel::VRPC {
namespace {

using std::chrono::milliseconds;

milliseconds heldBound(milliseconds bound)
{
    return std::min<milliseconds>(bound, kLongestWaitBound);
}

}  // namespace

CountedWait::CountedWait(milliseconds bound, std::function<bool()> counts)
    : bound_(heldBound(bound))
    , counts_(std::move(counts))
{
    startSlice(Clock::now());
}

void CountedWait::startSlice(Clock::time_point now)
{
    sliceStart_ = now;
    counting_ = !counts_ || counts_();
    const milliseconds left = bound_ - counted_;
    // A slice that counts ends where the bound would pass (none is shorter
    // than a millisecond), but the one granted after a stop is a whole slice.
    const bool toTheBound = counting_ && bound_.count() > 0 && !graceAfterStop_;
    planned_ = toTheBound ? std::clamp(left, milliseconds(1), kSlice) : kSlice;
}

bool CountedWait::passed()
{
    const Clock::time_point now = Clock::now();
    const Clock::duration lasted = now - sliceStart_;
    const bool stopped = lasted > planned_ + kStopMargin;
    if (counting_)
        counted_ += std::min(std::chrono::duration_cast<milliseconds>(lasted), planned_);
    const bool reached = bound_.count() > 0 && counted_ >= bound_;
    if (reached && (!stopped || graceAfterStop_)) {
        over_ = true;
        return true;
    }
    graceAfterStop_ = reached;
    startSlice(now);
    return false;
}

}  // namespace Orvel::VRPC
