#pragma once

#include "VRPC/ChannelBreach.h"

#include <string>

namespace Pentimor::Plugins {

// What the render application did wrong, in the user's words: "render
// application broke the connection protocol: " and what it did.
std::string protocolBreachText(const Orvel::VRPC::ChannelBreach& breach);

}  // namespace Pentimor::Plugins
