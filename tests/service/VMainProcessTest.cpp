// The render application's ends: a killed master, options, a start without
// arguments, channels it cannot open and a message it does not know.

#include "AppProcess.h"

#include "tools/render-frame/FrameRequest.h"
#include "tools/render-frame/RenderSession.h"
#include "VRPC/ChildProcess.h"

#include <gtest/gtest.h>

#include <QString>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <ostream>

using namespace Pentimor::HostSupport;
using namespace Pentimor::RenderFrame;

namespace Pentimor::Test {
namespace {

// True when part occurs anywhere in text; an empty part always matches, since find returns 0 for
// it.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One killed-master case. aboutBoxOpen adds a "dialog" argument for the master and makes the test
// wait until the application log names OrvelMessageBox before the kill.
struct KilledMasterCase {
    const char* name;
    bool aboutBoxOpen;
};

// Printing the name lets gtest show the case in failure messages instead of the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const KilledMasterCase& testCase)
{
    return out << testCase.name;
}

class VMainKilledMaster : public ::testing::TestWithParam<KilledMasterCase> {};

// The master dies by SIGKILL without warning, so it closes nothing; the application must notice on
// its own, exit with 0, write its finish line and remove both channel files.
TEST_P(VMainKilledMaster, ApplicationEndsInOrder)
{
    ScopedTestEnvironment environment;
    const RenderMasterOptions options = testMasterOptions(environment);
    // These log rules make Qt write widget painting lines into the application log, which the
    // about-box case polls for.
    environment.set("ORVEL_LOG_RULES", "qt.widgets.painting=info");
    // The application, orphaned by its master, becomes this process's child.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);

    // The master writes the application's pid here once it has connected, so the file's appearance
    // is what the wait below polls for.
    const std::string pidFile = environment.path("application.pid");
    std::vector<std::string> arguments {options.appBundle, options.sharedName, options.thunkLog, options.appLog,
                                        pidFile};
    if (GetParam().aboutBoxOpen)
        arguments.push_back("dialog");
    auto master = Orvel::VRPC::ChildProcess::spawn(VMAIN_KILLABLE_MASTER, arguments);
    ASSERT_TRUE(master);
    // The wait also ends if the master exits without writing the file, so the next assertion
    // reports a failed connection instead of a timeout.
    ASSERT_TRUE(waitUntil([&] { return fileExists(pidFile) || !master->isRunning(); }));
    ASSERT_TRUE(fileExists(pidFile)) << "the master did not connect";
    const pid_t applicationPid = std::stoi(readFile(pidFile));
    if (GetParam().aboutBoxOpen) {
        // Qt's painting lines in the application log show the box on screen.
        ASSERT_TRUE(waitUntil([&] { return contains(readFile(options.appLog), "OrvelMessageBox"); }));
    }

    // SIGKILL cannot be caught, so the master gets no chance to end its side of the connection or
    // remove the channel files.
    ASSERT_EQ(kill(master->processIdentifier(), SIGKILL), 0);
    master->stop(std::chrono::milliseconds(0));

    // Watchdog period of 3 s plus a wide margin for slow builds.
    const std::optional<int> exitCode = waitForExit(applicationPid);
    // An application that outlives the wait is killed and reaped here, which waitpid can do only
    // because the subreaper made it this process's child; the expectation below then fails on
    // nullopt.
    if (!exitCode) {
        kill(applicationPid, SIGKILL);
        waitpid(applicationPid, nullptr, 0);
    }
    EXPECT_EQ(exitCode, std::optional<int>(0));
    EXPECT_TRUE(applicationEndedWithFinishLine(readFile(options.thunkLog)));

    // The killed master could not remove its channel files; the application
    // removed them before it ended.
    for (const char* suffix : {"_m2s", "_s2m"})
        EXPECT_FALSE(fileExists(options.sharedName + suffix)) << suffix;
}

// The name generator turns each case name into the test's suffix, for example
// Cases/VMainKilledMaster.ApplicationEndsInOrder/Idle.
INSTANTIATE_TEST_SUITE_P(Cases, VMainKilledMaster,
                         ::testing::Values(KilledMasterCase {"Idle", false},
                                           KilledMasterCase {"AboutBoxOpen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The output file is compared whole, trailing newline included, so any extra line or text fails
// the test.
TEST(VMainOptions, VersionPrintsAndExitsWithZero)
{
    ScopedTestEnvironment environment;
    const std::string output = environment.path("version.txt");
    EXPECT_EQ(runToEnd(appExecutable(), {"--version", "name", "log", "app-log"}, output), 0);
    EXPECT_EQ(readFile(output), "1.2.88.30723 plugin\n");
}

// Exit status 1 separates this start from --version's 0 and a failed connection's 2.
TEST(VMainOptions, WithoutArgumentsShowsTheAboutBoxAndExitsWithOne)
{
    ScopedTestEnvironment environment;
    EXPECT_EQ(runToEnd(VMAIN_ABOUT_CLOSER, {}, environment.path("out.txt")), 1);
}

// With a nonzero fileSize both channel files exist but hold only zero bytes, so opening them still
// fails.
struct BrokenChannelCase {
    const char* name;
    std::uintmax_t fileSize;  // 0: no channel files at all
    bool consoleOptionFirst;  // the arguments follow an option that is consumed
};

std::ostream& operator<<(std::ostream& out, const BrokenChannelCase& testCase)
{
    return out << testCase.name;
}

class VMainBrokenChannels : public ::testing::TestWithParam<BrokenChannelCase> {};

TEST_P(VMainBrokenChannels, EndInOrderWithAFailureStatus)
{
    ScopedTestEnvironment environment;
    const RenderMasterOptions options = testMasterOptions(environment);
    if (GetParam().fileSize > 0) {
        for (const char* suffix : {"_m2s", "_s2m"}) {
            // put('\0') creates the file with one byte; resize_file then grows it to fileSize, for
            // example 4096, and the added bytes are zeros.
            std::ofstream(options.sharedName + suffix).put('\0');
            std::filesystem::resize_file(options.sharedName + suffix, GetParam().fileSize);
        }
    }
    std::vector<std::string> arguments {options.sharedName, options.thunkLog, options.appLog};
    // The inserted option moves the shared name from the first to the second argument, checking
    // that the application finds it after a consumed option.
    if (GetParam().consoleOptionFirst)
        arguments.insert(arguments.begin(), "--console");
    // Status 2 marks a failed connection; the log must still name the shared name and end with the
    // finish line, so this failure goes through the same orderly end.
    EXPECT_EQ(runToEnd(appExecutable(), arguments, environment.path("out.txt")), 2);
    const std::string log = readFile(options.thunkLog);
    EXPECT_TRUE(contains(log, "[S]: [VMain] cannot connect on " + options.sharedName)) << log;
    EXPECT_TRUE(applicationEndedWithFinishLine(log)) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, VMainBrokenChannels,
                         ::testing::Values(BrokenChannelCase {"Missing", 0, false},
                                           BrokenChannelCase {"TooSmall", 4096, false},
                                           BrokenChannelCase {"MissingAfterConsoleOption", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dispatcher logs the unknown number and drops the connection; close then returning 0 and no
// unexpected messages on the master side show that nothing was sent back.
TEST(VMainMessages, UnknownMessageEndsTheConnectionWithoutReply)
{
    ScopedTestEnvironment environment;
    const RenderMasterOptions options = testMasterOptions(environment);
    RenderSession session(options);
    session.master().post(8);

    // The application ends by itself, before its master lets go.
    EXPECT_TRUE(waitUntil([&] { return applicationEndedWithFinishLine(readFile(options.thunkLog)); }));
    const std::string appLog = readFile(options.appLog);
    EXPECT_TRUE(contains(appLog, "[crt] [default] vrpc_dispatcher() : unexpected message 8")) << appLog;
    EXPECT_EQ(session.master().close(kProcessDeadline), 0);
    EXPECT_EQ(session.master().unexpectedMessages(), 0);
}

TEST(VMainMessages, AboutBoxClosesWhenTheMasterEndsTheConnection)
{
    ScopedTestEnvironment environment;
    const RenderMasterOptions options = testMasterOptions(environment);
    environment.set("ORVEL_LOG_RULES", "qt.widgets.painting=info");
    RenderSession session(options);
    session.master().post(Orvel::VRPC::M2S_DoDialog);
    ASSERT_TRUE(waitUntil([&] { return contains(readFile(options.appLog), "OrvelMessageBox"); }));

    // The channel is held by the open box, so the master cannot send M2S_Quit:
    // it only ends its side of the connection.
    EXPECT_EQ(session.master().close(kProcessDeadline), 0);
    EXPECT_TRUE(applicationEndedWithFinishLine(readFile(options.thunkLog)));
}

// Quit is sent only after the thunk log shows the render request arrived, so it reaches the
// application while that request is being handled.
TEST(VMainMessages, RenderStillPaintingAtQuitEndsInOrder)
{
    ScopedTestEnvironment environment;
    const RenderMasterOptions options = testMasterOptions(environment);
    RenderSession session(options);
    const FrameImage photo = loadFrameImage(QString::fromStdString(samplePhotoPath()));
    session.master().post(Orvel::VRPC::M2S_Render, frameRequest(photo, session.values().text()).payload());
    // The pattern ends with a newline so it matches the request's own log line and not a longer
    // name that begins the same way.
    ASSERT_TRUE(waitUntil([&] { return contains(readFile(options.thunkLog), "M2S_Render\n"); }));

    EXPECT_EQ(session.master().quit(kProcessDeadline), 0);
    EXPECT_TRUE(applicationEndedWithFinishLine(readFile(options.thunkLog)));
}

}  // namespace
}  // namespace Pentimor::Test
