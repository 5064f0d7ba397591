/*
 * Reaps released children on one background thread so they leave no zombies. add() queues a pid
 * under mutex_ and starts the thread when none runs. run() polls each pid with a non-blocking
 * waitpid every 100 ms and ends when the list is empty. The static instance's destructor stops and
 * joins the thread.
 */
#include "VRPC/ChildReaper.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvel::VRPC {
namespace {

constexpr std::chrono::milliseconds kPollPeriod {100};

// True once the child has ended and was reaped (here or by someone else).
bool reaped(pid_t pid)
{
    pid_t result;
    do
        result = ::waitpid(pid, nullptr, WNOHANG);
    while (result < 0 && errno == EINTR);
    // 0 means the child still runs. A reaped pid, or an error such as ECHILD when another waiter
    // took it, drops the pid from the list.
    return result != 0;
}

class ChildReaper {
public:
    ChildReaper() = default;
    ChildReaper(const ChildReaper&) = delete;
    ChildReaper& operator=(const ChildReaper&) = delete;

    ~ChildReaper()
    {
        std::lock_guard<std::mutex> start(startMutex_);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    void add(pid_t pid)
    {
        std::lock_guard<std::mutex> start(startMutex_);
        std::unique_lock<std::mutex> lock(mutex_);
        children_.push_back(pid);
        if (running_)
            return;
        // A thread that found nothing left has ended or is about to.
        lock.unlock();
        // running_ is false only after run() set it on its way out, so this join waits just for
        // that return.
        if (thread_.joinable())
            thread_.join();
        lock.lock();
        running_ = true;
        thread_ = std::thread(&ChildReaper::run, this);
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stopping_ && !children_.empty()) {
            children_.erase(std::remove_if(children_.begin(), children_.end(), reaped), children_.end());
            if (!children_.empty())
                wake_.wait_for(lock, kPollPeriod, [this] { return stopping_; });
        }
        running_ = false;
    }

    std::mutex startMutex_;  // one caller at a time joins or starts the thread
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<pid_t> children_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

ChildReaper& reaper()
{
    static ChildReaper instance;
    return instance;
}

}  // namespace

void reapWhenEnded(pid_t pid)
{
    // A pid of 0 or below would make waitpid wait for any child, so such pids are ignored.
    if (pid > 0)
        reaper().add(pid);
}

}  // namespace Orvel::VRPC
