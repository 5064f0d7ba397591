#include "service/vrpc_renderer.h"

#include "filter/CoreBudget.h"
#include "service/CurrentBroker.h"
#include "service/HostCode.h"
#include "service/PresetList.h"
#include "service/RenderQueue.h"
#include "service/RenderReply.h"
#include "service/SystemInformation.h"
#include "VRPC/BrokerProcessState.h"
#include "VRPC/ThunkLog.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Pentimor {

void answerRenderFailed(std::uint64_t replyTo, std::string_view reason) noexcept
{
    const std::vector<char> reply = renderFailedReply(reason);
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
        answerRenderFailed(replyTo, "the frame could not be painted");
    }
}

namespace {

// Far more frames than any host has in flight: a host blocks one of its
// threads for each.
constexpr std::size_t kMostWaitingRenders = 4096;
constexpr std::size_t kLeastWaitingBytes = std::size_t(512) << 20;

// Every frame a host can hold in flight waits here: the host holds each
// request itself until its answer, so frames beyond half the machine's
// memory could not be held twice. Only a peer that floods the application is
// refused.
RenderQueueBounds applicationRenderQueueBounds()
{
    const std::uint64_t halfMemory = physicalMemoryBytes() / 2;
    return {kMostWaitingRenders,
            std::max<std::size_t>(kLeastWaitingBytes, std::size_t(std::min<std::uint64_t>(halfMemory, SIZE_MAX)))};
}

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
    static RenderQueue* const queue = new RenderQueue(&paintWhileConnected, Filter::usableCores(),
                                                      applicationRenderQueueBounds());
    queue->push(std::move(request));
}

}  // namespace Pentimor
