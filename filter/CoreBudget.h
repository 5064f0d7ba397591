#pragma once

namespace Pentimor::Filter {

// The cores this process may run on (its affinity mask), at least 1.
int usableCores();

// A share of the cores the filter's threads may use, counted across every
// filter call of the process. A call holds one core for its own thread; a
// stage that runs on further threads leases the cores free at its start and
// gives them back at its end. Frames painted at once thus share the cores
// instead of each starting a thread per core. Leases are move-only.
class CoreLease
{
public:
    // Leases up to wanted cores; fewer, or none, when others hold them.
    explicit CoreLease(int wanted);

    // The core of the calling thread: counted even when every core is taken,
    // so that later leases see it in use.
    static CoreLease forCallingThread();

    CoreLease(CoreLease &&other) noexcept;
    CoreLease &operator=(CoreLease &&) = delete;
    CoreLease(const CoreLease &) = delete;
    CoreLease &operator=(const CoreLease &) = delete;
    ~CoreLease();

    int count() const { return m_count; }

private:
    struct Granted
    {
        int count;
    };
    explicit CoreLease(Granted granted) : m_count(granted.count) {}

    int m_count = 0;
};

} // namespace Pentimor::Filter
