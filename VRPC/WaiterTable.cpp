/*
 * Keeps the outstanding synchronous sends in a map from token to shared waiter, guarded by mutex_.
 * Each method holds the table lock only while it touches the map and takes a waiter's own lock
 * only after releasing the table lock.
 */
#include "VRPC/WaiterTable.h"

#include <vector>

namespace Orvel::VRPC {

std::shared_ptr<Waiter> WaiterTable::add()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Pre-increment: the first token is 1, so 0 is never handed out.
    auto waiter = std::make_shared<Waiter>(++lastToken_);
    waiters_.emplace(waiter->token, waiter);
    return waiter;
}

void WaiterTable::remove(std::uint64_t token)
{
    std::lock_guard<std::mutex> lock(mutex_);
    waiters_.erase(token);
}

std::shared_ptr<Waiter> WaiterTable::find(std::uint64_t token)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = waiters_.find(token);
    return found == waiters_.end() ? nullptr : found->second;
}

bool WaiterTable::deliver(std::uint64_t token, Message& message)
{
    // The table's lock is released before the waiter's is taken.
    const std::shared_ptr<Waiter> waiter = find(token);
    if (!waiter)
        return false;
    std::lock_guard<std::mutex> lock(waiter->mutex);
    // A second reply for the same token is refused, and the first one is kept.
    if (waiter->done)
        return false;
    waiter->reply = std::move(message);
    waiter->done = true;
    waiter->replied.notify_all();
    return true;
}

void WaiterTable::wakeAll()
{
    std::vector<std::shared_ptr<Waiter>> waiting;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& entry : waiters_)
            waiting.push_back(entry.second);
    }
    for (const auto& waiter : waiting) {
        // Notifying under the waiter's mutex means a sender that has checked the state but not yet
        // begun waiting cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(waiter->mutex);
        waiter->replied.notify_all();
    }
}

}  // namespace Orvel::VRPC
