#pragma once

#include <chrono>

namespace Pentimor {

// Counts one live render thread from its construction to its destruction, so
// that at exit the application can wait for its render threads before it
// destroys what they use. Move-only; a moved-from object counts nothing.
class LiveRenderThread {
public:
    LiveRenderThread();
    ~LiveRenderThread();
    LiveRenderThread(LiveRenderThread&& other) noexcept;
    LiveRenderThread(const LiveRenderThread&) = delete;
    LiveRenderThread& operator=(const LiveRenderThread&) = delete;
    LiveRenderThread& operator=(LiveRenderThread&&) = delete;

private:
    bool counted_ = true;
};

// The number of render threads that have not ended yet.
int liveRenderThreads();

// Waits until no render thread is live, at most `timeout`; true when none is.
bool waitForRenderThreads(std::chrono::milliseconds timeout);

}  // namespace Pentimor
