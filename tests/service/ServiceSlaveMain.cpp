// A render service without its application object: a Slave broker on the
// shared name of argument 1 with vrpc_dispatcher as its handler, running until
// the connection ends or the Master is gone; a dialog request is served
// without showing anything. Arguments 2 and 3 are the plug-in
// log and application log paths.
#include "service/CurrentBroker.h"
#include "service/GuiRequest.h"
#include "service/RenderThreads.h"
#include "service/vrpc_dispatcher.h"
#include "VRPC/Broker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ProcessQueries.h"
#include "VRPC/ThunkLog.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

int main(int argc, char** argv)
{
    using namespace Orvel::VRPC;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <shared name> <plug-in log> <application log>\n", argv[0]);
        return 2;
    }
    setLogPaths(argv[2], argv[3]);

    BrokerHolder broker;
    try {
        std::lock_guard<std::recursive_mutex> lock(brokerMutex());
        createBroker(&broker, argv[1], false, &Pentimor::vrpc_dispatcher);
        Pentimor::setCurrentBroker(&broker);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "no broker: %s\n", error.what());
        return 3;
    }

    // The main loop serves GUI requests; this program has no About box to show.
    while (!isShutdown() && processExists(watchedProcessId())) {
        Pentimor::serveGuiRequest(Pentimor::guiRequest(), [] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    Pentimor::releasePendingGuiRequest(Pentimor::guiRequest());
    Pentimor::takeCurrentBroker();
    destroyBroker(&broker);
    return Pentimor::waitForRenderThreads(std::chrono::seconds(30)) ? 0 : 4;
}
