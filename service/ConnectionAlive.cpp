#include "service/ConnectionAlive.h"

#include "service/CurrentBroker.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ProcessQueries.h"

#include <mutex>

namespace Pentimor {

namespace {

// True when the Master has shut the channels or this side's broker has
// ended. The receiver thread may be the one waiting for the About box, so the
// shutdown byte in the channel is looked at directly.
bool brokerEnded()
{
    std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
    Orvel::VRPC::BrokerHolder* holder = currentBroker();
    if (!holder || !*holder)
        return true;
    Orvel::VRPC::BrokerBase& broker = **holder;
    return broker.connectionEnded() || broker.incomingPump().isShut();
}

}  // namespace

bool connectionAlive()
{
    return !Orvel::VRPC::isShutdown() && Orvel::VRPC::processExists(Orvel::VRPC::watchedProcessId())
        && !brokerEnded();
}

}  // namespace Pentimor
