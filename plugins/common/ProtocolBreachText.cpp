/*
 * Turns a breach the connection reported into one sentence for the user. The text is picked by the
 * breach's kind, with its size or count added where the kind carries one.
 */
#include "plugins/common/ProtocolBreachText.h"

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

// Each text holds for every cause the master cannot tell apart from what it
// sees.
std::string protocolBreachText(const VRPC::ChannelBreach& breach)
{
    std::string text = "render application broke the connection protocol: ";
    switch (breach.kind) {
    case VRPC::ChannelBreach::Kind::CountWithSlotFree:
        return text
            + "it announced an answer it had not written or had written out of turn, or made room for more than "
              "one answer in a channel that holds one";
    case VRPC::ChannelBreach::Kind::SlotAboveOne:
        return text + "it made room for more than one answer in a channel that holds one";
    case VRPC::ChannelBreach::Kind::InvalidSize:
        return text + "it announced an answer of " + std::to_string(breach.size)
            + " bytes, which no answer can have";
    case VRPC::ChannelBreach::Kind::UnsolicitedMessages:
        return text + "it sent " + std::to_string(breach.count) + " messages that answer no request";
    }
    // Reached only for a kind the switch has no case for. The text is general enough to cover any
    // breach.
    return text + "it wrote into its channel out of turn";
}

}  // namespace Pentimor::Plugins
