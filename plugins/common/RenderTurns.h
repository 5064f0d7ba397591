#pragma once

#include <cstdint>
#include <mutex>
#include <set>

namespace Pentimor::Plugins {

// The render requests of one connection that wait for their answers, in the
// order they were sent. The render application paints frames in that order,
// several at once, so a frame behind others waits for them before its own
// painting: only the oldest frame in flight spends its time bound, and each
// frame's turn comes when every frame sent before it has been answered.
// Thread-safe.
class RenderTurns {
public:
    // One frame in flight from construction to destruction.
    class Frame {
    public:
        explicit Frame(RenderTurns& turns);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        // True when no frame sent before this one still waits.
        bool hasTurn() const;

    private:
        RenderTurns& turns_;
        std::uint64_t number_;
    };

private:
    mutable std::mutex mutex_;
    std::uint64_t next_ = 0;
    std::set<std::uint64_t> inFlight_;
};

}  // namespace Pentimor::Plugins
