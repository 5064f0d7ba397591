#pragma once

#include <cstdint>
#include <string>

// What a hostile or broken peer puts into a channel: any header values, with
// `payloadBytes` bytes of payload (at most what the channel holds) whatever
// the header's size says.
struct HostileMessage {
    std::uint64_t replyTo = 0;
    std::uint64_t waiter = 0;
    std::int32_t size = 0;
    std::int32_t type = 0;
    std::int64_t payloadBytes = 0;
};

// Opens the channel file, waits until it is free, writes the message and
// publishes it. Prints "written", or "busy" (exit status 3) when the channel
// is not freed within 10 seconds.
int writeHostileMessage(const std::string& channelPath, const HostileMessage& message);
