// The tools as a person runs them when their render application fails as it
// starts: a stand-in application that cannot be started, that exits at once,
// or that answers the handshake and exits, as does the replacement the
// plug-in starts for it; and when it breaks the connection protocol at the
// first frame.
// Each tool tells how the application ended, in the user's words, as often
// as the case's row says: a host shows the plug-in's alert and one line of
// its own, render-frame one line. No internal text reaches the user.

#include "tests/plugins/ofx/PluginBundleCopy.h"
#include "tests/service/AppProcess.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedTestEnvironment.h"
#include "tests/tools/StandInApplication.h"
#include "tests/tools/TestPictures.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Pentimor::Test {
namespace {

enum class Tool { AeHost, OfxHost, RenderFrame };

// What stands where the tool looks for its render application.
struct Application {
    enum class Kind {
        // An executable script of these shell lines.
        Script,
        // A script without permission to execute it.
        NotExecutable,
        // No application folder: a plug-in bundle without Contents/Resources,
        // or for render-frame an --app that does not exist.
        MissingFolder,
        // For render-frame: a plug-in bundle given as --app.
        PluginBundle,
        // For render-frame: the script of these shell lines itself given as --app.
        ProgramFile
    };
    // Implicit, so that a row gives a script as its lines alone.
    Application(std::string shellLines)
        : kind(Kind::Script)
        , lines(std::move(shellLines))
    {
    }
    Application(Kind placed, std::string shellLines = {})
        : kind(placed)
        , lines(std::move(shellLines))
    {
    }
    Kind kind;
    std::string lines;
};

struct StartFailureCase {
    std::string name;
    Tool tool;
    Application application;
    // Texts of standard error, each with the number of lines that hold it;
    // "{folder}" in a text stands for the test's folder.
    std::vector<std::pair<std::string, int>> lines;
    // What the last line of standard error that names the tool holds.
    std::string lastLine;
    // Options of the tool before its arguments.
    std::vector<std::string> options = {};
    int exitStatus = 1;
};

const std::string kExitsAtOnce = "exit 1";
// Every start: the handshake is answered, then the process exits with status 0.
const std::string kExitsAfterTheHandshake = std::string("exec '") + VRPC_PEER
    + "' --log \"$2\" slave \"$1\" exit-after-handshake";

const std::string kCannotBeStarted = "' cannot be started: Permission denied";
const std::string kExitedWith1 = "render application exited with status 1";
const std::string kExitedWith0 = "render application exited with status 0";
const std::string kAeFolderNotFound =
    "Main module '{folder}/ae/PentimorVideoAE.plugin/Contents/Resources/PentimorVideoMain.app' not found!";
const std::string kOfxFolderNotFound =
    "Main module '{folder}/ofx/PentimorVideoOFX.ofx.bundle/Contents/Resources/PentimorVideoMain.app' not found!";
// The plug-ins' alert, written to standard error where no dialog can be shown.
const std::string kAlert = "VRPC Error";

// The last line of `text` that names the tool ("<tool>: ..."): the plug-in
// writes its log's whereabouts after it at every command.
std::string lastToolLine(const std::string& text, const std::string& tool)
{
    std::istringstream lines(text);
    std::string last;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(tool + ": ", 0) == 0)
            last = line;
    return last;
}

// The stand-in's executable in the test's folder: a script of its lines, or
// one that cannot be executed.
std::string standInExecutable(const ScopedTestEnvironment& environment, const Application& application)
{
    const bool script = application.kind == Application::Kind::Script
        || application.kind == Application::Kind::ProgramFile;
    return script ? applicationScript(environment, application.lines) : unstartableApplication(environment);
}

// The tool's bundle (or for render-frame its --app) as `application` says.
std::string toolBundle(Tool tool, const ScopedTestEnvironment& environment, const Application& application)
{
    namespace fs = std::filesystem;
    const bool missing = application.kind == Application::Kind::MissingFolder;
    switch (tool) {
    case Tool::AeHost: {
        const std::string bundle = aeBundleRunning(environment, AE_PLUGIN_BUNDLE,
                                                   standInExecutable(environment, application));
        if (missing)
            fs::remove_all(bundle + "/Contents/Resources");
        return bundle;
    }
    case Tool::OfxHost: {
        const std::string app = missing
            ? std::string()
            : appBundleRunning(environment.path("app"), standInExecutable(environment, application));
        const std::string bundle = copyPluginBundle(environment.path("ofx"), app);
        if (missing)
            fs::remove_all(bundle + "/Contents/Resources");
        return bundle;
    }
    case Tool::RenderFrame:
        if (missing)
            return environment.path("app/PentimorVideoMain.app");
        if (application.kind == Application::Kind::PluginBundle)
            return copyPluginBundle(environment.path("ofx"), builtAppBundle());
        if (application.kind == Application::Kind::ProgramFile)
            return standInExecutable(environment, application);
        return appBundleRunning(environment.path("app"), standInExecutable(environment, application));
    }
    return {};
}

// The tool's arguments: its bundle (or application) as `application` says,
// one picture in, one out.
std::vector<std::string> toolArguments(Tool tool, const ScopedTestEnvironment& environment,
                                       const Application& application)
{
    const std::string in = environment.path("in.png");
    EXPECT_TRUE(patternedPicture().save(QString::fromStdString(in)));
    const std::string out = environment.path("out/out.png");
    const std::string bundle = toolBundle(tool, environment, application);
    if (tool == Tool::RenderFrame)
        return {"--app", bundle, in, out};
    return {bundle, in, out};
}

// `text` with "{folder}" replaced by the test's folder.
std::string inFolder(std::string text, const ScopedTestEnvironment& environment)
{
    const std::string placeholder = "{folder}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), environment.root());
    return text;
}

std::string toolPath(Tool tool)
{
    switch (tool) {
    case Tool::AeHost:
        return AE_HOST_TOOL;
    case Tool::OfxHost:
        return OFX_HOST_TOOL;
    case Tool::RenderFrame:
        return RENDER_FRAME_TOOL;
    }
    return "";
}

// What a run may write at most: no failure floods the user or the log.
constexpr int kMostErrorLines = 100;
constexpr std::uintmax_t kMostLogBytes = 1024 * 1024;

std::uintmax_t folderBytes(const std::string& folder)
{
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}

// Runs the case's tool to its end and checks what standard error and the
// logs hold, and that nothing is left in the channel folder.
void expectToolReport(const StartFailureCase& startCase)
{
    SCOPED_TRACE(startCase.name);
    ScopedTestEnvironment environment;
    environment.set("ORVEL_RPC_LOG", "1");
    std::vector<std::string> arguments = startCase.options;
    for (std::string& argument : toolArguments(startCase.tool, environment, startCase.application))
        arguments.push_back(std::move(argument));
    const int status = runToEnd(toolPath(startCase.tool), arguments, environment.path("stdout.txt"),
                                environment.path("stderr.txt"));
    const std::string errors = readFile(environment.path("stderr.txt"));
    EXPECT_EQ(status, startCase.exitStatus) << errors;
    for (const auto& [text, count] : startCase.lines)
        EXPECT_EQ(countLines(errors, inFolder(text, environment)), count) << text << " in\n" << errors;
    const std::string tool = std::filesystem::path(toolPath(startCase.tool)).filename().string();
    EXPECT_NE(lastToolLine(errors, tool).find(inFolder(startCase.lastLine, environment)), std::string::npos)
        << errors;
    EXPECT_FALSE(fileExists(environment.path("out/out.png")));
    EXPECT_EQ(namesIn(environment.path("rpc")), std::vector<std::string>());
    EXPECT_LT(std::count(errors.begin(), errors.end(), '\n'), kMostErrorLines);
    EXPECT_LT(folderBytes(environment.path("home/.local/share/ORVEL/Logs")), kMostLogBytes);
}

TEST(StartFailure, EachToolTellsHowTheApplicationEndedOnceInTheUsersWords)
{
    const std::vector<StartFailureCase> cases = {
        // The failed global set-up is the last command: no ABOUT, no set-down.
        {"ae-host, an application that exits at once",
         Tool::AeHost,
         kExitsAtOnce,
         {{kExitedWith1, 2}, {kAlert, 1}, {"ae-host: ", 1}, {"ABOUT", 0}},
         "ae-host: GLOBAL_SETUP (cmd 1) failed with error 517: Exception caught: Re-init connection failed: "
         "Handshake failed: "
             + kExitedWith1},
        // The message suite's error is the plug-in's alert; the plug-in log's
        // last line the tool's own.
        {"ofx-host, an application that exits at once",
         Tool::OfxHost,
         kExitsAtOnce,
         {{kExitedWith1, 2}, {kAlert, 0}, {"ofx-host: OfxMessageError: Handshake failed: " + kExitedWith1, 1}},
         "ofx-host: plug-in log: [M]: Handshake failed: " + kExitedWith1},
        {"render-frame, an application that exits at once",
         Tool::RenderFrame,
         kExitsAtOnce,
         {{kExitedWith1, 1}},
         "render-frame: Handshake failed: " + kExitedWith1},
        // The first application ends before the description; its replacement
        // before it answers the host code.
        {"ofx-host, an application and its replacement that end after the handshake",
         Tool::OfxHost,
         kExitsAfterTheHandshake,
         {{kExitedWith0, 2}, {"p is NULL", 0}, {kAlert, 0}},
         "ofx-host: plug-in log: [M]: no new render application could be connected: " + kExitedWith0},
        // The failed parameter set-up ends the session: no ABOUT starts a
        // third application.
        {"ae-host, an application and its replacement that end after the handshake",
         Tool::AeHost,
         kExitsAfterTheHandshake,
         {{kExitedWith0, 2}, {kAlert, 1}, {"ae-host: ", 1}, {"ABOUT", 0}, {"p is NULL", 0}},
         kExitedWith0},
        {"render-frame, an application that ends after the handshake",
         Tool::RenderFrame,
         kExitsAfterTheHandshake,
         {{kExitedWith0, 1}, {"p is NULL", 0}},
         "render-frame: " + kExitedWith0},
        {"ae-host, an application that cannot be started",
         Tool::AeHost,
         Application::Kind::NotExecutable,
         {{kCannotBeStarted, 2}, {kAlert, 1}, {"ae-host: ", 1}, {"ABOUT", 0}},
         kCannotBeStarted},
        {"ofx-host, an application that cannot be started",
         Tool::OfxHost,
         Application::Kind::NotExecutable,
         {{kCannotBeStarted, 2}, {kAlert, 0}, {"ofx-host: OfxMessageError: Main module '", 1}},
         "ofx-host: plug-in log: [M]: Exception caught: Main module '"},
        {"render-frame, an application that cannot be started",
         Tool::RenderFrame,
         Application::Kind::NotExecutable,
         {{kCannotBeStarted, 1}},
         "render-frame: Main module '"},
        // Hosts built on the OpenFX host library load the plug-in for their
        // scan and again for the instance: the second load fails alike,
        // whatever the kind of failure, and shows nothing more.
        {"ofx-host scanning first, an application that cannot be started",
         Tool::OfxHost,
         Application::Kind::NotExecutable,
         {{kCannotBeStarted, 2}, {kAlert, 0}, {"ofx-host: OfxMessageError: Main module '", 1}},
         "ofx-host: plug-in log: [M]: an earlier set-up failed: Main module '",
         {"--scan-first"}},
        // A bundle copied without Contents/Resources names the application
        // folder it looked for.
        {"ae-host, a bundle without its application folder",
         Tool::AeHost,
         Application::Kind::MissingFolder,
         {{kAeFolderNotFound, 2}, {kAlert, 1}, {"ae-host: ", 1}, {"ABOUT", 0}},
         "ae-host: GLOBAL_SETUP (cmd 1) failed with error 517: Exception caught: " + kAeFolderNotFound},
        {"ofx-host, a bundle without its application folder",
         Tool::OfxHost,
         Application::Kind::MissingFolder,
         {{kOfxFolderNotFound, 2}, {kAlert, 0}, {"ofx-host: OfxMessageError: " + kOfxFolderNotFound, 1}},
         "ofx-host: plug-in log: [M]: Exception caught: " + kOfxFolderNotFound},
        {"render-frame, an application folder that does not exist",
         Tool::RenderFrame,
         Application::Kind::MissingFolder,
         {{"Main module '{folder}/app/PentimorVideoMain.app' not found!", 1}},
         "render-frame: Main module '{folder}/app/PentimorVideoMain.app' not found!"},
        // A command-line mistake: nothing is started.
        {"render-frame, a plug-in bundle given as the application",
         Tool::RenderFrame,
         Application::Kind::PluginBundle,
         {{"signal", 0}, {"try 'render-frame --help'", 1}},
         "render-frame: --app takes an application bundle (PentimorVideoMain.app), and "
         "{folder}/ofx/PentimorVideoOFX.ofx.bundle is a bundle of another kind (package type BNDL)",
         {},
         2},
        {"render-frame, an application's program given as the application",
         Tool::RenderFrame,
         {Application::Kind::ProgramFile, kExitsAtOnce},
         {{kExitedWith1, 0}, {"try 'render-frame --help'", 1}},
         "render-frame: --app takes an application bundle (PentimorVideoMain.app), and {folder}/application.sh "
         "is a file",
         {},
         2},
        {"ofx-host scanning first, an application that exits at once",
         Tool::OfxHost,
         kExitsAtOnce,
         {{kExitedWith1, 2}, {kAlert, 0}, {"ofx-host: OfxMessageError: Handshake failed: " + kExitedWith1, 1}},
         "ofx-host: plug-in log: [M]: an earlier set-up failed: Handshake failed: " + kExitedWith1,
         {"--scan-first"}},
    };
    for (const StartFailureCase& startCase : cases)
        expectToolReport(startCase);
}

// Every start: the handshake and the host code are answered; a render makes
// the application break the connection protocol.
std::string breakingOnRender(const std::string& behaviour)
{
    return std::string("exec '") + VRPC_PEER + "' --log \"$2\" slave \"$1\" " + behaviour;
}

const std::string kBreach = "render application broke the connection protocol: ";
// A count met with the reply slot free: without an answer, or with one
// written whole after the slot was raised by one.
const std::string kCountWithSlotFree = kBreach
    + "it announced an answer it had not written or had written out of turn, or made room for more than one "
      "answer in a channel that holds one";
const std::string kSlotAboveOne = kBreach + "it made room for more than one answer in a channel that holds one";
const std::string kUnsolicited = kBreach + "it sent 10 messages that answer no request";
const std::string kFirstUnsolicited = "Unexpected message from slave, id: 259";

// The render fails at once with what the application did, once, and the
// tool ends; nothing waits on the ended connection, render-frame's frame
// included. Of an application that keeps sending messages that answer no
// request the user sees the first and the breach, in a few lines.
TEST(ProtocolBreach, EachToolTellsWhatTheApplicationDidOnceInTheUsersWords)
{
    const std::vector<StartFailureCase> cases = {
        {"ofx-host, an application that announces answers it has not written",
         Tool::OfxHost,
         breakingOnRender("count-on-render"),
         {{kCountWithSlotFree, 1}, {"did not answer", 0}, {"has ended", 0}, {kAlert, 0}},
         "failed with status 1"},
        {"ofx-host, an application that raises its reply channel's slot by one and answers",
         Tool::OfxHost,
         breakingOnRender("raise-slot-by-one-on-render"),
         {{kCountWithSlotFree, 1}, {"did not answer", 0}, {"has ended", 0}, {kAlert, 0}},
         "failed with status 1"},
        {"ofx-host, an application that floods messages that answer no request",
         Tool::OfxHost,
         breakingOnRender("flood-on-render"),
         {{kFirstUnsolicited, 1}, {kUnsolicited, 1}, {kAlert, 1}, {"did not answer", 0}},
         "failed with status 1"},
        {"ae-host, an application that floods messages that answer no request",
         Tool::AeHost,
         breakingOnRender("flood-on-render"),
         {{kFirstUnsolicited, 1}, {"ae-host: ", 1}, {kAlert, 2}, {"did not answer", 0}},
         "ae-host: RENDER (cmd 11) failed with error 517: Exception caught: " + kUnsolicited},
        {"render-frame, an application that floods messages that answer no request",
         Tool::RenderFrame,
         breakingOnRender("flood-on-render"),
         {{kFirstUnsolicited, 1}, {kUnsolicited, 1}},
         "render-frame: " + kUnsolicited},
        {"render-frame, an application that raises its reply channel's slot by one and answers",
         Tool::RenderFrame,
         breakingOnRender("raise-slot-by-one-on-render"),
         {{kCountWithSlotFree, 1}, {"has ended", 0}},
         "render-frame: " + kCountWithSlotFree},
        {"ofx-host, an application that raises its reply channel's slot",
         Tool::OfxHost,
         breakingOnRender("raise-slot-on-render"),
         {{kSlotAboveOne, 1}, {"did not answer", 0}, {"has ended", 0}, {kAlert, 0}},
         "failed with status 1"},
        {"render-frame, an application that announces answers after a stray one",
         Tool::RenderFrame,
         breakingOnRender("count-held-on-render"),
         {{kCountWithSlotFree, 1}, {"has ended", 0}},
         "render-frame: " + kCountWithSlotFree},
        {"render-frame, an application that raises its reply channel's slot",
         Tool::RenderFrame,
         breakingOnRender("raise-slot-on-render"),
         {{kSlotAboveOne, 1}, {"has ended", 0}},
         "render-frame: " + kSlotAboveOne},
    };
    for (const StartFailureCase& breachCase : cases)
        expectToolReport(breachCase);
}

}  // namespace
}  // namespace Pentimor::Test
