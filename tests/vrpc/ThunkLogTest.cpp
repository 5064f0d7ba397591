/*
 * Tests of the plug-in's thunk log: the process tag on each line, the debug switch, the cut at the
 * line buffer, the notice when no path is set, error reports with their product header and alert,
 * the numbered paths and banner of initThunkLog, the fallback log folder, and the values of the
 * log switch and of four-character codes. Each test logs to the fixture's file in its own folder.
 * One test checks that an error raised on another thread is written while a module unload holds
 * the loader's lock.
 */
#include "ThunkLogFixture.h"

#include "tests/support/LoaderLock.h"

#include "VRPC/Bundle.h"
#include "VRPC/FourCharCode.h"
#include "VRPC/UserAlert.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace Orvel::VRPC;
using Pentimor::Test::makeBundle;
using Pentimor::Test::plistString;

using ThunkLogTest = ThunkLogFixture;

TEST_F(ThunkLogTest, LinesCarryTheTagOfTheProcess)
{
    thunkLog("slave %d\n", 1);
    // The tag is state of the whole process, so it is set back to 'S' before the check, which
    // keeps later tests on the fixture's tag.
    setLogTag('M');
    thunkLog("master %s\n", "two");
    setLogTag('S');
    EXPECT_EQ(logText(), "[S]: slave 1\n[M]: master two\n");
}

TEST_F(ThunkLogTest, DebugLinesFollowTheSwitch)
{
    thunkLogDebug("debug\n");
    // Debug lines appear only when the switch is on, so the expected text follows rpcLogEnabled
    // rather than a fixed value.
    EXPECT_EQ(logText(), rpcLogEnabled() ? "[S]: debug\n" : "");
}

TEST_F(ThunkLogTest, LongLinesAreCut)
{
    thunkLog("%s", std::string(5000, 'x').c_str());
    // The 5000 characters are cut so the line fits 4095 characters: the 5-character prefix "[S]: "
    // plus 4090 x's.
    EXPECT_EQ(logText(), "[S]: " + std::string(4095 - 5, 'x'));
}

TEST_F(ThunkLogTest, WithoutPathTheLineBecomesANoticeOnStandardError)
{
    // With both paths cleared the line is written nowhere, and only the notice reaches standard
    // error.
    setLogPaths("", "");
    testing::internal::CaptureStderr();
    thunkLog("lost\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "!!! Log file for thunk is not set !!!\n");
}

TEST_F(ThunkLogTest, ErrorsCarryTheProductHeaderAndRaiseTheAlert)
{
    // The bundle's executable name and version are what the product header of the error shows.
    const std::string bundle = makeBundle(environment.root(), "PentimorVideoOFX.ofx.bundle",
                                          plistString("CFBundleExecutable", "PentimorVideoOFX")
                                              + plistString("CFBundleVersion", "1.2.88"));
    setSelfBundlePathForTesting(bundle);
    std::vector<std::pair<std::string, std::string>> alerts;
    // The earlier callback is kept and restored after the call, so no later test sees this lambda.
    const AlertCallback previous = setAlertCallback(
        [&alerts](const std::string& title, const std::string& text) { alerts.emplace_back(title, text); });

    testing::internal::CaptureStderr();
    thunkLogError("Handshake failed");
    const std::string standardError = testing::internal::GetCapturedStderr();
    setAlertCallback(previous);
    setSelfBundlePathForTesting("");

    // The header carries [M] although the fixture's tag is 'S', and a blank line separates it from
    // the message.
    const std::string text = "[M] Product: \tPentimorVideoOFX\nVersion: \t\t1.2.88\n\nHandshake failed";
    EXPECT_NE(logText().find(text + "\n"), std::string::npos) << logText();
    // With debug lines on, the log may hold more than the error, so exact equality is checked only
    // when the switch is off.
    if (!rpcLogEnabled()) {
        EXPECT_EQ(logText(), text + "\n");
    }
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, "VRPC Error");
    EXPECT_EQ(alerts[0].second, text);
    // The alert's title and text also reach standard error, as "VRPC Error: " followed by the
    // text.
    EXPECT_NE(standardError.find("VRPC Error: " + text), std::string::npos);
}

// A host unloading a plug-in holds the dynamic loader's lock while the
// plug-in's destructors join its threads; an error those threads report (the
// broker's receiver) must not need that lock, or both wait for good. The
// product lines of the alert come from the module's own file, learnt when
// the module was loaded.
TEST_F(ThunkLogTest, AnErrorOnAnotherThreadIsReportedWhileAModuleIsBeingUnloaded)
{
    // The two promises order the threads: the receiver reports only once the unload is under way,
    // and the main thread waits at most 30 s for that report.
    std::promise<void> unloading;
    std::promise<void> reported;
    std::future<void> reportedNow = reported.get_future();
    std::thread receiver([&reported, unloadingNow = unloading.get_future()] {
        unloadingNow.wait();
        thunkLogError("Unexpected message from slave, id: %d", 3);
        reported.set_value();
    });
    bool reportedDuringTheUnload = false;
    testing::internal::CaptureStderr();
    Pentimor::Test::whileUnloadingAModule([&] {
        unloading.set_value();
        // Bounded: without the mend the report waits until this returns.
        reportedDuringTheUnload = reportedNow.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    });
    // The join comes after the unload returns, so the receiver ends whether or not its report got
    // through during the unload.
    receiver.join();
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(reportedDuringTheUnload) << "the error waited for the loader's lock held by the unload";
    // The whole header must come directly before the message, each on its own line.
    EXPECT_NE(logText().find(productHeader() + "\nUnexpected message from slave, id: 3\n"), std::string::npos)
        << logText();
}

TEST_F(ThunkLogTest, InitSetsUpNumberedPathsOnceAndWritesTheBannerEachTime)
{
    // The paths are cleared so that initThunkLog chooses its own.
    setLogPaths("", "");
    const std::string folder = environment.path("home/.local/share/ORVEL/Logs");
    testing::internal::CaptureStderr();
    // The second call keeps the _1 paths and makes no _2 file, but it prints the banner again, so
    // the captured text holds it twice.
    initThunkLog();
    initThunkLog();
    const std::string banner = testing::internal::GetCapturedStderr();

    EXPECT_EQ(logFolder(), folder);
    EXPECT_EQ(thunkLogPath(), folder + "/OrvelRPC_1.log");
    EXPECT_EQ(appLogPath(), folder + "/Orvel_1.log");
    EXPECT_TRUE(std::filesystem::exists(folder + "/OrvelRPC_1.log"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/OrvelRPC_2.log"));
    const std::string once = "\n* * *\nThunk log: " + thunkLogPath() + "\nAppLog: " + appLogPath() + "\n* * *\n";
    EXPECT_EQ(banner, once + once);
}

// A user id that the password database does not know.
constexpr uid_t kUnknownUser = 54321;

// The log folder as a process sees it that has no home folder at all: no
// HOME, no XDG_DATA_HOME and a user id without a password database entry.
// Asked in a child process, since this one cannot give its user id back.
std::optional<std::string> logFolderWithoutHome()
{
    int fds[2];
    // Gives nullopt when that user id exists in the password database or a pipe cannot be made.
    if (::getpwuid(kUnknownUser) || ::pipe(fds) != 0)
        return std::nullopt;
    // The user id is changed in a forked child, so this process keeps its own.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::unsetenv("HOME");
        ::unsetenv("XDG_DATA_HOME");
        // setuid to another user needs privilege, so without it the child exits 1 and the test
        // skips.
        if (::setuid(kUnknownUser) != 0)
            ::_exit(1);
        const std::string folder = logFolder();
        // Only the folder text goes through the pipe, and exit status 0 tells the parent it was
        // written whole.
        const bool written = ::write(fds[1], folder.data(), folder.size()) == ssize_t(folder.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    std::string folder;
    char buffer[256];
    // The read ends at end of file once the child exits, which needs the parent's copy of the
    // write end closed beforehand.
    for (ssize_t count; (count = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        folder.append(buffer, std::size_t(count));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Any child failure, including a signal ending it, gives nullopt and so a skip.
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return folder;
}

TEST_F(ThunkLogTest, WithoutAnyHomeFolderTheLogsGoToTheTemporaryFolder)
{
    const std::optional<std::string> folder = logFolderWithoutHome();
    if (!folder)
        GTEST_SKIP() << "this process cannot take a user id without a home folder";
    // The expected folder is ORVEL/Logs under the test environment's temporary folder.
    EXPECT_EQ(*folder, environment.path("tmp") + "/ORVEL/Logs");
}

TEST_F(ThunkLogTest, PathsFromTheMasterAreCutToTheBuffer)
{
    // A path longer than the buffer keeps its first 2047 characters, while a short path passes
    // unchanged.
    setLogPaths(std::string(3000, 'a'), "/b");
    EXPECT_EQ(thunkLogPath(), std::string(2047, 'a'));
    EXPECT_EQ(appLogPath(), "/b");
}

TEST(RpcLogSwitchTest, ValuesOfOrvelRpcLog)
{
    // Unset, and any casing of off, no or 0, turn the switch off; the empty string and every other
    // text turn it on.
    const struct {
        const char* value;
        bool on;
    } cases[] = {
        {nullptr, false}, {"off", false}, {"OFF", false}, {"oF", false},  {"no", false},
        {"No", false},    {"0", false},   {"on", true},   {"On", true},   {"o", true},
        {"yes", true},    {"1", true},    {"", true},     {"true", true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.value ? entry.value : "(unset)");
        EXPECT_EQ(rpcLogSwitchValue(entry.value), entry.on);
    }
}

TEST(FourCharCodeTest, PrintableCodesAsLettersOthersInHex)
{
    // A code whose four bytes are all printable comes out as letters, and any unprintable byte
    // turns the whole code into eight hex digits.
    EXPECT_EQ(fourCharCodeText(0x46585443u), "FXTC");
    EXPECT_EQ(fourCharCodeText(1u), "0x00000001");
    EXPECT_EQ(fourCharCodeText(0x41421F43u), "0x41421F43");
}

}  // namespace
