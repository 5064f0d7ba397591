#pragma once

#include <cstdint>

namespace Orvel::VRPC {

// How the peer broke the protocol of the channel it writes into, or of the
// messages it may send. A writer takes the channel's one slot, writes one
// message, then posts the count of waiting messages; the reader gives the
// slot back only after it has read the message. The connection ends at the
// first breach.
struct ChannelBreach {
    enum class Kind {
        // A count met with the slot free. The reader cannot tell its causes
        // apart: a count posted without a message, a message written without
        // taking the slot, or a slot the peer raised by one before an honest
        // message (whose writer then left the slot at one).
        CountWithSlotFree,
        SlotAboveOne,  // the slot raised, as if the channel held several messages
        InvalidSize,   // a message header whose size no message can have
        // More messages than the master lets pass that answer no request
        // (found by the master's message handler, not by the channel).
        UnsolicitedMessages,
    };
    Kind kind = Kind::CountWithSlotFree;
    // InvalidSize: the size the header gave.
    std::int64_t size = 0;
    // UnsolicitedMessages: how many came.
    std::int64_t count = 0;
};

}  // namespace Orvel::VRPC
