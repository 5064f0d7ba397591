#include "filter/CoreThreads.h"

#include "filter/CoreBudget.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Pentimor::Filter {

namespace {

// The tasks of one runOnCoreThreads call; it lives on the caller's stack and
// is queued until every task has been taken.
struct Batch
{
    const std::function<void(int)> *task = nullptr;
    int count = 0;
    int next = 1;    // the next task no thread has taken
    int running = 0; // tasks taken and not yet done
    std::exception_ptr error;
};

class CoreThreads
{
public:
    void run(int count, const std::function<void(int)> &task);

private:
    // Starts threads until wanted run, as far as the cores and the system
    // allow; the mutex is held.
    void startThreads(int wanted);
    // Takes the next task of the batch, which still has one; the mutex is
    // held.
    int take(Batch &batch);
    // Runs task index of the batch with the mutex released.
    void runTask(std::unique_lock<std::mutex> &lock, Batch &batch, int index);
    void work();

    std::mutex m_mutex;
    std::condition_variable m_queued;   // a batch was queued
    std::condition_variable m_finished; // a batch's last running task ended
    std::deque<Batch *> m_batches;      // batches with tasks not yet taken
    std::vector<std::thread> m_threads;
};

// Never destroyed: parked threads wait on it until the process ends.
CoreThreads &coreThreads()
{
    static CoreThreads *const shared = new CoreThreads;
    return *shared;
}

void CoreThreads::startThreads(int wanted)
{
    const int limit = std::min(wanted, usableCores() - 1);
    while (static_cast<int>(m_threads.size()) < limit) {
        try {
            m_threads.emplace_back(&CoreThreads::work, this);
        } catch (const std::system_error &) {
            return; // the threads there are, and the caller, take the tasks
        }
    }
}

int CoreThreads::take(Batch &batch)
{
    const int index = batch.next++;
    if (batch.next == batch.count)
        m_batches.erase(std::find(m_batches.begin(), m_batches.end(), &batch));
    ++batch.running;
    return index;
}

void CoreThreads::runTask(std::unique_lock<std::mutex> &lock, Batch &batch, int index)
{
    lock.unlock();
    std::exception_ptr error;
    try {
        (*batch.task)(index);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    if (error && !batch.error)
        batch.error = error;
    if (--batch.running == 0 && batch.next == batch.count)
        m_finished.notify_all();
}

void CoreThreads::run(int count, const std::function<void(int)> &task)
{
    Batch batch;
    batch.task = &task;
    batch.count = count;
    std::unique_lock<std::mutex> lock(m_mutex);
    startThreads(count - 1);
    m_batches.push_back(&batch);
    lock.unlock();
    if (count > 2)
        m_queued.notify_all();
    else
        m_queued.notify_one();

    std::exception_ptr error;
    try {
        task(0);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    while (batch.next < batch.count)
        runTask(lock, batch, take(batch));
    m_finished.wait(lock, [&batch] { return batch.running == 0; });
    if (!error)
        error = batch.error;
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

void CoreThreads::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [this] { return !m_batches.empty(); });
        Batch &batch = *m_batches.front();
        runTask(lock, batch, take(batch));
    }
}

} // namespace

void runOnCoreThreads(int count, const std::function<void(int)> &task)
{
    if (count <= 1) {
        if (count == 1)
            task(0);
        return;
    }
    coreThreads().run(count, task);
}

} // namespace Pentimor::Filter
