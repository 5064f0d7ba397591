#pragma once

#include "VRPC/RequestTurn.h"

#include <cstdint>
#include <mutex>
#include <set>

namespace Pentimor::Plugins {

// The render requests of one connection that wait for their answers, in the
// order they went into the channel. The render application paints frames in
// that order, several at once, so a frame behind others waits for them before
// its own painting: only the oldest frame in flight spends its time bound,
// and each frame's turn comes when every frame sent before it has been
// answered. Thread-safe.
class RenderTurns {
public:
    // One frame from construction to destruction: in flight from sent() on.
    class Frame final : public Orvel::VRPC::RequestTurn {
    public:
        explicit Frame(RenderTurns& turns);
        ~Frame() override;
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        void sent() noexcept override;
        // True when the frame is in flight and no frame sent before it still waits.
        bool hasTurn() const override;

    private:
        RenderTurns& turns_;
        // Made at construction, so that sent() allocates nothing.
        std::set<std::uint64_t>::node_type node_;
        bool sent_ = false;
        std::uint64_t number_ = 0;
    };

private:
    mutable std::mutex mutex_;
    std::uint64_t next_ = 0;
    std::set<std::uint64_t> inFlight_;
};

}  // namespace Pentimor::Plugins
