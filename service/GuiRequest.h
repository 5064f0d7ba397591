#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace Pentimor {

// The hand-over through which the receiver thread asks the main thread to
// show the About box and waits until it was closed.
struct GuiRequest {
    std::mutex mutex;
    std::condition_variable wake;
    bool requested = false;
    bool done = false;
    bool closed = false;  // the main loop has ended: nobody serves requests any more
};

// The process's one hand-over.
GuiRequest& guiRequest();

// Receiver side: raises the request and waits until the main thread has served
// or released it; returns at once after the main loop has ended.
void waitForGuiDialog(GuiRequest& request);

// Main-thread side: when a request is pending, clears it, runs `show` (holding
// the hand-over's mutex, as the modal box is up), marks it done and wakes the
// waiter. True when a request was served.
bool serveGuiRequest(GuiRequest& request, const std::function<void()>& show);

// At the end of the main loop: marks a still pending request done without
// showing anything, so that a waiting receiver thread can finish, and lets
// every later request return at once.
void releasePendingGuiRequest(GuiRequest& request);

}  // namespace Pentimor
