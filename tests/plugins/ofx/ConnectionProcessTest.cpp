// The plug-in's connection to its render application over a host session:
// replacement of a killed application, a bundle without one, and the end of
// the connection at unload and at process exit.
#include "PluginSessionFixture.h"

#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tools/ofx-host/OtherSuites.h"

#include "VRPC/ChildProcess.h"

#include <signal.h>

#include <filesystem>
#include <sstream>

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

// The process's state letter from /proc ('Z' for a zombie); ' ' when it is gone.
char processState(int pid)
{
    // A process may end while its entry is read; readFile then gives what it got.
    const std::string text = readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::string::size_type close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? ' ' : text[close + 2];
}

std::vector<std::string> channelFiles(const std::string& folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() > 4
            && (name.compare(name.size() - 4, 4, "_m2s") == 0 || name.compare(name.size() - 4, 4, "_s2m") == 0))
            found.push_back(entry->path().string());
    }
    return found;
}

Pentimor::OfxTestHost::RenderJob smallJob(OfxTime time)
{
    Pentimor::OfxTestHost::RenderJob job;
    job.time = time;
    job.source = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(8, 6, Pentimor::OfxTestHost::ImageLayout {});
    job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(8, 6, Pentimor::OfxTestHost::ImageLayout {});
    job.window = job.source->bounds();
    return job;
}

// Processes whose command line names a file under `folder` (the render
// application gets the channel name and log paths of the test's folder).
std::vector<int> processesUsing(const std::string& folder)
{
    std::vector<int> pids;
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string commandLine = readFile((entry->path() / "cmdline").string());
        if (commandLine.find(folder) != std::string::npos && processState(std::stoi(name)) != 'Z')
            pids.push_back(std::stoi(name));
    }
    return pids;
}

// The application's "[VMain] Finish" line ends the log, apart from the lines
// the plug-in's broker writes while it is torn down at the same moment: no
// action, request or new connection follows the application's end.
bool finishedLast(const std::string& log)
{
    const std::string finish = "[S]: [VMain] Finish\n";
    const std::string::size_type at = log.rfind(finish);
    if (at == std::string::npos)
        return false;
    std::istringstream rest(log.substr(at + finish.size()));
    for (std::string line; std::getline(rest, line);) {
        const bool teardown = line.rfind("[M]: ", 0) == 0 && line.find("entryPoint") == std::string::npos
            && line.find("send_message") == std::string::npos && line.find("ctor,") == std::string::npos;
        if (!teardown)
            return false;
    }
    return true;
}

void expectConnectionEnded(const std::string& root)
{
    EXPECT_TRUE(waitUntil([&] { return processesUsing(root + "/").empty(); }))
        << ::testing::PrintToString(processesUsing(root + "/"));
    EXPECT_EQ(channelFiles(root), std::vector<std::string> {});
    const std::string log = pluginLogText();
    EXPECT_TRUE(finishedLast(log)) << log.substr(log.size() > 800 ? log.size() - 800 : 0);
}

TEST_F(PluginSessionTest, AKilledApplicationIsReplacedBeforeTheNextRender)
{
    const auto session = startedSession();
    ASSERT_EQ(session->render(smallJob(0)), kOfxStatOK);
    const std::vector<int> first = launchedChildren(pluginLogText());
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(::kill(first[0], SIGKILL), 0);
    ASSERT_TRUE(waitUntil([&] { return processState(first[0]) == 'Z' || processState(first[0]) == ' '; }));

    EXPECT_EQ(session->render(smallJob(1)), kOfxStatOK);
    const std::vector<int> children = launchedChildren(pluginLogText());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(processState(first[0]), ' ');
    EXPECT_EQ(countLines(pluginLogText(), "child pid after handshake"), 2);
    EXPECT_EQ(session->liveImages(), 0);
}

// A render application that is missing or cannot be started fails the load
// with the exception's status, shown once through the message suite on no
// effect. A host loads the plug-in again (for its scan and for an instance):
// that load fails alike without a new attempt or message, also once the
// application is there.
TEST_F(PluginSessionTest, AnApplicationThatCannotStartFailsEveryLoadShownOnce)
{
    const std::string notExecutable = environment_.path("not-executable");
    writeFile(notExecutable, "#!/bin/sh\n");
    struct Case {
        const char* name;
        // The application bundle linked into the plug-in's bundle ("" for none).
        std::string application;
        std::string failure;
    };
    const std::vector<Case> cases = {
        {"missing", "", "' not found!"},
        {"not executable", appBundleRunning(environment_.path("not-executable-app"), notExecutable),
         "' cannot be started: Permission denied"},
    };
    int folder = 0;
    for (const Case& loadCase : cases) {
        SCOPED_TRACE(loadCase.name);
        const std::string bundle = copyPluginBundle(environment_.path("bare-" + std::to_string(++folder)),
                                                    loadCase.application);
        const Pentimor::OfxTestHost::MessageRecord record;
        Pentimor::OfxTestHost::HostSession session(bundle);
        EXPECT_EQ(session.load(), kOfxStatErrUnknown);
        EXPECT_EQ(session.load(), kOfxStatErrUnknown);
        const std::string log = pluginLogText();
        EXPECT_EQ(countLines(log, "Exception caught: Main module '"), 1) << log;
        EXPECT_EQ(countLines(log, "an earlier set-up failed: Main module '"), 1) << log;
        const std::vector<Pentimor::OfxTestHost::PostedMessage> messages = record.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find(loadCase.failure), std::string::npos) << messages[0].text;
        EXPECT_EQ(messages[0].handle, Pentimor::OfxTestHost::HandleKind::Null);

        if (loadCase.application.empty()) {
            fs::create_directory_symlink(builtAppBundle(), bundle + "/Contents/Resources/PentimorVideoMain.app");
            EXPECT_EQ(session.load(), kOfxStatErrUnknown);
            EXPECT_EQ(countLines(pluginLogText(), "child pid after launch"), 0);
            EXPECT_EQ(record.messages().size(), 1u);
        }
    }
}

TEST_F(PluginSessionTest, UnloadAndCloseEndTheApplicationAndItsChannels)
{
    auto session = startedSession();
    ASSERT_EQ(session->render(smallJob(0)), kOfxStatOK);
    EXPECT_EQ(session->destroyInstance(), kOfxStatOK);
    EXPECT_EQ(session->unload(), kOfxStatOK);
    session->close();
    expectConnectionEnded(environment_.root());
}

TEST_F(PluginSessionTest, AHostThatExitsWithoutUnloadingLeavesNothingBehind)
{
    auto helper = Orvel::VRPC::ChildProcess::spawn(OFX_EXIT_WITHOUT_UNLOAD, {bundle_});
    ASSERT_TRUE(helper);
    ASSERT_TRUE(waitUntil([&] { return !helper->isRunning(); }));
    const std::optional<int> status = helper->exitStatus();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    expectConnectionEnded(environment_.root());
}

// A host that caches its scan of plug-ins enters through OfxGetPlugin alone;
// the plug-in sets its log up there, so no line is lost.
TEST_F(PluginSessionTest, AHostThatCachedItsScanGetsThePluginLog)
{
    const std::string errors = environment_.path("cached-scan.err");
    EXPECT_EQ(runToEnd(OFX_CACHED_SCAN_HOST, {bundle_}, environment_.path("cached-scan.out"), errors), 0)
        << readFile(environment_.path("cached-scan.out"));
    const std::string errorText = readFile(errors);
    EXPECT_EQ(countLines(errorText, "Log file for thunk is not set"), 0) << errorText;
    EXPECT_EQ(countLines(errorText, "Thunk log: "), 1) << errorText;
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "entryPoint(), action = OfxActionLoad"), 1) << log;
    EXPECT_EQ(countLines(log, "child pid after handshake"), 1);
    EXPECT_EQ(countLines(log, "entryPoint(), action = OfxActionUnload"), 1);
}

// A frame whose request cannot fit into one message fails before anything is
// sent: the exception becomes status 3 with its log line, and the images are
// released. The output is large enough (6144 x 6144 pixels) and the source a
// single pixel: only the output bounds hold the window.
TEST_F(PluginSessionTest, ARequestTooLargeToSendFailsTheRenderWithNothingSent)
{
    Pentimor::OfxTestHost::HostSession session(bundle_);
    ASSERT_EQ(session.load(), kOfxStatOK);
    ASSERT_EQ(session.describe(), kOfxStatOK);
    ASSERT_EQ(session.describeInContext(), kOfxStatOK);
    ASSERT_EQ(session.createInstance(), kOfxStatOK);
    const Pentimor::OfxTestHost::ImageLayout layout {1, 3};
    Pentimor::OfxTestHost::RenderJob job;
    job.source = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(1, 1, layout);
    job.output = std::make_shared<Pentimor::OfxTestHost::ImageBuffer>(6144, 6144, layout);
    job.window = job.output->bounds();
    const std::string before = pluginLogText();
    EXPECT_EQ(session.render(job), kOfxStatErrUnknown);
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "Exception caught: "), 1) << log.substr(before.size());
    EXPECT_EQ(countLines(log, "[M2S_Render]"), 0);
    EXPECT_EQ(session.liveImages(), 0);
}

TEST_F(PluginSessionTest, NothingIsSentWithoutAConnection)
{
    Pentimor::OfxTestHost::HostSession session(bundle_);
    EXPECT_EQ(session.describe(), kOfxStatOK);
    EXPECT_EQ(session.describeInContext(), kOfxStatFailed);
    EXPECT_EQ(session.createInstance(), kOfxStatOK);
    EXPECT_EQ(session.render(smallJob(0)), kOfxStatFailed);
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "no connection to the render application"), 2) << log;
    EXPECT_EQ(countLines(log, "send_message_sync()"), 0);
    EXPECT_EQ(session.liveImages(), 0);
}

}  // namespace
}  // namespace Pentimor::Test
