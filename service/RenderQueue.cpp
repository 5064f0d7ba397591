/*
 * push queues a request under the mutex and starts a detached render thread while fewer than
 * maxWorkers_ run. Each thread loops in work, taking requests through takeNext until none waits;
 * it then decrements workers_ and wakes the destructor. workers_, waiting_ and waitingBytes_ are
 * shared and only touched under mutex_.
 */
#include "service/RenderQueue.h"

#include "filter/CoreBudget.h"
#include "service/RenderThreads.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace Pentimor {

using Orvel::VRPC::Message;

RenderQueue::RenderQueue(Paint paint, int maxWorkers, Bounds bounds)
    : paint_(std::move(paint))
    , maxWorkers_(std::max(1, maxWorkers))
    , bounds_(bounds)
{
}

RenderQueue::~RenderQueue()
{
    std::unique_lock<std::mutex> lock(mutex_);
    workerEnded_.wait(lock, [this] { return workers_ == 0; });
}

void RenderQueue::push(std::unique_ptr<Message> request)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t bytes = request->payload.size();
    // With 512 MiB allowed and 200 MiB waiting, a 400 MiB request is refused, but an empty queue
    // takes it.
    if (!waiting_.empty() && (waiting_.size() >= bounds_.requests || waitingBytes_ + bytes > bounds_.bytes))
        throw std::runtime_error("the render queue is full (" + std::to_string(waiting_.size()) + " requests of "
                                 + std::to_string(waitingBytes_) + " bytes wait)");
    waiting_.push_back(std::move(request));
    waitingBytes_ += bytes;
    if (workers_ >= maxWorkers_)
        return;
    try {
        std::thread([this, live = LiveRenderThread()] { work(); }).detach();
        // Counted while still holding the lock, so the new thread cannot reach takeNext and
        // decrement before this.
        ++workers_;
    } catch (...) {
        // A running render thread takes the request in its turn; without one
        // it would wait for ever.
        if (workers_ == 0) {
            waitingBytes_ -= waiting_.back()->payload.size();
            waiting_.pop_back();
            throw;
        }
    }
}

void RenderQueue::work()
{
    for (;;) {
        // A core is taken before each request and released at the end of each turn.
        const Filter::CallingThreadCore core;
        std::unique_ptr<Message> request = takeNext();
        if (!request)
            return;
        paint_(std::move(request));
    }
}

std::unique_ptr<Message> RenderQueue::takeNext()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_.empty()) {
        // The decrement happens under the same lock as the emptiness check, so a later push sees
        // one worker fewer and starts a thread.
        --workers_;
        workerEnded_.notify_all();
        return nullptr;
    }
    std::unique_ptr<Message> next = std::move(waiting_.front());
    waiting_.pop_front();
    waitingBytes_ -= next->payload.size();
    return next;
}

}  // namespace Pentimor
