#include "FrameRate.h"

#include <algorithm>

namespace Pentimor::OfxTestHost {

FrameRate::FrameRate(int atOnce)
    : atOnce_(std::max(1, atOnce))
{
}

void FrameRate::finished(double seconds)
{
    ++frames_;
    seconds_ += seconds;
}

double FrameRate::framesPerSecond() const
{
    return seconds_ > 0 ? double(atOnce_) * double(frames_) / seconds_ : 0.0;
}

double FrameRate::secondsLeft(std::size_t framesLeft) const
{
    const double rate = framesPerSecond();
    return rate > 0 ? double(framesLeft) / rate : 0.0;
}

}  // namespace Pentimor::OfxTestHost
