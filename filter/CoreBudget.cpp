#include "filter/CoreBudget.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace Pentimor::Filter {

namespace {

// Cores held by filter threads of this process: the one shared count that
// lets concurrent calls see each other.
std::atomic<int> &coresInUse()
{
    static std::atomic<int> inUse{0};
    return inUse;
}

int countUsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
    const int cores = usableCores();
    std::atomic<int> &inUse = coresInUse();
    int used = inUse.load(std::memory_order_relaxed);
    int granted = 0;
    do {
        granted = std::clamp(cores - used, 0, wanted);
        if (granted == 0)
            return;
    } while (!inUse.compare_exchange_weak(used, used + granted, std::memory_order_relaxed));
    m_count = granted;
}

CoreLease CoreLease::forCallingThread()
{
    coresInUse().fetch_add(1, std::memory_order_relaxed);
    return CoreLease(Granted{1});
}

CoreLease::CoreLease(CoreLease &&other) noexcept : m_count(other.m_count)
{
    other.m_count = 0;
}

CoreLease::~CoreLease()
{
    if (m_count > 0)
        coresInUse().fetch_sub(m_count, std::memory_order_relaxed);
}

} // namespace Pentimor::Filter
