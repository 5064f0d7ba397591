/*
 * Finds this process's live children by scanning /proc and kills them. runningChildren matches
 * each process's PPid line against this process. waitUntilEnded polls waitid with WNOWAIT, so a
 * child that ends is left unreaped for whatever waits on it. killChildren sends SIGKILL to each
 * child and waits for it within the limit.
 */
#include "tools/host-support/ChildProcesses.h"

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace Pentimor::HostSupport {

namespace {

constexpr std::chrono::milliseconds kPollInterval {5};

std::string statusText(const std::filesystem::path& process)
{
    // If the process ended between listing and reading, the file fails to open and the text is
    // empty, so the process is not matched.
    std::ifstream file(process / "status");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::vector<pid_t> runningChildren()
{
    std::vector<pid_t> children;
    // The surrounding newline and tab make the match exact, so parent 12 does not match
    // "PPid:\t123".
    const std::string parent = "\nPPid:\t" + std::to_string(getpid()) + "\n";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only numeric entries are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string status = statusText(entry.path());
        // Zombies are skipped because they have already ended.
        if (status.find(parent) != std::string::npos && status.find("State:\tZ") == std::string::npos)
            children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

bool waitUntilEnded(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        siginfo_t info {};
        // WNOHANG returns at once and WNOWAIT leaves the child to be reaped; info starts zeroed,
        // so si_pid stays 0 while the child still runs.
        const int result = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG);
        // Ended, or already reaped by the process that started it.
        if ((result == 0 && info.si_pid == pid) || (result < 0 && errno == ECHILD))
            return true;
        // The deadline is checked after one poll, so a limit of 0 still checks once.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool killChildren(std::chrono::milliseconds limit)
{
    bool ended = true;
    for (const pid_t child : runningChildren()) {
        kill(child, SIGKILL);
        // The wait comes before && so every child is waited for, even after one fails.
        ended = waitUntilEnded(child, limit) && ended;
    }
    return ended;
}

}  // namespace Pentimor::HostSupport
