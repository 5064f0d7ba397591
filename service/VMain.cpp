#include "service/VMain.h"

#include "orvellib/app/CommandLine.h"
#include "orvellib/log/Logger.h"
#include "service/AboutBox.h"
#include "service/ApplicationObject.h"
#include "service/DisplayPlatform.h"
#include "service/GuiRequest.h"
#include "service/PresetList.h"
#include "service/RunGuiRequests.h"
#include "service/SlaveConnection.h"
#include "service/SystemInformation.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <thread>

namespace Pentimor {

namespace VRPC = Orvel::VRPC;

namespace {

constexpr auto kLoopPeriod = std::chrono::milliseconds(20);
// How long the end of a run waits for frames still being painted.
constexpr auto kRenderThreadWait = std::chrono::seconds(5);
constexpr int kStatusNoArguments = 1;
constexpr int kStatusNoBroker = 2;

struct Arguments {
    std::string sharedName;
    std::string thunkLog;
    std::string appLog;
};

// Creates the process objects that are destroyed at exit, in the order that
// makes their destruction run as it must: the GUI request hand-over first,
// then the preset list. The list is built here, with the translations of the
// application object installed.
void createExitTimeObjects()
{
    presetList();
    guiRequest();
}

void writeStartLines()
{
    VRPC::thunkLogDebug("System info:\n\t%s\n", systemInformationLine().c_str());
    VRPC::thunkLogDebug("[VMain] Start\n");
}

void serveUntilConnectionEnds(SlaveConnection& connection)
{
    while (!VRPC::isShutdown()) {
        if (!VRPC::processExists(VRPC::watchedProcessId()))
            break;
        runGuiRequests();
        std::this_thread::sleep_for(kLoopPeriod);
    }
    releasePendingGuiRequest(guiRequest());
    // A Master that has ended (killed, or its host crashed) never removes its
    // channel files; they go now, before any wait for render threads.
    if (!VRPC::processExists(VRPC::watchedProcessId())) {
        VRPC::thunkLog("[VMain] the master process has ended; removing its channel files\n");
        connection.removeChannelFiles();
    }
}

// Ends the process while render threads still run: the exit-time destructors
// would destroy what they use, so none run. Every log line is written already.
[[noreturn]] void endUnderRunningRenders(int status)
{
    VRPC::thunkLog("[VMain] render threads still running at the end\n");
    VRPC::thunkLogDebug("[VMain] Finish\n");
    std::fflush(nullptr);
    std::_Exit(status);
}

// The Slave broker on the shared name; null, with a line in the plug-in log,
// when its channels cannot be opened.
std::unique_ptr<SlaveConnection> openConnection(const std::string& sharedName)
{
    try {
        return std::make_unique<SlaveConnection>(sharedName);
    } catch (const std::exception& error) {
        VRPC::thunkLog("[VMain] cannot connect on %s: %s\n", sharedName.c_str(), error.what());
        return nullptr;
    }
}

int runConnection(const Arguments& arguments)
{
    VRPC::setLogPaths(arguments.thunkLog, arguments.appLog);
    Orvel::setLogFileName(arguments.appLog.c_str());
    Orvel::initLogger();
    writeStartLines();

    chooseOffscreenWithoutDisplay();
    createApplicationOnChosenPlatform();
    createExitTimeObjects();

    const std::unique_ptr<SlaveConnection> connection = openConnection(arguments.sharedName);
    if (connection) {
        serveUntilConnectionEnds(*connection);
        if (!connection->close(kRenderThreadWait))
            endUnderRunningRenders(EXIT_SUCCESS);
    }
    destroyApplication();
    VRPC::thunkLogDebug("[VMain] Finish\n");
    return connection ? EXIT_SUCCESS : kStatusNoBroker;
}

int showAboutOnly()
{
    chooseOffscreenWithoutDisplay();
    if (!withoutDisplay())
        createApplicationOnChosenPlatform();
    if (withoutDisplay()) {
        std::fprintf(stderr, "PentimorVideoMain: %s\n", noDisplayText());
        destroyApplication();
        return kStatusNoArguments;
    }
    showAboutBox();
    destroyApplication();
    return kStatusNoArguments;
}

}  // namespace

int VMain(int argc, char** argv)
{
    if (Orvel::handleCommandLine(&argc, &argv))
        return EXIT_SUCCESS;
    if (argc < 4)
        return showAboutOnly();
    return runConnection({argv[1], argv[2], argv[3]});
}

}  // namespace Pentimor
