#pragma once

#include <cstddef>

namespace Pentimor::OfxTestHost {

// The rate and time left a sequence's progress lines give, from the frames
// actually finished: each is timed from its start to the end of its render,
// and `atOnce` frames are painted together, so a frame that takes t seconds
// stands for atOnce / t frames a second. Until a frame finishes there is no
// rate. (The frames finished since the start would say one frame in the
// time the first took, however many were painted beside it.)
class FrameRate {
public:
    explicit FrameRate(int atOnce);

    // A frame finished after `seconds` from its start.
    void finished(double seconds);

    // Frames a second; 0 before the first frame finished.
    double framesPerSecond() const;
    // The seconds the frames left will take; 0 before the first frame finished.
    double secondsLeft(std::size_t framesLeft) const;

private:
    int atOnce_;
    std::size_t frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace Pentimor::OfxTestHost
