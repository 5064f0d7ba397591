#include "service/vrpc_renderer.h"

#include "filter/CoreBudget.h"
#include "service/CurrentBroker.h"
#include "service/HostCode.h"
#include "service/PresetList.h"
#include "service/RenderQueue.h"
#include "service/RenderReply.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ThunkLog.h"

#include <utility>
#include <vector>

namespace Pentimor {

void answerRenderFailed(std::uint64_t replyTo) noexcept
{
    const std::vector<char> reply = renderFailedReply();
    sendToMaster(Orvel::VRPC::S2M_Rendered, replyTo, reply.data(), reply.size());
}

void vrpc_renderer(std::unique_ptr<Orvel::VRPC::Message> request) noexcept
{
    const std::uint64_t replyTo = request->waiter;
    try {
        const std::vector<char> reply = renderReplyPayload(request->payload.data(), request->payload.size(),
                                                           hostCode(), presetList());
        request.reset();
        sendToMaster(Orvel::VRPC::S2M_Rendered, replyTo, reply.data(), reply.size());
    } catch (...) {
        request.reset();
        answerRenderFailed(replyTo);
    }
}

namespace {

void paintWhileConnected(std::unique_ptr<Orvel::VRPC::Message> request) noexcept
{
    if (!currentBroker() || Orvel::VRPC::isShutdown()) {
        Orvel::VRPC::thunkLogDebug("vrpc_renderer() : connection ended, frame not painted\n");
        return;
    }
    vrpc_renderer(std::move(request));
}

}  // namespace

void queueRender(std::unique_ptr<Orvel::VRPC::Message> request)
{
    // Never destroyed: its render threads may still be ending while the
    // process runs its exit-time destructors.
    static RenderQueue* const queue = new RenderQueue(&paintWhileConnected, Filter::usableCores());
    queue->push(std::move(request));
}

}  // namespace Pentimor
