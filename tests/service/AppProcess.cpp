/*
 * Helpers for tests that run other programs: they find the bundled application's executable, start
 * children through posix_spawn with standard output and error sent to files, and wait for them by
 * polling. runToEnd and startJob both use startWithOutput. They differ in whether the child gets a
 * process group of its own and whether the call waits for the child to end. waitForExit rests on
 * waitUntil, which polls every 20 ms up to a deadline.
 */
#include "AppProcess.h"

#include "VRPC/Bundle.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace Pentimor::RenderFrame;

// This process's environment is passed to each child, so variables set through the test
// environment reach it.
extern char** environ;

namespace Pentimor::Test {

namespace {

constexpr auto kPollPeriod = std::chrono::milliseconds(20);

int exitCodeOf(int status)
{
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string appExecutable()
{
    const auto bundle = Orvel::VRPC::Bundle::open(VMAIN_APP_BUNDLE);
    if (!bundle)
        throw std::runtime_error("no application bundle at " VMAIN_APP_BUNDLE);
    return bundle->executablePath();
}

RenderMasterOptions testMasterOptions(ScopedTestEnvironment& environment)
{
    // This is set in this process's environment, so children started later inherit it.
    environment.set("ORVEL_RPC_LOG", "1");
    return {VMAIN_APP_BUNDLE, environment.path("rpc/orvel-test"), environment.path("OrvelRPC_1.log"),
            environment.path("Orvel_1.log")};
}

namespace {

pid_t startWithOutput(const std::string& path, const std::vector<std::string>& arguments,
                      const std::string& outputFile, const std::string& errorFile, bool ownGroup)
{
    // argv points into these strings, so they must outlive the posix_spawn call.
    std::vector<char*> argv {const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // With no error file, the child keeps this process's standard error.
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        // Process group 0 makes the child lead a new group whose id is its own pid.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    }
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + path);
    return pid;
}

}  // namespace

int runToEnd(const std::string& path, const std::vector<std::string>& arguments, const std::string& outputFile,
             const std::string& errorFile)
{
    const pid_t pid = startWithOutput(path, arguments, outputFile, errorFile, false);
    const std::optional<int> code = waitForExit(pid);
    // If the child still runs at the deadline, it is killed and reaped so that no zombie remains.
    if (!code) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return *code;
}

pid_t startJob(const std::string& path, const std::vector<std::string>& arguments, const std::string& outputFile,
               const std::string& errorFile)
{
    return startWithOutput(path, arguments, outputFile, errorFile, true);
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool applicationEndedWithFinishLine(const std::string& thunkLog)
{
    // Both processes write the log: the master's own teardown lines may follow
    // the application's last one, so only the application's lines count.
    const std::string applicationTag = "[S]: ";
    const std::string finish = "[VMain] Finish";
    std::istringstream lines(thunkLog);
    std::string line;
    std::string lastApplicationLine;
    while (std::getline(lines, line)) {
        // Example: given "[S]: [VMain] Finish" followed by "[M]: teardown", only the first line
        // counts, so the answer is true.
        if (line.compare(0, applicationTag.size(), applicationTag) == 0)
            lastApplicationLine = line.substr(applicationTag.size());
    }
    return lastApplicationLine == finish;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        // The condition gets one last check at the deadline, so a state reached during the final
        // sleep still counts.
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(kPollPeriod);
    }
    return true;
}

std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds deadline)
{
    std::optional<int> code;
    waitUntil(
        [&] {
            int status = 0;
            // waitpid with WNOHANG returns 0 while the child runs and -1 on error; both keep the
            // polling going until the deadline.
            if (waitpid(pid, &status, WNOHANG) != pid)
                return false;
            code = exitCodeOf(status);
            return true;
        },
        deadline);
    return code;
}

}  // namespace Pentimor::Test
