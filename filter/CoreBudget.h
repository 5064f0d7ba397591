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
    // Leases up to wanted cores; fewer, or none, when others hold them or
    // threads wait for them (CallingThreadCore).
    explicit CoreLease(int wanted);

    // The core of the calling thread: counted even when every core is taken,
    // so that later leases see it in use. Counts nothing on a thread that
    // holds its core already (CallingThreadCore).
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

// The calling thread's core, waited for: the constructor blocks until a core
// of the budget is free and takes it; the destructor, on the same thread,
// gives it back. While it lives, the filter calls of this thread count their
// thread's core once, as this one. A waiting thread comes before further
// leases: those only get the cores that no waiting thread needs. For threads
// that may only start their work when a core is theirs, such as frames that
// take their turn.
class CallingThreadCore
{
public:
    CallingThreadCore();
    ~CallingThreadCore();
    CallingThreadCore(const CallingThreadCore &) = delete;
    CallingThreadCore &operator=(const CallingThreadCore &) = delete;
};

} // namespace Pentimor::Filter
