#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What a hostile or broken peer puts into a channel: any header values, with
// `payloadBytes` bytes of payload (at most what the channel holds) whatever
// the header's size says, and, when given, the count of messages waiting
// that it leaves in place of one.
struct HostileMessage {
    std::uint64_t replyTo = 0;
    std::uint64_t waiter = 0;
    std::int32_t size = 0;
    std::int32_t type = 0;
    std::int64_t payloadBytes = 0;
    std::optional<std::uint32_t> fullCount;
    // The writer's slot is set to this count before the writer takes it:
    // above one, the channel seems to hold that many messages.
    std::optional<std::uint32_t> slot;
    // False writes and counts the message without taking the slot.
    bool takeSlot = true;
    // The count is posted again and again, without another message, until
    // the channel is shut.
    bool keepPosting = false;
};

// Opens the channel file, waits until it is free, writes the message and
// publishes it (with the count it leaves). Prints "written", or "busy" (exit
// status 3) when the channel is not freed within 10 seconds. A writer that
// keeps posting then prints "shut" once the channel is shut, or "never shut"
// (exit status 3) when it is not within 30 seconds.
int writeHostileMessage(const std::string& channelPath, const HostileMessage& message);
