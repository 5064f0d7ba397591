/*
 * Hands a dialog request from one thread to another through one mutex, one condition variable and
 * three flags. The waiter raises requested, the server clears it and sets done, and closed makes
 * every later wait return at once.
 */
#include "service/GuiRequest.h"

namespace Pentimor {

namespace {

void markDone(GuiRequest& request)
{
    request.done = true;
    request.wake.notify_one();
}

}  // namespace

GuiRequest& guiRequest()
{
    static GuiRequest request;
    return request;
}

void waitForGuiDialog(GuiRequest& request)
{
    std::unique_lock<std::mutex> lock(request.mutex);
    if (request.closed)
        return;
    request.requested = true;
    request.done = false;
    // The predicate guards against spurious wakeups, and done is cleared afterwards for the next
    // request.
    request.wake.wait(lock, [&request] { return request.done; });
    request.done = false;
}

bool serveGuiRequest(GuiRequest& request, const std::function<void()>& show)
{
    std::lock_guard<std::mutex> lock(request.mutex);
    if (!request.requested)
        return false;
    request.requested = false;
    try {
        show();
    } catch (...) {
        // Marking done before rethrowing keeps the waiter from blocking forever when show throws.
        markDone(request);
        throw;
    }
    markDone(request);
    return true;
}

void releasePendingGuiRequest(GuiRequest& request)
{
    std::lock_guard<std::mutex> lock(request.mutex);
    request.closed = true;
    if (!request.requested)
        return;
    request.requested = false;
    markDone(request);
}

}  // namespace Pentimor
