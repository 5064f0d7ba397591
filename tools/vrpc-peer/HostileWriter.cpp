#include "HostileWriter.h"

#include "PeerOutput.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/ChannelSemaphore.h"
#include "VRPC/MappedChannelFile.h"

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace Orvel::VRPC;

namespace {

constexpr std::chrono::seconds kPatience {10};
constexpr char kPayloadFill = 0x5A;

}  // namespace

int writeHostileMessage(const std::string& channelPath, const HostileMessage& message)
{
    const MappedChannelFile file = MappedChannelFile::open(channelPath);
    auto* channel = reinterpret_cast<PumpHeader*>(file.data());
    const auto result = ChannelSemaphore(&channel->s_empty).wait(std::chrono::steady_clock::now() + kPatience, [] {
        return false;
    });
    if (result != ChannelSemaphore::WaitResult::Taken) {
        say("busy");
        return 3;
    }
    auto* header = reinterpret_cast<MessageHeader*>(file.data() + kMessageHeaderOffset);
    header->replyTo = message.replyTo;
    header->waiter = message.waiter;
    header->size = message.size;
    header->type = message.type;
    const auto payloadBytes = std::clamp<std::int64_t>(message.payloadBytes, 0, kLargestPayload);
    std::memset(file.data() + kPayloadOffset, kPayloadFill, static_cast<std::size_t>(payloadBytes));
    ChannelSemaphore full(&channel->s_full);
    if (message.fullCount) {
        full.reset(*message.fullCount);
        full.wakeAll();
    } else {
        full.post();
    }
    say("written");
    return 0;
}
