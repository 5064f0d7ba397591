#pragma once

#include <cstddef>

namespace Pentimor::OfxTestHost {

// The rate and time left a sequence's progress lines give, from the pace at
// which frames are written: the frames written after the first, over the
// time since the first was written. Frames are painted several at once, so
// the first frame's time is the time a frame takes from its start, not the
// time between two frames; counting it (frames written over the time since
// the start) made the first estimates several times too long. Until two
// frames are written there is no rate.
class FrameRate {
public:
    // A frame was written, `seconds` after the run started.
    void written(double seconds);

    // Frames a second; 0 until two frames were written.
    double framesPerSecond() const;
    // The seconds the frames left will take; 0 until two frames were written.
    double secondsLeft(std::size_t framesLeft) const;

private:
    std::size_t frames_ = 0;
    double first_ = 0.0;
    double last_ = 0.0;
};

}  // namespace Pentimor::OfxTestHost
