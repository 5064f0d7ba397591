#include "service/vrpc_renderer.h"

#include "service/CurrentBroker.h"
#include "service/HostCode.h"
#include "service/PresetList.h"
#include "service/RenderReply.h"
#include "VRPC/ThunkLog.h"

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
        const std::vector<char> reply =
            renderReplyPayload(request->payload.data(), request->payload.size(), hostCode(), presetList());
        request.reset();
        sendToMaster(Orvel::VRPC::S2M_Rendered, replyTo, reply.data(), reply.size());
    } catch (...) {
        request.reset();
        answerRenderFailed(replyTo);
    }
}

}  // namespace Pentimor
