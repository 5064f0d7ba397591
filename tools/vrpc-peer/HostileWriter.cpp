/*
 * Puts an arbitrary message into a mapped channel file, bypassing the broker. writeHostileMessage
 * maps the file and can first force the empty-slot semaphore to a chosen count. It then takes that
 * semaphore, fills the message header with the caller's values and the payload area with a fixed
 * byte, and publishes through the full semaphore, either by one post or by forcing its count. When
 * asked, keepPosting then posts that semaphore repeatedly until the channel's shutdown flag is
 * seen. Each outcome is printed, and failures return 3.
 */
#include "HostileWriter.h"

#include "PeerOutput.h"

#include "VRPC/ChannelLayout.h"
#include "VRPC/ChannelSemaphore.h"
#include "VRPC/MappedChannelFile.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

using namespace Orvel::VRPC;

namespace {

using Clock = std::chrono::steady_clock;

// kPatience bounds the wait for the slot; kPostingPatience bounds the repeated posting.
constexpr std::chrono::seconds kPatience {10};
constexpr std::chrono::seconds kPostingPatience {30};
constexpr char kPayloadFill = 0x5A;

bool isShut(const PumpHeader* channel)
{
    // The acquire load makes writes done before the flag was set visible once the flag reads
    // nonzero.
    return __atomic_load_n(&channel->shutdown, __ATOMIC_ACQUIRE) != 0;
}

// Posts the count as fast as the reader takes it, until the channel is shut.
int keepPosting(PumpHeader* channel)
{
    ChannelSemaphore full(&channel->s_full);
    const auto deadline = Clock::now() + kPostingPatience;
    while (!isShut(channel)) {
        if (Clock::now() >= deadline) {
            say("never shut");
            return 3;
        }
        // Each pass adds one to the count without writing a new message, yielding between posts.
        full.post();
        std::this_thread::yield();
    }
    say("shut");
    return 0;
}

}  // namespace

int writeHostileMessage(const std::string& channelPath, const HostileMessage& message)
{
    const MappedChannelFile file = MappedChannelFile::open(channelPath);
    auto* channel = reinterpret_cast<PumpHeader*>(file.data());
    ChannelSemaphore slot(&channel->s_empty);
    if (message.slot)
        slot.reset(*message.slot);
    if (message.takeSlot
        && slot.wait(Clock::now() + kPatience, [] { return false; }) != ChannelSemaphore::WaitResult::Taken) {
        say("busy");
        return 3;
    }
    auto* header = reinterpret_cast<MessageHeader*>(file.data() + kMessageHeaderOffset);
    header->replyTo = message.replyTo;
    header->waiter = message.waiter;
    header->size = message.size;
    header->type = message.type;
    // Clamps the payload into range: -5 becomes 0, and anything above kLargestPayload becomes
    // kLargestPayload. The header's size field keeps whatever the caller gave.
    const auto payloadBytes = std::clamp<std::int64_t>(message.payloadBytes, 0, kLargestPayload);
    std::memset(file.data() + kPayloadOffset, kPayloadFill, static_cast<std::size_t>(payloadBytes));
    ChannelSemaphore full(&channel->s_full);
    // A given count replaces the semaphore's value, and every waiter is woken. Otherwise one post
    // signals one message.
    if (message.fullCount) {
        full.reset(*message.fullCount);
        full.wakeAll();
    } else {
        full.post();
    }
    say("written");
    return message.keepPosting ? keepPosting(channel) : 0;
}
