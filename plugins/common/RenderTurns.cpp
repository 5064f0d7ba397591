/*
 * Numbers each frame under the shared mutex when it is sent, so the smallest number still in the
 * set is the oldest unanswered frame: the one whose turn it is.
 */
#include "plugins/common/RenderTurns.h"

namespace Pentimor::Plugins {

RenderTurns::Frame::Frame(RenderTurns& turns)
    : turns_(turns)
{
    std::set<std::uint64_t> one {0};
    node_ = one.extract(one.begin());
}

RenderTurns::Frame::~Frame()
{
    const std::lock_guard<std::mutex> lock(turns_.mutex_);
    // An unsent frame never entered the set; erasing a sent one passes the turn on.
    if (sent_)
        turns_.inFlight_.erase(number_);
}

void RenderTurns::Frame::sent() noexcept
{
    const std::lock_guard<std::mutex> lock(turns_.mutex_);
    number_ = turns_.next_++;
    node_.value() = number_;
    turns_.inFlight_.insert(std::move(node_));
    sent_ = true;
}

bool RenderTurns::Frame::hasTurn() const
{
    const std::lock_guard<std::mutex> lock(turns_.mutex_);
    return sent_ && *turns_.inFlight_.begin() == number_;
}

}  // namespace Pentimor::Plugins
