/*
 * Keeps one process-wide count of live render threads under a single mutex. Each counting
 * LiveRenderThread adds one when it is built, and takes one off and wakes every waiter when it is
 * destroyed. liveRenderThreads reads the count, and waitForRenderThreads blocks on the condition
 * variable until the count reaches zero or the timeout passes.
 */
#include "service/RenderThreads.h"

#include <condition_variable>
#include <mutex>

namespace Pentimor {

namespace {

struct RenderThreadCount {
    std::mutex mutex;
    std::condition_variable ended;
    int live = 0;
};

// Never destroyed: a detached render thread may still be finishing while the
// process runs its exit-time destructors.
RenderThreadCount& renderThreadCount()
{
    static RenderThreadCount* const count = new RenderThreadCount;
    return *count;
}

}  // namespace

LiveRenderThread::LiveRenderThread()
{
    RenderThreadCount& count = renderThreadCount();
    std::lock_guard<std::mutex> lock(count.mutex);
    ++count.live;
}

LiveRenderThread::LiveRenderThread(LiveRenderThread&& other) noexcept
{
    // The new object starts counted through the member's initializer while the source stops
    // counting, so the move hands over the one count instead of adding a second.
    other.counted_ = false;
}

LiveRenderThread::~LiveRenderThread()
{
    if (!counted_)
        return;
    RenderThreadCount& count = renderThreadCount();
    std::lock_guard<std::mutex> lock(count.mutex);
    --count.live;
    count.ended.notify_all();
}

int liveRenderThreads()
{
    RenderThreadCount& count = renderThreadCount();
    std::lock_guard<std::mutex> lock(count.mutex);
    return count.live;
}

bool waitForRenderThreads(std::chrono::milliseconds timeout)
{
    RenderThreadCount& count = renderThreadCount();
    std::unique_lock<std::mutex> lock(count.mutex);
    // The predicate is checked before any wait, so with no live thread this returns true at once,
    // even with a zero timeout.
    return count.ended.wait_for(lock, timeout, [&count] { return count.live == 0; });
}

}  // namespace Pentimor
