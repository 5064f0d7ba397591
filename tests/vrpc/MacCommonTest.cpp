#include "ChildReport.h"
#include "ThunkLogFixture.h"

#include "tests/support/FileText.h"

#include "VRPC/MacCommon.h"
#include "VRPC/SharedName.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Orvel::VRPC;
using Pentimor::Test::makeBundle;
using Pentimor::Test::plistString;
using testing::Contains;

// A plug-in bundle in the test's folder that SelfBundle() reports, with the
// test child as its render application.
class MacCommonTest : public ThunkLogFixture {
protected:
    MacCommonTest()
        : pluginBundle(
            makeBundle(environment.root(), "PentimorVideoOFX.ofx.bundle", plistString("CFBundleVersion", "1")))
        , childApp(pluginBundle + "/Contents/Resources/PentimorVideoMain.app")
        , childExecutable(childApp + "/Contents/Linux-x86-64/PentimorVideoMain")
    {
        setSelfBundlePathForTesting(pluginBundle);
        environment.set("VRPC_TEST_CHILD_REPORT", reportPath());
    }
    ~MacCommonTest() override
    {
        doneChild();
        setSelfBundlePathForTesting("");
    }

    void installChild()
    {
        makeBundle(pluginBundle + "/Contents/Resources", "PentimorVideoMain.app",
                   plistString("CFBundleExecutable", "PentimorVideoMain"));
        std::filesystem::create_directories(std::filesystem::path(childExecutable).parent_path());
        std::filesystem::create_symlink(VRPC_TEST_CHILD, childExecutable);
    }

    std::string reportPath() const { return environment.path("report"); }

    const std::string pluginBundle;
    const std::string childApp;
    const std::string childExecutable;
};

TEST_F(MacCommonTest, RenderApplicationLivesInThePluginBundle)
{
    EXPECT_EQ(childAppUrl(), childApp);
    installChild();
    EXPECT_EQ(applicationExecutable(PathFormUrl(childAppUrl())), childExecutable);
}

// The text names the first part of the application's path that is missing,
// and nothing is made in the channel folder for an application not found.
TEST_F(MacCommonTest, MissingRenderApplicationIsReported)
{
    // Each case changes the bundle the case before left.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string missing;
    };
    const std::vector<Case> cases = {
        {"no application folder", [&] { std::filesystem::remove_all(pluginBundle + "/Contents/Resources"); },
         childApp},
        {"an application folder without Contents", [&] { std::filesystem::create_directories(childApp); },
         childApp + "/Contents"},
        {"no program", [&] { makeBundle(pluginBundle + "/Contents/Resources", "PentimorVideoMain.app", ""); },
         childExecutable},
        {"a module in no bundle", [] { setSelfBundlePathForTesting("/nonexistent/folder"); },
         "Contents/Resources/PentimorVideoMain.app"},
    };
    for (const Case& missingCase : cases) {
        SCOPED_TRACE(missingCase.name);
        missingCase.arrange();
        try {
            initChild();
            ADD_FAILURE() << "initChild started a missing program";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Main module '" + missingCase.missing + "' not found!");
        }
        EXPECT_FALSE(childIsRunning());
        EXPECT_EQ(Pentimor::Test::namesIn(environment.path("rpc")), std::vector<std::string>());
    }
}

TEST_F(MacCommonTest, ChildStartsWithTheConnectionArgumentsAndIsStoppedAndReaped)
{
    installChild();
    setLogPaths(logFile(), environment.path("Orvel_3.log"));
    ASSERT_TRUE(initChild());
    EXPECT_TRUE(childIsRunning());
    EXPECT_TRUE(initChild());  // a running child is kept

    const std::vector<std::string> lines = childReportLines(reportPath());
    EXPECT_THAT(lines, Contains("arg " + sharedName()));
    EXPECT_THAT(lines, Contains("arg " + logFile()));
    EXPECT_THAT(lines, Contains("arg " + environment.path("Orvel_3.log")));

    doneChild();
    EXPECT_FALSE(childIsRunning());
}

// Ends a process on leaving the scope, so that a failed test leaves none
// behind; terminate() ends it at once.
class ProcessKiller {
public:
    explicit ProcessKiller(pid_t pid)
        : pid_(pid)
    {
    }
    ~ProcessKiller() { terminate(); }
    ProcessKiller(const ProcessKiller&) = delete;
    ProcessKiller& operator=(const ProcessKiller&) = delete;

    // Signals the process once; after that its id may name another process.
    bool terminate()
    {
        const bool sent = pid_ > 0 && ::kill(pid_, SIGTERM) == 0;
        pid_ = 0;
        return sent;
    }

private:
    pid_t pid_;
};

// A zombie keeps its /proc entry; a reaped process has none.
bool reaped(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST_F(MacCommonTest, ReportedIdOfAnotherProcessLetsTheChildGoAndItIsReapedWhenItEnds)
{
    installChild();
    ASSERT_TRUE(initChild());
    const std::vector<std::string> lines = childReportLines(reportPath());
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.front().rfind("pid ", 0), 0u);
    const pid_t childPid = static_cast<pid_t>(std::stoll(lines.front().substr(4)));
    ProcessKiller killer(childPid);

    setChildPID(childPid);
    EXPECT_TRUE(childIsRunning());
    EXPECT_EQ(childProcessIdentifier(), childPid);
    EXPECT_EQ(logText().find("ASSERTION FAILED"), std::string::npos);

    setChildPID(currentPid());
    EXPECT_FALSE(childIsRunning());
    EXPECT_EQ(childProcessIdentifier(), 0);
    EXPECT_NE(logText().find("[S]: ASSERTION FAILED: VRPC/MacCommon:140, processFromNumberMaster: false\n"),
              std::string::npos)
        << logText();
    // The process the handle named is left running, and leaves no zombie once it ends.
    EXPECT_TRUE(processExists(childPid));
    ASSERT_TRUE(killer.terminate());
    EXPECT_TRUE(reaped(childPid));
}

}  // namespace
