#pragma once

#include <sys/types.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace Pentimor::HostSupport {

// The number of a field of /proc/<pid>/status, such as "Threads" or "VmHWM"
// (the peak resident memory, in KiB); none when the process or the field is
// gone.
std::optional<long long> processStatusField(pid_t pid, const std::string& field);

// Samples a process's thread count on a thread of its own from construction
// until stop(); the most it saw. Samples miss short peaks, never invent them.
class ThreadCountSampler {
public:
    explicit ThreadCountSampler(pid_t pid);
    ~ThreadCountSampler();
    ThreadCountSampler(const ThreadCountSampler&) = delete;
    ThreadCountSampler& operator=(const ThreadCountSampler&) = delete;

    // Stops sampling; the most threads seen.
    long long stop();

private:
    std::atomic<bool> m_stop {false};
    std::atomic<long long> m_most {0};
    std::thread m_thread;
};

}  // namespace Pentimor::HostSupport
