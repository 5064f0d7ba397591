// The plug-in's connection to its render application over a host session:
// replacement of a killed application, a bundle without one, and the end of
// the connection at unload and at process exit.
#include "PluginSessionFixture.h"

#include "FileText.h"

#include "VRPC/ChildProcess.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Pentimor::Test {
namespace {

namespace fs = std::filesystem;

constexpr auto kDeadline = std::chrono::seconds(30);

// The process's state letter from /proc ('Z' for a zombie); ' ' when it is gone.
char processState(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::string::size_type close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? ' ' : text[close + 2];
}

bool waitUntil(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + kDeadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::vector<std::string> channelFiles(const std::string& folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() > 4 && (name.compare(name.size() - 4, 4, "_m2s") == 0 ||
                                name.compare(name.size() - 4, 4, "_s2m") == 0))
            found.push_back(entry->path().string());
    }
    return found;
}

std::string lastLine(const std::string& text)
{
    std::string::size_type end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return {};
    const std::string::size_type start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

OfxTestHost::RenderJob smallJob(OfxTime time)
{
    OfxTestHost::RenderJob job;
    job.time = time;
    job.source = std::make_shared<OfxTestHost::ImageBuffer>(8, 6, OfxTestHost::ImageLayout{});
    job.output = std::make_shared<OfxTestHost::ImageBuffer>(8, 6, OfxTestHost::ImageLayout{});
    job.window = job.source->bounds();
    return job;
}

void expectConnectionEnded(const std::string& root, const std::vector<int>& children)
{
    for (int pid : children)
        EXPECT_TRUE(waitUntil([pid] { return processState(pid) == ' '; })) << "application " << pid << " runs";
    EXPECT_EQ(channelFiles(root), std::vector<std::string>{});
    EXPECT_NE(lastLine(pluginLogText()).find("[VMain] Finish"), std::string::npos) << lastLine(pluginLogText());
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

TEST_F(PluginSessionTest, ABundleWithoutItsApplicationFailsToLoadUntilItIsThere)
{
    const std::string bundle = copyPluginBundle(environment_.path("bare"), "");
    OfxTestHost::HostSession session(bundle);
    EXPECT_EQ(session.load(), kOfxStatErrUnknown);
    const std::string log = pluginLogText();
    EXPECT_EQ(countLines(log, "Exception caught: Main module '"), 1) << log;
    EXPECT_EQ(countLines(log, "' not found!"), 1);

    fs::create_directory_symlink(builtAppBundle(), bundle + "/Contents/Resources/PentimorVideoMain.app");
    EXPECT_EQ(session.load(), kOfxStatOK);
    EXPECT_EQ(countLines(pluginLogText(), "child pid after handshake"), 1);
}

TEST_F(PluginSessionTest, UnloadAndCloseEndTheApplicationAndItsChannels)
{
    auto session = startedSession();
    ASSERT_EQ(session->render(smallJob(0)), kOfxStatOK);
    EXPECT_EQ(session->destroyInstance(), kOfxStatOK);
    EXPECT_EQ(session->unload(), kOfxStatOK);
    session->close();
    expectConnectionEnded(environment_.root(), launchedChildren(pluginLogText()));
}

TEST_F(PluginSessionTest, AHostThatExitsWithoutUnloadingLeavesNothingBehind)
{
    auto helper = Orvel::VRPC::ChildProcess::spawn(OFX_EXIT_WITHOUT_UNLOAD, {bundle_});
    ASSERT_TRUE(helper);
    ASSERT_TRUE(waitUntil([&] { return !helper->isRunning(); }));
    const std::optional<int> status = helper->exitStatus();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    const std::vector<int> children = launchedChildren(pluginLogText());
    ASSERT_EQ(children.size(), 1u);
    expectConnectionEnded(environment_.root(), children);
}

}  // namespace
}  // namespace Pentimor::Test
