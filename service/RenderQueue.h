#pragma once

#include "VRPC/Message.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Pentimor {

// Render requests in turn for the cores. A request waits here holding only
// itself; at most `maxWorkers` render threads take the oldest waiting request
// each, one at a time, once a core of the filter's budget is theirs
// (Filter::CallingThreadCore), and paint it. So no more frames paint at once
// than the budget has cores, and the filter's own threads share what the
// frames leave free. Render threads start as requests come, up to the limit,
// and end when no request waits; each is counted as a live render thread.
class RenderQueue {
public:
    // `paint` paints and answers one request; it must not throw.
    using Paint = std::function<void(std::unique_ptr<Orvel::VRPC::Message>)>;

    RenderQueue(Paint paint, int maxWorkers);
    // Waits for the render threads to end.
    ~RenderQueue();
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    // Queues a request. Throws when it cannot be queued, or when no render
    // thread runs and none can be started; the request is then dropped
    // unanswered, for the caller to answer.
    void push(std::unique_ptr<Orvel::VRPC::Message> request);

private:
    void work();
    // The oldest waiting request; null, and one render thread fewer, when none waits.
    std::unique_ptr<Orvel::VRPC::Message> takeNext();

    const Paint paint_;
    const int maxWorkers_;
    std::mutex mutex_;
    std::condition_variable workerEnded_;
    std::deque<std::unique_ptr<Orvel::VRPC::Message>> waiting_;
    int workers_ = 0;
};

}  // namespace Pentimor
