#include "service/SlaveConnection.h"

#include "service/CurrentBroker.h"
#include "service/RenderThreads.h"
#include "service/vrpc_dispatcher.h"
#include "VRPC/BrokerProcessState.h"

#include <mutex>

namespace Pentimor {

SlaveConnection::SlaveConnection(const std::string& sharedName)
{
    std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
    Orvel::VRPC::createBroker(&holder_, sharedName, false, &vrpc_dispatcher);
    setCurrentBroker(&holder_);
}

bool SlaveConnection::close(std::chrono::milliseconds renderWait)
{
    if (closed_)
        return true;
    closed_ = true;
    takeCurrentBroker();
    const bool rendersEnded = waitForRenderThreads(renderWait);
    // Never under the broker mutex: the destruction joins the receiver thread,
    // which may be waiting for that mutex to send an answer.
    Orvel::VRPC::destroyBroker(&holder_);
    return rendersEnded;
}

void SlaveConnection::removeChannelFiles()
{
    std::lock_guard<std::recursive_mutex> lock(Orvel::VRPC::brokerMutex());
    if (holder_)
        holder_->removeChannelFiles();
}

SlaveConnection::~SlaveConnection()
{
    close(std::chrono::milliseconds(0));
}

}  // namespace Pentimor
