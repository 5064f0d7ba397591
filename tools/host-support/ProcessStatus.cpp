/*
 * Reads numeric fields of /proc/<pid>/status. ThreadCountSampler polls the Threads field every 2
 * ms on its own thread and keeps the largest value in an atomic until stop() joins that thread.
 */
#include "tools/host-support/ProcessStatus.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>

namespace Pentimor::HostSupport {

std::optional<long long> processStatusField(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string label = field + ":";
    std::string name;
    // A missing file leaves the stream failed, so the loop never runs and the result is none.
    while (status >> name) {
        if (name == label) {
            long long value = 0;
            if (status >> value)
                return value;
            return std::nullopt;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

ThreadCountSampler::ThreadCountSampler(pid_t pid)
    : m_thread([this, pid] {
        while (!m_stop) {
            // A process that is gone counts as 0 threads, which never raises the maximum.
            const long long threads = processStatusField(pid, "Threads").value_or(0);
            // Only this thread writes m_most, so this separate load and store cannot lose a larger
            // value.
            m_most = std::max(m_most.load(), threads);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    })
{
}

ThreadCountSampler::~ThreadCountSampler()
{
    stop();
}

long long ThreadCountSampler::stop()
{
    m_stop = true;
    // The joinable check lets stop() run twice; the destructor's call after an explicit stop
    // returns the same maximum.
    if (m_thread.joinable())
        m_thread.join();
    return m_most;
}

}  // namespace Pentimor::HostSupport
