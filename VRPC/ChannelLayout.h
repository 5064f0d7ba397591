#pragma once

#include <cstddef>
#include <cstdint>

// Byte layout of a VRPC channel file. Both processes map the whole file; the
// first 24 bytes are the channel header, the next 32 the header of the one
// message the channel holds, then the message's payload.
namespace Orvel::VRPC {

// Bytes of a channel after its header; every channel uses this value.
constexpr std::uint32_t kChannelCapacity = 150568608;

struct PumpHeader {
    std::uint32_t s_empty;  // writer's semaphore: 1 while the channel is free
    std::uint32_t s_full;   // reader's semaphore: 1 while a message waits
    std::uint32_t capacity;
    std::uint8_t shutdown;  // 1 once either side has shut the channel
    std::uint8_t padding[3];
    std::uint64_t writerPid;  // process id of the side that writes this channel
};

struct MessageHeader {
    std::uint64_t replyTo;  // waiter token of the request this message answers
    std::uint64_t waiter;   // sender's token when it waits for a reply
    std::int32_t size;      // payload bytes
    std::uint8_t padding1[4];
    std::int32_t type;  // message id
    std::uint8_t padding2[4];
};

constexpr std::size_t kPumpHeaderSize = sizeof(PumpHeader);
constexpr std::size_t kMessageHeaderSize = sizeof(MessageHeader);
constexpr std::size_t kChannelFileSize = kChannelCapacity + kPumpHeaderSize;
constexpr std::size_t kMessageHeaderOffset = kPumpHeaderSize;
constexpr std::size_t kPayloadOffset = kPumpHeaderSize + kMessageHeaderSize;
// The most payload bytes one message may carry.
constexpr std::int32_t kLargestPayload = static_cast<std::int32_t>(kChannelCapacity - kMessageHeaderSize);

static_assert(sizeof(PumpHeader) == 24);
static_assert(offsetof(PumpHeader, s_empty) == 0);
static_assert(offsetof(PumpHeader, s_full) == 4);
static_assert(offsetof(PumpHeader, capacity) == 8);
static_assert(offsetof(PumpHeader, shutdown) == 12);
static_assert(offsetof(PumpHeader, writerPid) == 16);

static_assert(sizeof(MessageHeader) == 32);
static_assert(offsetof(MessageHeader, replyTo) == 0);
static_assert(offsetof(MessageHeader, waiter) == 8);
static_assert(offsetof(MessageHeader, size) == 16);
static_assert(offsetof(MessageHeader, type) == 24);

static_assert(kChannelFileSize == 150568632);
static_assert(kPayloadOffset == 56);
static_assert(kLargestPayload == 150568576);

}  // namespace Orvel::VRPC
