// Speed of a VRPC connection between this process (Master) and a vrpc-peer
// Slave process that answers like the render application:
//   - empty round trip, p50 and p99, hot and after 20 ms of idleness;
//   - a 1920x1080 and a 3840x2160 frame through a synchronous request and its
//     reply, against one memcpy of the same number of bytes in the same run;
//   - processor time of both processes while the connection idles for 10 s.
// The channel folder is the usual one (ORVEL_RPC_DIR, TMPDIR, ...).
#include "VRPC/Broker.h"
#include "VRPC/PayloadLayouts.h"
#include "VRPC/SharedName.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Orvel::VRPC;
using Clock = std::chrono::steady_clock;

namespace {

// Counts and pauses for each measurement: 20000 back-to-back empty round trips, 200 with a 20 ms
// sleep before each, 30 timed frames per size, 500 bytes of values text per render request, and 10
// s of idle connection.
constexpr int kHotRoundTrips = 20000;
constexpr int kIdleRoundTrips = 200;
constexpr auto kIdlePause = std::chrono::milliseconds(20);
constexpr int kFrameRuns = 30;
constexpr int kValuesTextBytes = 500;
constexpr auto kIdleConnection = std::chrono::seconds(10);

double microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Takes values by value so that sorting leaves the caller's samples alone; the index is truncated,
// e.g. 200 samples at 0.99 give index 197 and at 0.5 give index 99.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// The Slave: a vrpc-peer answering like the render application, its output discarded.
class SlaveProcess {
public:
    explicit SlaveProcess(const std::string& basename)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The Slave's standard output goes to /dev/null so that its printing does not mix with the
        // table.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::string program = VRPC_PEER, mode = "slave", name = basename, behaviour = "echo";
        // The strings are held in locals because posix_spawn wants non-const char pointers; the
        // Slave is started with the arguments "slave", the channel basename and "echo".
        char* argv[] = {program.data(), mode.data(), name.data(), behaviour.data(), nullptr};
        const int error = ::posix_spawn(&pid_, VRPC_PEER, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + program);
    }
    SlaveProcess(const SlaveProcess&) = delete;
    SlaveProcess& operator=(const SlaveProcess&) = delete;
    // The Slave ends with its connection; one that does not is killed.
    ~SlaveProcess()
    {
        int status = 0;
        // Polls every 10 ms for up to 500 tries (about 5 s) for the Slave to exit by itself after
        // the quit message or the broker's end.
        for (int wait = 0; wait < 500 && ::waitpid(pid_, &status, WNOHANG) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }

    // User plus system time so far.
    std::chrono::duration<double> processorTime() const
    {
        std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Parsing starts after the last ')' so that a command name containing spaces or
        // parentheses cannot shift the fields; skipping ") " makes the first field read the
        // process state, field 3.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int index = 3; fields >> field; ++index) {
            // Fields 14 and 15 of the stat file are the user and system times in clock ticks,
            // turned into seconds by dividing by _SC_CLK_TCK.
            if (index == 14 || index == 15)
                ticks += std::stod(field);
        }
        return std::chrono::duration<double>(ticks / static_cast<double>(::sysconf(_SC_CLK_TCK)));
    }

private:
    pid_t pid_ = -1;
};

std::chrono::duration<double> ownProcessorTime()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds are added as separate durations, so a microsecond sum above one
    // million still carries correctly.
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

Clock::duration roundTrip(BrokerHolder& master, std::int32_t type, const std::vector<char>& request,
                          Message& reply)
{
    // The measured time covers sending the request and waiting for the Slave's reply.
    const auto start = Clock::now();
    send_message_sync(&master, type, 0, request.data(), static_cast<std::int32_t>(request.size()), reply, 0);
    return Clock::now() - start;
}

void emptyRoundTrips(BrokerHolder& master, const char* label, int count, Clock::duration pause)
{
    std::vector<double> times;
    Message reply;
    for (int run = 0; run < count; ++run) {
        if (pause.count() > 0)
            std::this_thread::sleep_for(pause);
        // An empty M2S_DoDialog request must be answered with S2M_Ok; any other reply type stops
        // the whole run.
        times.push_back(microseconds(roundTrip(master, M2S_DoDialog, {}, reply)));
        if (reply.type != S2M_Ok)
            throw std::runtime_error("no answer to an empty request");
    }
    std::printf("empty round trip, %-22s p50 %8.1f us   p99 %8.1f us   (%d runs)\n", label, percentile(times, 0.5),
                percentile(times, 0.99), count);
}

std::vector<char> renderRequest(int width, int height)
{
    RenderRequestHeader header {};
    header.width = width;
    header.height = height;
    header.textLength = kValuesTextBytes;
    header.bytesPerChannel = 1;
    // Header, then the values text, then four bytes per pixel; 1920x1080 gives 8294400 pixel bytes
    // plus 500 plus the header size.
    std::vector<char> request(sizeof header + kValuesTextBytes + std::size_t(width) * std::size_t(height) * 4);
    std::memcpy(request.data(), &header, sizeof header);
    std::fill(request.begin() + sizeof header, request.end(), 'v');
    return request;
}

double medianMemcpy(std::size_t bytes)
{
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes, 0);
    std::vector<double> times;
    for (int run = 0; run < kFrameRuns; ++run) {
        const auto start = Clock::now();
        std::memcpy(target.data(), source.data(), bytes);
        times.push_back(microseconds(Clock::now() - start));
        // Each run feeds one byte of the copied target back into the source, so every copy's
        // result is used and the source differs from run to run.
        source[static_cast<std::size_t>(run)] = target[bytes - 1 - static_cast<std::size_t>(run)];
    }
    return percentile(times, 0.5);
}

void frame(BrokerHolder& master, int width, int height)
{
    const std::vector<char> request = renderRequest(width, height);
    Message reply;
    std::vector<double> times;
    // Three extra runs are made and dropped, leaving kFrameRuns timed samples.
    for (int run = 0; run < kFrameRuns + 3; ++run) {
        const double time = microseconds(roundTrip(master, M2S_Render, request, reply));
        if (run >= 3)  // the first runs bring the pages in
            times.push_back(time);
        if (reply.type != S2M_Rendered)
            throw std::runtime_error("no answer to a render request");
    }
    // The memcpy reference copies the bytes of request and reply together, the bytes the round
    // trip moves.
    const std::size_t bytes = request.size() + reply.payload.size();
    const double roundTripTime = percentile(times, 0.5);
    const double copyTime = medianMemcpy(bytes);
    std::printf("frame %4dx%-4d request %9zu + reply %9zu bytes: round trip p50 %8.0f us, memcpy %7.0f us, "
                "ratio %.2f\n",
                width, height, request.size(), reply.payload.size(), roundTripTime, copyTime,
                roundTripTime / copyTime);
}

void idleConnection(const SlaveProcess& slave)
{
    const auto masterBefore = ownProcessorTime();
    const auto slaveBefore = slave.processorTime();
    std::this_thread::sleep_for(kIdleConnection);
    const double seconds = std::chrono::duration<double>(kIdleConnection).count();
    // Processor seconds over wall seconds as a percentage of one core, e.g. 0.05 s used in 10 s
    // gives 0.5 %.
    const double masterShare = (ownProcessorTime() - masterBefore).count() / seconds * 100;
    const double slaveShare = (slave.processorTime() - slaveBefore).count() / seconds * 100;
    std::printf("idle connection over %.0f s: Master %.3f %%, Slave %.3f %% of one core\n", seconds, masterShare,
                slaveShare);
}

}  // namespace

int main()
{
    try {
        const std::string basename = sharedName();
        std::printf("channel files: %s_m2s, %s_s2m\n", basename.c_str(), basename.c_str());
        BrokerHolder master;
        // The broker is created as the Master, with a handler that ignores unsolicited messages,
        // before the Slave is started on the same basename.
        createBroker(&master, basename, true, [](Message&) {});
        SlaveProcess slave(basename);
        const std::int32_t pid = static_cast<std::int32_t>(::getpid());
        Message started;
        // The handshake carries this process's id; every measurement needs the S2M_Started reply
        // first.
        send_message_sync(&master, M2S_Handshake, 0, &pid, sizeof pid, started, 30);
        if (started.type != S2M_Started)
            throw std::runtime_error("handshake failed");

        emptyRoundTrips(master, "hot:", kHotRoundTrips, Clock::duration::zero());
        emptyRoundTrips(master, "after 20 ms idle:", kIdleRoundTrips, kIdlePause);
        frame(master, 1920, 1080);
        frame(master, 3840, 2160);
        idleConnection(slave);

        // The quit message lets the Slave end by itself, so the SlaveProcess destructor at the end
        // of this scope normally does not need to kill it.
        send_message_async(&master, M2S_Quit, 0, nullptr, 0);
        destroyBroker(&master);
        // The name's reservation file is of no use once this process ends.
        std::remove(basename.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vrpc_bench: %s\n", error.what());
        return 1;
    }
}
