#include "plugins/common/RenderTurns.h"

namespace Pentimor::Plugins {

RenderTurns::Frame::Frame(RenderTurns& turns)
    : turns_(turns)
{
    const std::lock_guard<std::mutex> lock(turns_.mutex_);
    number_ = turns_.next_++;
    turns_.inFlight_.insert(number_);
}

RenderTurns::Frame::~Frame()
{
    const std::lock_guard<std::mutex> lock(turns_.mutex_);
    turns_.inFlight_.erase(number_);
}

bool RenderTurns::Frame::hasTurn() const
{
    const std::lock_guard<std::mutex> lock(turns_.mutex_);
    return *turns_.inFlight_.begin() == number_;
}

}  // namespace Pentimor::Plugins
