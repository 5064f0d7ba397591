#pragma once

#include "VRPC/Message.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Pentimor {

// How much may wait in a RenderQueue: a request beyond either bound is
// refused, but one is always taken when none waits. By default 4096 requests
// holding 512 MiB of payload together (three requests of the largest size);
// the render application allows half the machine's memory (vrpc_renderer).
struct RenderQueueBounds {
    std::size_t requests = 4096;
    std::size_t bytes = std::size_t(512) << 20;
};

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

    using Bounds = RenderQueueBounds;

    RenderQueue(Paint paint, int maxWorkers, Bounds bounds = Bounds());
    // Waits for the render threads to end.
    ~RenderQueue();
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    // Queues a request. Throws when it cannot be queued (the queue is full,
    // or no render thread runs and none can be started); the request is then
    // dropped unanswered, for the caller to answer.
    void push(std::unique_ptr<Orvel::VRPC::Message> request);

private:
    void work();
    // The oldest waiting request; null, and one render thread fewer, when none waits.
    std::unique_ptr<Orvel::VRPC::Message> takeNext();

    const Paint paint_;
    const int maxWorkers_;
    const Bounds bounds_;
    std::mutex mutex_;
    std::condition_variable workerEnded_;
    std::deque<std::unique_ptr<Orvel::VRPC::Message>> waiting_;
    std::size_t waitingBytes_ = 0;
    int workers_ = 0;
};

}  // namespace Pentimor
