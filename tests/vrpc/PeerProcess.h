#pragma once

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pentimor::Test {

// When set, the peer's plug-in log goes to the file it names.
constexpr const char* kPeerLogVariable = "PENTIMOR_PEER_LOG";

// A running tools/vrpc-peer. Its standard output and error come back as lines;
// its standard input stays open until closeInput(). A peer still running at
// the end is killed and reaped.
class PeerProcess {
public:
    // Environment changes for the peer: a value sets a variable, nullopt removes it.
    using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

    explicit PeerProcess(const std::vector<std::string>& arguments, const EnvironmentChanges& environment = {});
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;
    ~PeerProcess();

    pid_t pid() const { return pid_; }

    // The next line of output, or nullopt at its end or after `patience`.
    std::optional<std::string> readLine(std::chrono::seconds patience = std::chrono::seconds(30));
    // Reads lines until one equals `line`; false when the output ends first.
    bool waitForLine(const std::string& line, std::chrono::seconds patience = std::chrono::seconds(30));
    // All output up to its end.
    std::string readRest();

    // Writes one line to the peer's standard input.
    void writeLine(const std::string& line);
    void closeInput();
    // SIGKILL, or any other signal.
    void kill(int signal = SIGKILL);
    // Reaps the process; its exit status, or 128 + the signal that ended it.
    int wait();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    bool reaped_ = false;
};

// Polls `condition` every 10 ms; false when it does not hold within `limit`
// (a guard against hangs, far above any expected time).
template <typename Condition>
bool eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30));

}  // namespace Pentimor::Test

#include <thread>

template <typename Condition>
bool Pentimor::Test::eventually(Condition condition, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
