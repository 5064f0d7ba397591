/*
 * Derives the frame rate and the time left from the times of the first and latest frames written.
 */
#include "FrameRate.h"

namespace Pentimor::OfxTestHost {

void FrameRate::written(double seconds)
{
    if (frames_ == 0)
        first_ = seconds;
    last_ = seconds;
    ++frames_;
}

double FrameRate::framesPerSecond() const
{
    // Five frames written between 2 s and 10 s give 4 / 8 = 0.5 frames/s; equal times give 0.
    return frames_ > 1 && last_ > first_ ? double(frames_ - 1) / (last_ - first_) : 0.0;
}

double FrameRate::secondsLeft(std::size_t framesLeft) const
{
    const double rate = framesPerSecond();
    return rate > 0 ? double(framesLeft) / rate : 0.0;
}

}  // namespace Pentimor::OfxTestHost
