#include "plugins/common/ProtocolBreachText.h"

namespace Pentimor::Plugins {

namespace VRPC = Orvel::VRPC;

std::string protocolBreachText(const VRPC::ChannelBreach& breach)
{
    std::string text = "render application broke the connection protocol: ";
    switch (breach.kind) {
    case VRPC::ChannelBreach::Kind::CountWithoutMessage:
        return text + "it announced an answer it had not written";
    case VRPC::ChannelBreach::Kind::SlotAboveOne:
        return text + "it made room for more than one answer in a channel that holds one";
    case VRPC::ChannelBreach::Kind::InvalidSize:
        return text + "it sent an answer of " + std::to_string(breach.size) + " bytes, which no answer can have";
    }
    return text + "it wrote into its channel out of turn";
}

}  // namespace Pentimor::Plugins
