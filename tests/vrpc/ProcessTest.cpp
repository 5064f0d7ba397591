/*
 * Tests process queries and ChildProcess. It checks which pid values count as existing processes,
 * that a zombie does not, and how spawned children are stopped, terminated, killed and reaped with
 * their status. Some tests run VRPC_TEST_CHILD, which reports its arguments, descriptors and
 * signal state into a file named by VRPC_TEST_CHILD_REPORT. The test reads that file with
 * childReportLines.
 */
#include "ChildReport.h"

#include "VRPC/ChildProcess.h"
#include "VRPC/ProcessQueries.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

namespace {

using namespace Orvel::VRPC;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// A grace period long enough for /bin/sleep to die from SIGTERM, yet short enough that the SIGKILL
// path does not slow the tests.
constexpr auto shortGrace = 200ms;

TEST(ProcessQueryTest, OnlyPositiveIdsOfLivingProcessesExist)
{
    EXPECT_TRUE(processExists(currentPid()));
    EXPECT_EQ(processFromNumber(1234), 1234);
    // Zero, negative values and values beyond 32 bits must not exist. For example, 1 << 32 would
    // become pid 0 if it were cut to 32 bits.
    for (std::int64_t pid :
         {std::int64_t(0), std::int64_t(-1), std::int64_t(INT32_MIN), std::int64_t(1) << 32, INT64_MAX})
        EXPECT_FALSE(processExists(pid)) << pid;
}

TEST(ProcessQueryTest, AZombieIsNoLongerAProcess)
{
    std::unique_ptr<ChildProcess> child = ChildProcess::spawn("/bin/true", {});
    ASSERT_TRUE(child);
    const pid_t pid = child->processIdentifier();
    siginfo_t info {};
    // Waits for the exit without reaping, so the child stays a zombie.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
    // The /proc entry is still present, so processExists must judge more than the pid's presence.
    EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(pid)));
    EXPECT_FALSE(processExists(pid));
    // The /proc entry is gone after the next check, which shows that isRunning reaps the zombie.
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));
}

TEST(ChildProcessTest, ChildThatEndsByItselfIsReapedWithItsStatus)
{
    std::unique_ptr<ChildProcess> child = ChildProcess::spawn("/bin/sh", {"-c", "exit 3"});
    ASSERT_TRUE(child);
    // A minute of grace is far more than `exit 3` needs, so the child ends by itself and stop only
    // reaps it.
    child->stop(std::chrono::minutes(1));
    EXPECT_FALSE(child->isRunning());
    ASSERT_TRUE(child->exitStatus());
    EXPECT_TRUE(WIFEXITED(*child->exitStatus()));
    EXPECT_EQ(WEXITSTATUS(*child->exitStatus()), 3);
}

TEST(ChildProcessTest, RunningChildIsTerminatedThenReaped)
{
    std::unique_ptr<ChildProcess> child = ChildProcess::spawn("/bin/sleep", {"600"});
    ASSERT_TRUE(child);
    const pid_t pid = child->processIdentifier();
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(processExists(pid));
    // sleep dies from SIGTERM within the grace period, so the status records SIGTERM, not SIGKILL.
    child->stop(shortGrace);
    EXPECT_FALSE(child->isRunning());
    ASSERT_TRUE(child->exitStatus());
    EXPECT_TRUE(WIFSIGNALED(*child->exitStatus()));
    EXPECT_EQ(WTERMSIG(*child->exitStatus()), SIGTERM);
    EXPECT_FALSE(processExists(pid));
}

TEST(ChildProcessTest, ChildIgnoringTerminationIsKilled)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string report = environment.path("report");
    environment.set("VRPC_TEST_CHILD_REPORT", report);
    environment.set("VRPC_TEST_CHILD_IGNORE_TERM", "1");
    std::unique_ptr<ChildProcess> child = ChildProcess::spawn(VRPC_TEST_CHILD, {});
    ASSERT_TRUE(child);
    childReportLines(report);  // SIGTERM is ignored from here on

    // terminate does not wait, and the child ignores SIGTERM, so the child is still running right
    // after.
    child->terminate();
    EXPECT_TRUE(child->isRunning());
    // After the grace period runs out, stop sends SIGKILL, which the child cannot ignore.
    child->stop(shortGrace);
    ASSERT_TRUE(child->exitStatus());
    EXPECT_TRUE(WIFSIGNALED(*child->exitStatus()));
    EXPECT_EQ(WTERMSIG(*child->exitStatus()), SIGKILL);
}

TEST(ChildProcessTest, ChildGetsItsArgumentsAndNothingElseOfTheHost)
{
    Pentimor::Test::ScopedTestEnvironment environment;
    const std::string report = environment.path("report");
    environment.set("VRPC_TEST_CHILD_REPORT", report);

    // A descriptor without close-on-exec, a blocked and an ignored signal.
    const int leaked = ::open("/dev/null", O_RDONLY);
    ASSERT_GT(leaked, 2);
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigset_t previousMask;
    ::pthread_sigmask(SIG_BLOCK, &block, &previousMask);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousAction {};
    ::sigaction(SIGUSR2, &ignore, &previousAction);

    // Arguments with a space, '$', ';' and '*' must arrive verbatim, which shows that no shell
    // parses them.
    std::unique_ptr<ChildProcess> child = ChildProcess::spawn(VRPC_TEST_CHILD, {"one", "two words", "$HOME;*"});

    ::sigaction(SIGUSR2, &previousAction, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::close(leaked);
    ASSERT_TRUE(child);

    const std::vector<std::string> lines = childReportLines(report);
    EXPECT_THAT(lines, Contains("arg one"));
    EXPECT_THAT(lines, Contains("arg two words"));
    EXPECT_THAT(lines, Contains("arg $HOME;*"));
    EXPECT_THAT(lines, Not(Contains("fd " + std::to_string(leaked))));
    EXPECT_THAT(lines, Not(Contains("blocked SIGUSR1")));
    EXPECT_THAT(lines, Not(Contains("ignored SIGUSR2")));
    for (const std::string& line : lines) {
        // Any descriptor the child reports must be 0, 1 or 2.
        if (line.rfind("fd ", 0) == 0) {
            EXPECT_LE(std::stoi(line.substr(3)), 2) << line;
        }
    }
    child->stop(shortGrace);
}

TEST(ChildProcessTest, MissingProgramGivesNoChild)
{
    // A program that cannot be started yields a null pointer, not a child object.
    EXPECT_FALSE(ChildProcess::spawn("/nonexistent/PentimorVideoMain", {}));
}

}  // namespace
