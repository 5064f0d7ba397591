#include "filter/CoreBudget.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Pentimor::Filter {

namespace {

// The one shared count that lets concurrent calls see each other: the cores
// held by filter threads of this process and the threads waiting for one.
struct Budget
{
    std::mutex mutex;
    std::condition_variable coreFreed;
    int inUse = 0;
    int waiting = 0;
};

// Never destroyed: a detached thread may still hold a core while the process
// runs its exit-time destructors.
Budget &budget()
{
    static Budget *const shared = new Budget;
    return *shared;
}

// Set while the calling thread holds its core through a CallingThreadCore.
thread_local bool t_holdsCore = false;

int countUsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void giveBack(int count)
{
    Budget &shared = budget();
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.inUse -= count;
    }
    shared.coreFreed.notify_all();
}

} // namespace

int usableCores()
{
    static const int cores = countUsableCores();
    return cores;
}

CoreLease::CoreLease(int wanted)
{
    if (wanted <= 0)
        return;
    Budget &shared = budget();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    m_count = std::clamp(usableCores() - shared.inUse - shared.waiting, 0, wanted);
    shared.inUse += m_count;
}

CoreLease CoreLease::forCallingThread()
{
    if (t_holdsCore)
        return CoreLease(Granted{0});
    Budget &shared = budget();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    ++shared.inUse;
    return CoreLease(Granted{1});
}

CoreLease::CoreLease(CoreLease &&other) noexcept : m_count(other.m_count)
{
    other.m_count = 0;
}

CoreLease::~CoreLease()
{
    if (m_count > 0)
        giveBack(m_count);
}

CallingThreadCore::CallingThreadCore()
{
    Budget &shared = budget();
    std::unique_lock<std::mutex> lock(shared.mutex);
    ++shared.waiting;
    shared.coreFreed.wait(lock, [&shared] { return shared.inUse < usableCores(); });
    --shared.waiting;
    ++shared.inUse;
    t_holdsCore = true;
}

CallingThreadCore::~CallingThreadCore()
{
    t_holdsCore = false;
    giveBack(1);
}

} // namespace Pentimor::Filter
