#pragma once

#include <cstdint>

namespace Orvel::VRPC {

// How the peer broke the protocol of the channel it writes into. A writer
// takes the channel's one slot, writes one message, then posts the count of
// waiting messages; the reader gives the slot back only after it has read
// the message. The connection ends at the first breach.
struct ChannelBreach {
    enum class Kind {
        CountWithoutMessage,  // a count posted while the slot was free
        SlotAboveOne,         // the slot raised, as if the channel held several messages
        InvalidSize,          // a message header whose size no message can have
    };
    Kind kind = Kind::CountWithoutMessage;
    // InvalidSize: the size the header gave.
    std::int64_t size = 0;
};

}  // namespace Orvel::VRPC
